// The details dialog of a face-comparison result: captions and texts of the
// captured face's keywords and the person's fields, the custom fields, and
// pictures that do not decode.
#include "ui/MainWindow/Title/Intelligent/SmartPicture/FaceContrastSearchMoreDlg.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <string>
#include <vector>

#include "logical/Common/FaceDataPublic.h"
#include "support/LogCapture.h"
#include "tests/logical/Alarm/JpegPicture.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/FaceConstrastMoreInfo.h"

namespace face_contrast_search_more_dlg_test {

using Corvane::CFaceContrastSearchMoreDlg;
using Corvane::FaceConstrastMoreInfo;
using corvane::test::JpegPicture;
using corvane::test::LogCapture;

class FaceContrastSearchMoreDlgTest : public ::testing::Test
{
protected:
    FaceConstrastMoreInfo Info()
    {
        FaceConstrastMoreInfo info;
        info.strCaptureTime = "2026-03-02 10:00:07";
        info.strCameraName = "Lobby";
        info.strSimilarity = "88";
        info.pCapturePicture = reinterpret_cast<const unsigned char*>(m_picture.data());
        info.uCapturePictureLen = static_cast<unsigned int>(m_picture.size());
        info.pLibPicture = info.pCapturePicture;
        info.uLibPictureLen = info.uCapturePictureLen;
        info.strAgeGroup = "young";
        info.strGlass = "no";
        info.strGender = "female";
        info.strSmile = "yes";
        info.strMask = "no";
        info.strName = "Ada";
        info.strPersonGender = "female";
        info.strProvince = "33";
        info.strCity = "1";
        info.strBirthDate = "1980-04-05";
        info.strCertificateType = "ID";
        info.strCertificateNumber = "1234";
        info.strFaceLibName = "Staff";
        info.strThreshold = "70";
        info.strPhone = "5551234";
        return info;
    }

    QLabel& Label(const char* name) const
    {
        auto* label = m_dialog.findChild<QLabel*>(QLatin1String(name));
        EXPECT_NE(label, nullptr) << name;
        return *label;
    }
    QString Text(const char* name) const { return Label(name).text(); }
    bool Shown(const char* name) const { return !Label(name).isHidden(); }

