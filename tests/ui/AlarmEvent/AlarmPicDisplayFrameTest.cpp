// The alarm picture grid: where the pictures stand for each count, which
// picture window gets which URL, the thumbnail click and the full frame.
#include "ui/AlarmEvent/AlarmPicDisplayFrame.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "AlarmEvent/AlarmPictureDownloads.h"
#include "SimulatedSite/Site.h"
#include "logical/Alarm/JpegPicture.h"
#include "ui/AlarmEvent/AlarmPictureWnd.h"

namespace alarm_pic_display_frame_test {

using Corvane::CAlarmPicDisplayFrame;
using Urls = QVector<QString>;
constexpr int kServerLogin = 77;
constexpr unsigned int kNoCloud = 0xFFFFFFFFu;

// The grid over a storage server logged in under kServerLogin that keeps
// the pictures "p0" to "p7".
class AlarmPicDisplayFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simsite::CSite::Instance()->Reset();
        simsite::DeviceInfo server;
        server.guid = "SS-GRID";
        server.name = "Grid Archive";
        server.loginID = kServerLogin;
        ASSERT_TRUE(simsite::CSite::Instance()->AddDevice(server));
        for (int i = 0; i < 8; ++i) {
            const std::string jpeg = corvane::test::JpegPicture(64 + i, 48);
            simsite::CSite::Instance()->StorePicture("p" + std::to_string(i),
                                                     std::vector<std::uint8_t>(jpeg.begin(), jpeg.end()));
        }
        m_grid.resize(900, 300);
        m_grid.show();
    }
    void TearDown() override
    {
        corvane::test::WaitForPictures(m_grid);
        simsite::CSite::Instance()->Reset();
    }

    static Urls Names(int count)
    {
        Urls urls;
        for (int i = 0; i < count; ++i)
            urls.append(QStringLiteral("p%1").arg(i));
        return urls;
    }
    QFrame* Frame(const char* name) const { return m_grid.findChild<QFrame*>(name); }
    CAlarmPictureWnd* Picture(const char* frame) const { return Frame(frame)->findChild<CAlarmPictureWnd*>(); }
    CAlarmPictureWnd* Thumbnail(int k) const { return Picture(QStringLiteral("m_pFrameSubPic%1").arg(k).toLatin1()); }
    QRect Span(const char* frame) const
    {
        return Frame(frame)->isHidden() ? QRect() : Frame(frame)->geometry();
    }
    void Show(int count) { m_grid.UpdateAlarmPicture(kServerLogin, Names(count), kNoCloud, corvane::AlarmPictureUrlType::PictureBuffer); }

    corvane::test::CRunningLoops m_loops;
    CAlarmPicDisplayFrame m_grid;
};

TEST_F(AlarmPicDisplayFrameTest, TheCountOfPicturesLaysTheFramesOut)
{
    const struct
    {
        const char* name;
        int width;
        int count;
        QRect first;
        QRect second;
        QRect thumbnails;
        bool sixThumbnails;
    } cases[] = {
        {"none: as one", 900, 0, {225, 0, 450, 300}, {}, {}, false},
        {"one", 900, 1, {225, 0, 450, 300}, {}, {}, false},
        {"two, the last column left empty", 901, 2, {0, 0, 450, 300}, {450, 0, 450, 300}, {}, false},
        {"three: 2 x 2 thumbnails", 900, 3, {0, 0, 300, 300}, {300, 0, 300, 300}, {600, 0, 300, 300}, false},
        {"eight: 3 x 2 thumbnails", 900, 8, {0, 0, 300, 300}, {300, 0, 300, 300}, {600, 0, 300, 300}, true},
    };
    for (const auto& c : cases) {
        m_grid.resize(c.width, 300);
        Show(c.count);
        EXPECT_EQ(Span("m_pFrameAlarmPicture"), c.first) << c.name;
        EXPECT_EQ(Span("m_pFrameAlarmPicture_2"), c.second) << c.name;
        EXPECT_EQ(Span("m_pFrameSubPic"), c.thumbnails) << c.name;
        if (c.thumbnails.isValid()) {
            EXPECT_EQ(!Frame("m_pFrameSubPic5")->isHidden(), c.sixThumbnails) << c.name;
            EXPECT_EQ(!Frame("m_pFrameSubPic6")->isHidden(), c.sixThumbnails) << c.name;
        }
    }
}

