// The face-comparison match dialog against the picture server of a recorder
// of the simulated site: thumbnails of up to five matches, the data of the
// match picked, the texts of keywords and codes, and downloads that fail.
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SearchFaceContrastDlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include <string>
#include <vector>

#include "CorvaGUIToolkit/Label.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"
#include "SiteFrames/DevicePictures.h"
#include "logical/Common/FaceDataPublic.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"
#include "support/PictureSearchSite.h"
#include "support/Screenshot.h"
#include "tests/logical/Alarm/JpegPicture.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"

namespace corvane::test {
namespace search_face_contrast_dlg_test {

using Corvane::CSearchFaceContrastDlg;

class SearchFaceContrastDlgTest : public ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        ASSERT_TRUE(Site().AddDevice(PictureSearchDevice()));
        m_dialog = std::make_unique<CSearchFaceContrastDlg>(nullptr);
        m_dialog->SetLoginCfg(Login("picture-pass"));
    }

    void TearDown() override
    {
        m_dialog.reset();
        ResourceSiteTest::TearDown();
    }

    static LoginParam Login(const std::string& password)
    {
        LoginParam login;
        login.Address = kPictureDeviceAddress;
        login.Port = 8000;
        login.UserName = "admin";
        login.Password = password;
        return login;
    }

    static std::string PersonUrl(int person)
    {
        return simsite::DevicePictureUrl(PictureSearchDevice(), 1, simsite::PersonPictureName(person));
    }

    // Match n is person n, named "Person n".
    static Rewindcore::FCMatchInfo Match(int person)
    {
        Rewindcore::FCMatchInfo match;
        match.strName = "Person " + std::to_string(person);
        match.strLibPicUrl = PersonUrl(person);
        match.strGender = "male";
        match.strSimilarity = std::to_string(90 - person);
        match.iThreshold = 70;
        match.strFaceLibName = "Staff";
        match.strBirthDate = "1980-04-05";
        match.strCertificateType = "ID";
        match.strCertificateNumber = "1234";
        match.iProvince = 33;
        match.iCity = 1;
        return match;
    }

    static Rewindcore::FCImageInfo Result(int matches)
    {
        Rewindcore::FCImageInfo result;
        result.strCapturePicUrl =
            simsite::DevicePictureUrl(PictureSearchDevice(), 1,
                                      simsite::ScenePictureName(simsite::PictureKind::Face, 4000));
        result.strCaptureTime = "2019-05-06T07:08:09";
        for (int i = 1; i <= matches; ++i)
            result.vecMatches.push_back(Match(i));
        return result;
    }

    void Show(const Rewindcore::FCImageInfo& result)
    {
        m_dialog->SetFaceContrastMatchStruct(result);
        m_dialog->ShowFaceContrastResult();
    }

    template <class T = CorvaGUIToolkit::CLabel>
    T& Label(const QString& name) const
    {
        T* label = m_dialog->findChild<T*>(name);
        EXPECT_NE(label, nullptr) << name.toStdString();
        return *label;
    }

    CorvaGUIToolkit::CLabel& Thumbnail(int number) const
    {
        return Label(QStringLiteral("m_pFaceResultPic_%1").arg(number));
    }

    static bool HasPicture(const QLabel& label) { return !label.pixmap(Qt::ReturnByValue).isNull(); }

    static bool Marked(const QLabel& label) { return label.styleSheet().contains("213, 65, 65"); }

    std::vector<int> VisibleThumbnails() const
    {
        std::vector<int> shown;
        for (int number = 1; number <= CSearchFaceContrastDlg::kShownMatches; ++number) {
            if (!Thumbnail(number).isHidden())
                shown.push_back(number);
        }
        return shown;
    }

    std::vector<int> MarkedThumbnails() const
    {
        std::vector<int> marked;
        for (int number = 1; number <= CSearchFaceContrastDlg::kShownMatches; ++number) {
            if (Marked(Thumbnail(number)))
                marked.push_back(number);
        }
        return marked;
    }

    void ClickThumbnail(int number) { QTest::mouseClick(&Thumbnail(number), Qt::LeftButton); }