    std::string m_picture = JpegPicture(64, 48);
    CFaceContrastSearchMoreDlg m_dialog{nullptr};
};

TEST_F(FaceContrastSearchMoreDlgTest, ShowsEveryFieldWithItsCaption)
{
    Corvane::CFaceDataPublic places;
    places.InitProvinceCityMap();
    m_dialog.ShowFaceContrastResult(Info());
    EXPECT_EQ(Text("m_pLabelSnapTime"), "Snaped Time:2026-03-02 10:00:07");
    EXPECT_EQ(Text("m_pLableSimilarity"), "Similarity:88");
    EXPECT_EQ(Text("m_pLabelCamera"), "Camera:Lobby");
    EXPECT_EQ(Text("m_pLabelName"), "Name:Ada");
    EXPECT_EQ(Text("m_pLabelGender"), "Gender:Female");
    EXPECT_EQ(Text("m_pLabelProvince"), "Province:" + places.GetProvinceName(33));
    EXPECT_EQ(Text("m_pLabelCity"), "City:" + places.GetCityName(33, 1));
    EXPECT_EQ(Text("m_pLabelBirthday"), "Date of Birth:1980-04-05");
    EXPECT_EQ(Text("m_pLabelCertificateType"), "ID Type:ID Card");
    EXPECT_EQ(Text("m_pLabelCertificateNumber"), "ID No.:1234");
    EXPECT_EQ(Text("m_pLabelthresholdValue"), "Threshold:70");
    EXPECT_EQ(Text("m_pLabelFaceLibraryName"), "Face Picture Library Name:Staff");
    EXPECT_EQ(Text("m_pLabelPhone"), "Phone number:5551234");
    EXPECT_EQ(Text("m_pLabelGenderSnap"), "Gender: Female");
    EXPECT_EQ(Text("m_pLableGlasses"), "Not wear Glasses");
    EXPECT_EQ(Text("m_pLabelSmile"), "Smiling");
    EXPECT_EQ(Text("m_pLabelMask"), "No Gauze Mask");
    EXPECT_FALSE(Label("m_pSnapPic").pixmap(Qt::ReturnByValue).isNull());
    EXPECT_FALSE(Label("m_pConstractPic").pixmap(Qt::ReturnByValue).isNull());
}

// The age groups read as on the search pages.
TEST_F(FaceContrastSearchMoreDlgTest, AgeGroupsReadAsOnTheSearchPages)
{
    const struct
    {
        const char* keyword;
        QString text;
        bool shown;
    } cases[] = {
        {"kid", "Age Group: Child", true},           {"child", "Age Group: Youngster", true},
        {"teenager", "Age Group: Adolescent", true}, {"middle", "Age Group: Middle-Life", true},
        {"middleAged", "Age Group: Middle-Age", true}, {"old", "Age Group: Old-Age", true},
        {"", "", false},
    };
    for (const auto& c : cases) {
        FaceConstrastMoreInfo info = Info();
        info.strAgeGroup = c.keyword;
        m_dialog.ShowFaceContrastResult(info);
        EXPECT_EQ(Shown("m_pLableAgeGroup"), c.shown) << c.keyword;
        if (c.shown) {
            EXPECT_EQ(Text("m_pLableAgeGroup"), c.text) << c.keyword;
        }
    }
}

TEST_F(FaceContrastSearchMoreDlgTest, EmptyKeywordsHideTheirRowsOrLeaveThemEmpty)
{
    FaceConstrastMoreInfo info = Info();
    info.strGlass.clear();
    info.strGender.clear();
    info.strSmile.clear();
    info.strMask.clear();
    m_dialog.ShowFaceContrastResult(info);
    EXPECT_FALSE(Shown("m_pLableGlasses"));
    EXPECT_FALSE(Shown("m_pLabelGenderSnap"));
    EXPECT_TRUE(Shown("m_pLabelSmile"));
    EXPECT_EQ(Text("m_pLabelSmile"), "");
    EXPECT_EQ(Text("m_pLabelMask"), "");

    info = Info();
    info.strGlass = "sunglasses";
    m_dialog.ShowFaceContrastResult(info);
    EXPECT_TRUE(Shown("m_pLableGlasses")) << "shown again";
    EXPECT_TRUE(Shown("m_pLabelGenderSnap"));
    EXPECT_EQ(Text("m_pLableGlasses"), "With Sunglasses");
}

TEST_F(FaceContrastSearchMoreDlgTest, ProvinceAndCityCodes)
{
    Corvane::CFaceDataPublic places;
    places.InitProvinceCityMap();
    const struct
    {
        const char* province;
        const char* city;
        QString provinceText;
        QString cityText;
    } cases[] = {
        {"100", "1", "Province:", "City:"},
        {"33", "100", "Province:" + places.GetProvinceName(33), "City:"},
        {"x", "1", "Province:", "City:"},
    };
    for (const auto& c : cases) {
        FaceConstrastMoreInfo info = Info();
        info.strProvince = c.province;
        info.strCity = c.city;
        m_dialog.ShowFaceContrastResult(info);
        EXPECT_EQ(Text("m_pLabelProvince"), c.provinceText) << c.province;
        EXPECT_EQ(Text("m_pLabelCity"), c.cityText) << c.city;
    }
}

TEST_F(FaceContrastSearchMoreDlgTest, CustomFieldsShowTheFirstFourFlaggedAndNamed)
{
    using Field = Rewindcore::FCCustomField;
    const struct
    {
        const char* shows;
        QVector<Field> fields;
        std::vector<QString> texts;  // empty: hidden
    } cases[] = {
        {"none", {}, {"", "", "", ""}},
        {"the second clear", {{true, "Dept", "R&D"}, {false, "Floor", "3"}}, {"Dept: R&D", "", "", ""}},
        {"an empty name", {{true, "", "R&D"}, {true, "Floor", "3"}}, {"", "Floor: 3", "", ""}},
        {"six", {{true, "A", "1"}, {true, "B", "2"}, {true, "C", "3"}, {true, "D", "4"}, {true, "E", "5"},
                 {true, "F", "6"}},
         {"A: 1", "B: 2", "C: 3", "D: 4"}},
    };
    const char* labels[] = {"m_pLabelCustomFields1", "m_pLabelCustomFields2", "m_pLabelCustomFields3",
                            "m_pLabelCustomFields4"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        FaceConstrastMoreInfo info = Info();
        info.vecCustomFields = c.fields;
        m_dialog.ShowFaceContrastResult(info);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Shown(labels[i]), !c.texts[i].isEmpty()) << labels[i];
            if (!c.texts[i].isEmpty()) {
                EXPECT_EQ(Text(labels[i]), c.texts[i]);
            }
        }
    }
}

TEST_F(FaceContrastSearchMoreDlgTest, LibraryPictureThatDoesNotDecodeShowsTheEmptyPicture)
{
    FaceConstrastMoreInfo info = Info();
    const std::string html = "<html>busy</html>";
    info.pLibPicture = reinterpret_cast<const unsigned char*>(html.data());
    info.uLibPictureLen = static_cast<unsigned int>(html.size());
    LogCapture log;
    m_dialog.ShowFaceContrastResult(info);
    EXPECT_TRUE(Label("m_pConstractPic").pixmap(Qt::ReturnByValue).isNull());
    EXPECT_TRUE(Label("m_pConstractPic").styleSheet().contains("EmptyPicture.png"));
    EXPECT_FALSE(Label("m_pSnapPic").pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(Text("m_pLabelName"), "Name:Ada");
    EXPECT_TRUE(log.Contains("loadFromData fail")) << log.Text();
}

}  // namespace face_contrast_search_more_dlg_test
