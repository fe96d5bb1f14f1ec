// The comparison details dialog, reused from one card to the next: a match
// and a non-match each rewrite the texts, the stamp and both pictures, and
// capture bytes that do not decode show the empty picture rather than the
// face of the result before.
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceContrastMoreDlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "FaceAlarmPictures.h"
#include "support/Screenshot.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/TwoFacePicsMoreInfo.h"

namespace face_contrast_more_dlg_test {

using Corvane::CFaceContrastMoreDlg;
using Corvane::TwoFacePicsMoreInfo;

TwoFacePicsMoreInfo Result(bool matched, const char* similarity, const char* resultText)
{
    TwoFacePicsMoreInfo info;
    info.bMatched = matched;
    info.strTime = QStringLiteral("14:05:09");
    info.strCamera = QStringLiteral("Roof");
    info.byCapturePicture = face_alarm_test::FaceJpeg(QSize(40, 48), Qt::red);
    info.byLibraryPicture = face_alarm_test::FaceJpeg(QSize(40, 48), Qt::blue);
    info.struIntelAlarmData.strSimilarity = similarity;
    info.struIntelAlarmData.strResultText = resultText;
    info.struIntelAlarmData.strName = "Ann";
    return info;
}

QColor Middle(const QLabel& label)
{
    const QPixmap pixmap = label.pixmap(Qt::ReturnByValue);
    return pixmap.isNull() ? QColor() : pixmap.toImage().pixelColor(pixmap.width() / 2, pixmap.height() / 2);
}

class FaceContrastMoreDlgTest : public ::testing::Test
{
protected:
    template <class T = QLabel>
    T* Find(const char* name)
    {
        T* widget = m_dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    CFaceContrastMoreDlg m_dialog{nullptr};
};

TEST_F(FaceContrastMoreDlgTest, MatchAndNonMatchEachRewriteWhatTheyShow)
{
    const struct
    {
        const char* shows;
        TwoFacePicsMoreInfo info;
        QString value;
        QColor colour;
        bool captionShown;
        int stampY;
    } cases[] = {
        {"a match of 92", Result(true, "92", ""), QStringLiteral("92%"), Qt::green, true, 290},
        {"a non-match with the device's text", Result(false, "", "Stranger"), QStringLiteral("Stranger"), Qt::red,
         false, 310},
        {"a non-match without", Result(false, "", ""), QStringLiteral("Unrecognized"), Qt::red, false, 310},
        {"a match again brings the person back", Result(true, "", ""), QStringLiteral("%"), Qt::green, true, 290},
    };
    m_dialog.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        m_dialog.ShowFaceContrastResult(c.info);
        EXPECT_EQ(Find("m_plabelSimi")->text(), c.value);
        EXPECT_EQ(Find("m_plabelSimi")->palette().color(QPalette::WindowText), c.colour);
        EXPECT_EQ(Find("m_pLableSimilarity")->isVisible(), c.captionShown);
        const QFrame* stamp = m_dialog.findChild<QFrame*>(QStringLiteral("m_pStamp"));
        ASSERT_NE(stamp, nullptr);
        EXPECT_EQ(stamp->pos(), QPoint(400, c.stampY));
        EXPECT_TRUE(stamp->styleSheet().contains(c.info.bMatched ? "ContrastSuccessful100" : "ContrastFaile100"));
        for (const char* person : {"m_pLabelName", "m_pLabelCity", "m_pLabelPhone", "m_pLabelCustomFields4"})
            EXPECT_EQ(Find(person)->isVisible(), c.info.bMatched) << person;
        EXPECT_EQ(Find("m_pLabelName")->text(), "Name:Ann") << "filled whether shown or not";
        EXPECT_EQ(Find("m_pLabelCamera")->text(), "Camera:Roof");
        EXPECT_EQ(Find("m_pLabelSnapTime")->text(), "Snaped Time:14:05:09");
        EXPECT_EQ(Find("m_pLableAgeGroup")->text(), "") << "no age group";
        EXPECT_EQ(Find("m_pLabelGenderSnap")->text(), "Gender: ");
        EXPECT_GT(Middle(*Find("m_pSnapPic")).red(), 180);
        if (c.stampY == 290 && c.value == QStringLiteral("92%"))
            corvane::test::Screenshot(QStringLiteral("face-comparison-details"), &m_dialog);
        if (c.info.bMatched)
            EXPECT_GT(Middle(*Find("m_pConstractPic")).blue(), 180);
        else
            EXPECT_TRUE(Find("m_pConstractPic")->styleSheet().contains("EmptyPicture.png"));
    }
}

TEST_F(FaceContrastMoreDlgTest, ACaptureThatDoesNotDecodeShowsTheEmptyPicture)
{
    m_dialog.ShowFaceContrastResult(Result(true, "80", ""));
    ASSERT_GT(Middle(*Find("m_pSnapPic")).red(), 180);
    for (const QByteArray& bytes : {QByteArray("not a picture"), QByteArray()}) {
        TwoFacePicsMoreInfo broken = Result(true, "70", "");
        broken.byCapturePicture = bytes;
        m_dialog.ShowFaceContrastResult(broken);
        const QImage shown = Find("m_pSnapPic")->pixmap(Qt::ReturnByValue).toImage();
        const QImage empty = QPixmap(QStringLiteral(":/Corvane/Icon/Images/Public/Icon/EmptyPicture.png"))
                                 .scaled(Find("m_pSnapPic")->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .toImage();
        ASSERT_FALSE(empty.isNull());
        EXPECT_EQ(shown, empty) << "not the previous result's face";
    }
}

TEST_F(FaceContrastMoreDlgTest, OnlyTheConfirmButtonShowsAndItAccepts)
{
    m_dialog.show();
    EXPECT_FALSE(m_dialog.GetCancelBtn()->isVisible());
    EXPECT_EQ(m_dialog.size(), QSize(900, 640));
    m_dialog.GetConfirmBtn()->click();
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(m_dialog.isVisible());
}

}  // namespace face_contrast_more_dlg_test