    QString Text(const char* name) const { return Label<QLabel>(QLatin1String(name)).text(); }

    std::unique_ptr<CSearchFaceContrastDlg> m_dialog;
};

TEST_F(SearchFaceContrastDlgTest, ShowsFiveOfSevenMatchesAndThePickedOne)
{
    m_dialog->show();
    Show(Result(7));

    EXPECT_EQ(VisibleThumbnails(), (std::vector<int>{1, 2, 3, 4, 5}));
    for (int number = 1; number <= 5; ++number)
        EXPECT_TRUE(HasPicture(Thumbnail(number))) << number;
    EXPECT_TRUE(HasPicture(Label("m_pLabelSnapPic")));
    EXPECT_TRUE(HasPicture(Label("m_pConstractPic")));
    EXPECT_EQ(Text("m_pLabelName"), "Person 1");
    EXPECT_TRUE(MarkedThumbnails().empty());

    ClickThumbnail(5);
    EXPECT_EQ(Text("m_pLabelName"), "Person 5");
    EXPECT_EQ(Text("m_pLabelSimilarity"), "85");
    EXPECT_EQ(MarkedThumbnails(), std::vector<int>{5});
    Screenshot("face-contrast-search-match-dialog", m_dialog.get());

    ClickThumbnail(3);
    EXPECT_EQ(MarkedThumbnails(), std::vector<int>{3});
    Show(Result(2));
    EXPECT_EQ(VisibleThumbnails(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(MarkedThumbnails().empty()) << "a new result starts unmarked";
    EXPECT_EQ(Text("m_pLabelName"), "Person 1");
}

TEST_F(SearchFaceContrastDlgTest, OneMatchShowsOneThumbnailAndItsData)
{
    Show(Result(1));
    EXPECT_EQ(VisibleThumbnails(), std::vector<int>{1});
    EXPECT_TRUE(HasPicture(Label("m_pConstractPic")));
    EXPECT_EQ(Text("m_pLabelName"), "Person 1");
    EXPECT_EQ(Text("m_pLabelthresholdValue"), "70");
    EXPECT_EQ(Text("m_pLabelFaceLibraryName"), "Staff");
    EXPECT_EQ(Text("m_pLabelCertificateNumber"), "1234");
}

TEST_F(SearchFaceContrastDlgTest, KeywordsAndCodesBecomeTexts)
{
    Corvane::CFaceDataPublic places;
    places.InitProvinceCityMap();
    const QString zhejiang = places.GetProvinceName(33);
    const QString zhejiangCity = places.GetLocalName(33, 1);
    const struct
    {
        const char* shows;
        std::string captureTime;
        std::string gender;
        std::string birthDate;
        int province;
        int city;
        std::string certificate;
        QString time;
        QString genderText;
        QString birthText;
        QString place;
        QString certificateText;
    } cases[] = {
        {"all as the device gave them", "2019-05-06T07:08:09", "male", "1980-04-05", 33, 1, "ID",
         "2019-05-06 07:08:09", "Male", "1980-04-05", zhejiangCity, "ID Card"},
        {"female", "2019-05-06T07:08:09", "female", "1980-04-05", 33, 100, "passportID", "2019-05-06 07:08:09",
         "FeMale", "1980-04-05", zhejiang, "Passport"},
        {"unknown gender shows nothing", "2019-05-06T07:08:09", "unknown", "1980-04-05", 33, 99, "unlimited",
         "2019-05-06 07:08:09", "", "1980-04-05", zhejiang, "Unknown"},
        {"a zone suffix and a bad date do not parse", "2019-05-06T07:08:09+08:00", "", "1980/04/05", 100, 1,
         "driving", "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        Rewindcore::FCImageInfo result = Result(1);
        result.strCaptureTime = c.captureTime;
        Rewindcore::FCMatchInfo& match = result.vecMatches.front();
        match.strGender = c.gender;
        match.strBirthDate = c.birthDate;
        match.iProvince = c.province;
        match.iCity = c.city;
        match.strCertificateType = c.certificate;
        Show(result);
        EXPECT_EQ(Text("m_pLabelSnapTime"), c.time);
        EXPECT_EQ(Text("m_pLabelGender"), c.genderText);
        EXPECT_EQ(Text("m_pLabelBirthday"), c.birthText);
        EXPECT_EQ(Text("m_pLabelProvince"), c.place);
        EXPECT_EQ(Text("m_pLabelCertificateType"), c.certificateText);
    }
}

TEST_F(SearchFaceContrastDlgTest, CustomFieldsShowThoseFlaggedUpToTwo)
{
    using Field = Rewindcore::FCCustomField;
    const struct
    {
        const char* shows;
        std::vector<Field> fields;
        bool pair1;
        bool pair2;
        QString name1;
        QString name2;
    } cases[] = {
        {"none", {}, false, false, "", ""},
        {"one flagged", {{true, "Dept", "R&D"}}, true, false, "Dept", ""},
        {"one not flagged", {{false, "Dept", "R&D"}}, false, false, "", ""},
        {"two flagged", {{true, "Dept", "R&D"}, {true, "Floor", "3"}}, true, true, "Dept", "Floor"},
        {"only the second flagged goes first", {{false, "Dept", "R&D"}, {true, "Floor", "3"}}, true, false, "Floor",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        Rewindcore::FCImageInfo result = Result(1);
        result.vecMatches.front().vecCustomFields = c.fields;
        Show(result);
        EXPECT_EQ(!Label<QLabel>("m_pLabelCustomFields1").isHidden(), c.pair1);
        EXPECT_EQ(!Label("m_pLabelCustomFieldsValue1").isHidden(), c.pair1);
        EXPECT_EQ(!Label("m_pLabelCustomFields2").isHidden(), c.pair2);
        if (c.pair1) {
            EXPECT_EQ(Text("m_pLabelCustomFields1"), c.name1);
        }
        if (c.pair2) {
            EXPECT_EQ(Text("m_pLabelCustomFields2"), c.name2);
        }
    }
    // More than two: the labels keep what the last case left.
    Rewindcore::FCImageInfo many = Result(1);
    many.vecMatches.front().vecCustomFields = {{true, "A", "1"}, {true, "B", "2"}, {true, "C", "3"}};
    Show(many);
    EXPECT_EQ(Text("m_pLabelCustomFields1"), "Floor");
    EXPECT_TRUE(Label("m_pLabelCustomFields2").isHidden());
}

TEST_F(SearchFaceContrastDlgTest, RefusedLoginLeavesPicturesEmptyAndTextsFilled)
{
    m_dialog->SetLoginCfg(Login("wrong"));
    LogCapture log;
    Show(Result(3));
    EXPECT_EQ(VisibleThumbnails(), (std::vector<int>{1, 2, 3}));
    for (int number = 1; number <= 3; ++number)
        EXPECT_FALSE(HasPicture(Thumbnail(number))) << number;
    EXPECT_FALSE(HasPicture(Label("m_pLabelSnapPic")));
    EXPECT_FALSE(HasPicture(Label("m_pConstractPic")));
    EXPECT_EQ(Text("m_pLabelName"), "Person 1");
    EXPECT_TRUE(log.Contains("Load Image data failed.")) << log.Text();
}

TEST_F(SearchFaceContrastDlgTest, PictureOfAnotherHostGetsNoCredentials)
{
    LocalHttpServer elsewhere(AlwaysRespond(HttpResponse("200 OK", JpegPicture(64, 48))));
    Rewindcore::FCImageInfo result = Result(1);
    result.strCapturePicUrl = elsewhere.Url("/capture.jpg");
    result.vecMatches.front().strLibPicUrl = elsewhere.Url("/person.jpg");
    Show(result);
    EXPECT_EQ(elsewhere.Connections(), 0);
    EXPECT_FALSE(HasPicture(Label("m_pLabelSnapPic")));
    EXPECT_EQ(Text("m_pLabelName"), "Person 1");
}

}  // namespace search_face_contrast_dlg_test
}  // namespace corvane::test