TEST_F(AlarmPicDisplayFrameTest, EachWindowGetsItsUrlAndTheEighthIsNotShown)
{
    Show(8);
    EXPECT_EQ(Picture("m_pFrameAlarmPicture")->GetAlarmImageUrl(), "p0");
    EXPECT_EQ(Picture("m_pFrameAlarmPicture_2")->GetAlarmImageUrl(), "p1");
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(Thumbnail(k)->GetAlarmImageUrl(), "p" + std::to_string(k)) << "thumbnail " << k;
    EXPECT_TRUE(Picture("m_pFrameAlarmPicture")->IsWindowSelected());
    corvane::test::WaitForPictures(m_grid);
    for (int k = 1; k <= 6; ++k)
        EXPECT_FALSE(Thumbnail(k)->GetShownImage().isNull()) << "thumbnail " << k;

    // Three pictures after a clear: thumbnails 3 and 4 keep what they were given.
    m_grid.ClearPicture(false);
    Show(3);
    EXPECT_EQ(Thumbnail(2)->GetAlarmImageUrl(), "p2");
    EXPECT_EQ(Thumbnail(3)->GetAlarmImageUrl(), "");
}

TEST_F(AlarmPicDisplayFrameTest, AThumbnailsClickReloadsItsPictureIntoTheSecondView)
{
    Show(5);
    corvane::test::WaitForPictures(m_grid);
    CAlarmPictureWnd* second = Picture("m_pFrameAlarmPicture_2");
    QTest::mouseClick(Thumbnail(3)->findChild<QLabel*>("m_pLabelAlarmPicture"), Qt::LeftButton);
    EXPECT_EQ(second->GetAlarmImageUrl(), "p3");
    EXPECT_EQ(second->m_iLoginID, kServerLogin);
    EXPECT_TRUE(Thumbnail(3)->IsWindowSelected());
    EXPECT_FALSE(Picture("m_pFrameAlarmPicture")->IsWindowSelected());
    corvane::test::WaitForPictures(m_grid);
    EXPECT_EQ(second->GetShownImage().width(), 67);

    // A thumbnail that holds nothing leaves the prompt in the second view.
    m_grid.ClearPicture(true);
    QTest::mouseClick(Thumbnail(6)->findChild<QLabel*>("m_pLabelAlarmPicture"), Qt::LeftButton);
    EXPECT_EQ(second->GetAlarmImageUrl(), "");
    EXPECT_EQ(second->GetShowTip(), "Please config the storage server");
}

TEST_F(AlarmPicDisplayFrameTest, ADoubleClickedLargePictureFillsTheAreaUntilTheNextOne)
{
    QSignalSpy doubled(&m_grid, &CAlarmPicDisplayFrame::SignalPictureDoubleClicked);
    Show(4);
    QLabel* secondLabel = Picture("m_pFrameAlarmPicture_2")->findChild<QLabel*>("m_pLabelAlarmPicture");
    QTest::mouseDClick(secondLabel, Qt::LeftButton);
    EXPECT_EQ(doubled.count(), 1);
    EXPECT_EQ(Span("m_pFrameAlarmPicture_2"), QRect(0, 0, 900, 300));
    EXPECT_TRUE(Frame("m_pFrameAlarmPicture")->isHidden());
    EXPECT_TRUE(Frame("m_pFrameSubPic")->isHidden());
    Show(4);
    EXPECT_EQ(Span("m_pFrameAlarmPicture_2"), QRect(0, 0, 900, 300)) << "a new alarm keeps the full frame";

    QTest::mouseDClick(secondLabel, Qt::LeftButton);
    EXPECT_EQ(Span("m_pFrameAlarmPicture"), QRect(0, 0, 300, 300));
    EXPECT_EQ(Span("m_pFrameSubPic"), QRect(600, 0, 300, 300));

    QTest::mouseDClick(secondLabel, Qt::LeftButton);
    m_grid.ExitFullScreen();
    EXPECT_EQ(Span("m_pFrameAlarmPicture_2"), QRect(0, 0, 900, 300)) << "nothing moves before the next layout";
    m_grid.resize(600, 300);
    EXPECT_EQ(Span("m_pFrameAlarmPicture_2"), QRect(200, 0, 200, 300));
}

}  // namespace alarm_pic_display_frame_test
