// The face comparison dialog filled from an alarm row: the record's texts,
// the similarity rule and the two pictures from the camera's storage server.
#include "ui/AlarmEvent/FaceContrastDlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>

#include "AlarmEvent/AlarmPictureDownloads.h"
#include "AlarmPreviewDlgFixture.h"
#include "logical/PublicInterface/IntelAlarmInfoStruct.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "ui/AlarmEvent/AlarmModel.h"
#include "ui/AlarmEvent/AlarmPictureWnd.h"

namespace face_contrast_dlg_test {

class FaceContrastDlgTest : public alarm_preview_test::CPreviewFixture
{
protected:
    void SetUp() override
    {
        CPreviewFixture::SetUp();
        m_face = std::make_unique<Corvane::CFaceContrastDlg>(nullptr, nullptr);
    }
    void TearDown() override
    {
        corvane::test::WaitForPictures(*m_face);
        m_face.reset();
        CPreviewFixture::TearDown();
    }

    static corvane::IntelAlarmInfoStruct Record()
    {
        corvane::IntelAlarmInfoStruct record;
        record.bValid = true;
        record.strSimilarity = "85";
        record.strName = "Jordan Reyes";
        record.strGender = "Female";
        record.strProvince = "North";
        record.strBirthDate = "1990-04-12";
        record.strIDType = "ID Card";
        record.strIDNumber = "X1234567";
        record.strLibraryName = "Staff";
        record.strThreshold = "70";
        record.strExtendInfo1 = "Desk 4";
        record.strExtendInfo2 = "Night shift";
        record.struPicRect = {0.25f, 0.0f, 0.5f, 1.0f};
        return record;
    }
    // A row's column-5 item as the alarm model writes it.
    QModelIndex Row(const corvane::IntelAlarmInfoStruct* record, unsigned int camera, const QString& urls)
    {
        auto* cell = new QStandardItem;
        cell->setData(1700000000u, Corvane::AlarmRoleTime);
        if (record)
            cell->setData(QVariant::fromValue(*record), Corvane::AlarmRoleIntelInfo);
        cell->setData(camera, Corvane::AlarmRoleLinkCamera);
        cell->setData(urls, Corvane::AlarmRolePictureUrl);
        m_rows.appendRow(cell);
        return cell->index();
    }
    QString Text(const char* label) const { return m_face->findChild<QLabel*>(label)->text(); }
    bool Shown(const char* label) const { return !m_face->findChild<QLabel*>(label)->isHidden(); }
    CAlarmPictureWnd* Picture(const char* name) const { return m_face->findChild<CAlarmPictureWnd*>(name); }

    QStandardItemModel m_rows;
    std::unique_ptr<Corvane::CFaceContrastDlg> m_face;
};

TEST_F(FaceContrastDlgTest, TheRecordFillsEveryCaptionedText)
{
    RecordRoofOnServer({"face/snap", "face/library"});
    const corvane::IntelAlarmInfoStruct record = Record();
    m_face->ShowFaceContrastResult(Row(&record, Cam("Roof"), "face/snap##face/library"));
    const struct
    {
        const char* label;
        const char* text;
    } cases[] = {
        {"m_pLableSimilarity", "Similarity:85%"},
        {"m_pLabelName", "Name:Jordan Reyes"},
        {"m_pLabelGender", "Gender:Female"},
        {"m_pLabelProvince", "Province:North"},
        {"m_pLabelBirthday", "Date of Birth:1990-04-12"},
        {"m_pLabelCertificateType", "ID Type:ID Card"},
        {"m_pLabelCertificateNumber", "ID No.:X1234567"},
        {"m_pLabelFaceLibraryName", "Face Picture Library Name:Staff"},
        {"m_pLabelthresholdValue", "Threshold:70"},
        {"m_pLabelCustomFields1", "Desk 4"},
        {"m_pLabelCustomFields2", "Night shift"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(c.label), c.text) << c.label;
    EXPECT_TRUE(Text("m_pLabelSnapTime").startsWith("Snaped Time:"));
    EXPECT_EQ(Picture("m_pSnapPic")->m_iLoginID, kServerLogin) << "from the storage server that records the camera";
    corvane::test::WaitForPictures(*m_face);
    EXPECT_EQ(Picture("m_pSnapPic")->GetShownImage().size(), QSize(320, 360)) << "cut to the record's rectangle";
    EXPECT_EQ(Picture("m_pConstractPic")->GetShownImage().size(), QSize(640, 360));
    m_face->show();
    corvane::test::Screenshot("face-comparison-info", m_face.get());
    m_face->GetConfirmBtn()->click();
    EXPECT_FALSE(m_face->isVisible());
}

TEST_F(FaceContrastDlgTest, SimilarityThresholdAndNameFollowTheirRules)
{
    const struct
    {
        const char* name;
        const char* similarity;
        const char* threshold;
        const char* personName;
        const char* urls;
        const char* shownSimilarity;
        const char* shownThreshold;
    } cases[] = {
        {"no similarity", "", "0", "A", "s##l", "No Match Result.", "Threshold:"},
        {"similarity 0", "0", "", "A", "s##l", "No Match Result.", "Threshold:"},
        {"no library picture", "85", "60", "", "s", "No Match Result.", "Threshold:60"},
        {"a match", "85", "60", "A", "s##l", "Similarity:85%", "Threshold:60"},
    };
    for (const auto& c : cases) {
        corvane::IntelAlarmInfoStruct record = Record();
        record.strSimilarity = c.similarity;
        record.strThreshold = c.threshold;
        record.strName = c.personName;
        m_face->ShowFaceContrastResult(Row(&record, Cam("Door"), c.urls));
        EXPECT_EQ(Text("m_pLableSimilarity"), c.shownSimilarity) << c.name;
        EXPECT_EQ(Text("m_pLabelthresholdValue"), c.shownThreshold) << c.name;
        EXPECT_EQ(Shown("m_pLabelName"), *c.personName != '\0') << c.name;
        EXPECT_EQ(Shown("m_pLabelGender"), *c.personName != '\0') << c.name;
        EXPECT_TRUE(Shown("m_pLabelProvince")) << c.name;
    }
}

TEST_F(FaceContrastDlgTest, WithoutARecordOnlyTheTimeChangesAndIdNumbersAreNotLogged)
{
    corvane::test::LogCapture log;
    const corvane::IntelAlarmInfoStruct record = Record();
    m_face->ShowFaceContrastResult(Row(&record, 987654, "s##l"));
    EXPECT_EQ(Picture("m_pSnapPic")->GetShowTip(), "Please config the storage server") << "an unknown camera";
    m_face->ShowFaceContrastResult(Row(nullptr, Cam("Door"), "other"));
    EXPECT_EQ(Text("m_pLabelName"), "Name:Jordan Reyes");
    m_face->ShowFaceContrastResult(QModelIndex());
    EXPECT_EQ(Text("m_pLabelName"), "Name:Jordan Reyes");
    EXPECT_FALSE(log.Contains("X1234567"));
}

}  // namespace face_contrast_dlg_test
