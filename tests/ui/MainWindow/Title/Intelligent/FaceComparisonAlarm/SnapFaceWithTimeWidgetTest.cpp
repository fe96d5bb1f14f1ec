#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/SnapFaceWithTimeWidget.h"

#include <memory>

#include <gtest/gtest.h>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "FaceAlarmPictures.h"
#include "logical/PublicInterface/AlarmPictureBufferInfo.h"
#include "ui/AlarmEvent/AlarmPictureWnd.h"

namespace snap_face_with_time_widget_test {

using Corvane::CSnapFaceWithTimeWidget;
using face_alarm_test::FaceJpeg;

corvane::AlarmPictureBufferInfo Buffer(const QByteArray& bytes)
{
    corvane::AlarmPictureBufferInfo picture;
    picture.pPicBuffer = bytes.constData();
    picture.nPicLen = std::uint32_t(bytes.size());
    return picture;
}

class SnapFaceWithTimeWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_card.resize(126, 148);
        m_card.show();
    }

    const CAlarmPictureWnd& Picture() const { return *m_card.findChild<CAlarmPictureWnd*>("m_pPic"); }
    QString Text() const { return m_card.findChild<QLabel*>("m_pLabel")->text(); }

    // The card's copy, as the add-to-library dialog is handed it.
    QByteArray Copy()
    {
        char* bytes = nullptr;
        unsigned int length = 0;
        if (!m_card.GetImgBuffer(&bytes, length))
            return QByteArray();
        return QByteArray(bytes, int(length));
    }

    CSnapFaceWithTimeWidget m_card;
};

TEST_F(SnapFaceWithTimeWidgetTest, ACapturedFaceShowsWithItsTextAndCamera)
{
    const QByteArray face = FaceJpeg(QSize(90, 110), Qt::darkYellow);
    m_card.ShowSnapFacePics(7, Buffer(face), "2026-12-18 09:30:01");

    EXPECT_EQ(Picture().GetShownImage().size(), QSize(90, 110));
    EXPECT_TRUE(Picture().IsAddIconShown());
    EXPECT_EQ(Text(), "2026-12-18 09:30:01");
    EXPECT_EQ(m_card.GetPicCameraID(), 7);
    EXPECT_TRUE(m_card.IsAlarmPics());
    EXPECT_EQ(Copy(), face);
}

TEST_F(SnapFaceWithTimeWidgetTest, APictureWithoutBytesChangesNothing)
{
    const QByteArray face = FaceJpeg(QSize(90, 110), Qt::darkYellow);
    m_card.ShowSnapFacePics(7, Buffer(face), "first");
    struct Case
    {
        const char* what;
        const char* bytes;
        std::uint32_t length;
    };
    const Case cases[] = {
        {"no byte pointer", nullptr, 5000},
        {"no length", face.constData(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        corvane::AlarmPictureBufferInfo empty;
        empty.pPicBuffer = c.bytes;
        empty.nPicLen = c.length;
        m_card.ShowSnapFacePics(9, empty, "second");
        EXPECT_EQ(Text(), "first");
        EXPECT_EQ(m_card.GetPicCameraID(), 7);
        EXPECT_TRUE(m_card.IsAlarmPics());
        EXPECT_EQ(Picture().GetShownImage().size(), QSize(90, 110));
        EXPECT_EQ(Copy(), face);
    }
}

TEST_F(SnapFaceWithTimeWidgetTest, TheCopyGrowsOnlyWhenAPictureDoesNotFit)
{
    struct Case
    {
        int length;
        unsigned int capacity;
    };
    // The first copy takes at least 3072 bytes; later ones allocate exactly.
    const Case cases[] = {{1000, 3072}, {2500, 3072}, {5000, 5000}, {4000, 5000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const QByteArray bytes(c.length, char('a' + c.length % 26));
        m_card.ShowSnapFacePics(1, Buffer(bytes), "t");
        EXPECT_EQ(m_card.GetImgCapacity(), c.capacity);
        EXPECT_EQ(Copy(), bytes) << "only the used length is handed out";
    }
}

TEST_F(SnapFaceWithTimeWidgetTest, ClearingEmptiesTheWindowButKeepsTheCopy)
{
    const QByteArray face = FaceJpeg(QSize(64, 64), Qt::gray);
    m_card.ShowSnapFacePics(3, Buffer(face), "t");
    m_card.ClearAlarmPics();

    EXPECT_FALSE(m_card.IsAlarmPics());
    EXPECT_EQ(m_card.GetPicCameraID(), -1);
    EXPECT_TRUE(Picture().GetShownImage().isNull());
    unsigned int stored = 1;
    EXPECT_EQ(Picture().GetPicBuffer(stored), nullptr);
    EXPECT_EQ(stored, 0u);
    EXPECT_EQ(Copy(), face);
}

TEST_F(SnapFaceWithTimeWidgetTest, TheCopyIsHandedOutOnlyWhenThereIsOneAndSomewhereToPutIt)
{
    unsigned int length = 77;
    char* bytes = nullptr;
    EXPECT_FALSE(m_card.GetImgBuffer(&bytes, length)) << "nothing copied yet";
    EXPECT_EQ(length, 77u);

    m_card.ShowSnapFacePics(3, Buffer(FaceJpeg(QSize(64, 64), Qt::gray)), "t");
    EXPECT_FALSE(m_card.GetImgBuffer(nullptr, length));
    EXPECT_EQ(length, 77u);
}

TEST_F(SnapFaceWithTimeWidgetTest, APressAnywhereOnTheCardCountsAsAClick)
{
    QSignalSpy clicked(&m_card, &CSnapFaceWithTimeWidget::SignalFrameClicked);
    QWidget* const places[] = {&m_card, m_card.findChild<QLabel*>("m_pLabel"),
                               m_card.findChild<CAlarmPictureWnd*>("m_pPic")};
    for (QWidget* place : places)
        QTest::mouseClick(place, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(clicked.count(), 3) << "the picture and the text pass their presses to the card";
}

}  // namespace snap_face_with_time_widget_test
