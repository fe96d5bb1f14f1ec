#include "ui/AlarmEvent/AlarmPictureWnd.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>

#include "logical/PublicInterface/AlarmPictureRect.h"

namespace alarm_picture_wnd_test {

const corvane::AlarmPictureRect kWhole{0.0f, 0.0f, 1.0f, 1.0f};

// A picture whose left half is red and right half blue, as PNG bytes (exact
// colours, unlike JPEG).
inline QByteArray TwoHalves(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter(&image).fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline const unsigned char* Bytes(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

class AlarmPictureWndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window.resize(200, 160);
        m_window.show();
    }

    QSize ShownPixmapSize() const { return m_window.findChild<QLabel*>()->pixmap(Qt::ReturnByValue).size(); }

    QByteArray Stored() const
    {
        unsigned int length = 0;
        const unsigned char* bytes = m_window.GetPicBuffer(length);
        return bytes ? QByteArray(reinterpret_cast<const char*>(bytes), int(length)) : QByteArray();
    }

    CAlarmPictureWnd m_window;
};

TEST_F(AlarmPictureWndTest, TheScalingModeSetsTheShownSize)
{
    struct Case
    {
        const char* what;
        bool origin;
        bool window;
        QSize shown;
    };
    const Case cases[] = {
        {"aspect kept, as large as fits", true, false, QSize(200, 100)},
        {"the window's size", false, true, QSize(200, 160)},
        {"never larger than the picture", false, false, QSize(100, 50)},
    };
    const QByteArray picture = TwoHalves(QSize(100, 50));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_window.SetPictureScaleOrigin(c.origin);
        m_window.SetPictureSizeScaleWindow(c.window);
        ASSERT_TRUE(m_window.ShowPictureByBuffer(Bytes(picture), unsigned(picture.size()), kWhole));
        EXPECT_EQ(ShownPixmapSize(), c.shown);
    }
}

TEST_F(AlarmPictureWndTest, TheScalingRulesOnA400By300Label)
{
    const struct
    {
        const char* name;
        QSize picture;
        bool origin;
        bool window;
        QSize shown;
    } cases[] = {
        {"large, default: each side shrunk", {1920, 1080}, false, false, {400, 300}},
        {"large, aspect kept", {1920, 1080}, true, false, {400, 225}},
        {"large, to the window", {1920, 1080}, false, true, {400, 300}},
        {"small, default: not enlarged", {200, 100}, false, false, {200, 100}},
        {"small, aspect kept", {200, 100}, true, false, {400, 200}},
    };
    m_window.resize(400, 300);
    for (const auto& c : cases) {
        m_window.SetPictureScaleOrigin(c.origin);
        m_window.SetPictureSizeScaleWindow(c.window);
        const QByteArray picture = TwoHalves(c.picture);
        ASSERT_TRUE(m_window.ShowPictureByBuffer(Bytes(picture), unsigned(picture.size()), kWhole)) << c.name;
        EXPECT_EQ(ShownPixmapSize(), c.shown) << c.name;
    }
}

TEST_F(AlarmPictureWndTest, ACutRectangleNeverLeavesThePicture)
{
    const struct
    {
        const char* name;
        corvane::AlarmPictureRect rect;
        QSize shown;
    } cases[] = {
        {"the right half", {0.5f, 0.0f, 0.5f, 1.0f}, {500, 500}},
        {"all zero: the whole picture", {0.0f, 0.0f, 0.0f, 0.0f}, {1000, 500}},
        {"beyond the right edge: cut at it", {0.75f, 0.0f, 0.5f, 1.0f}, {250, 500}},
        {"wholly outside: the whole picture", {2.0f, 2.0f, 1.0f, 1.0f}, {1000, 500}},
        {"negative: from the edge", {-1.0f, -1.0f, 1.5f, 1.5f}, {1000, 500}},
    };
    const QByteArray picture = TwoHalves(QSize(1000, 500));
    for (const auto& c : cases) {
        ASSERT_TRUE(m_window.ShowPictureByBuffer(Bytes(picture), unsigned(picture.size()), c.rect)) << c.name;
        EXPECT_EQ(m_window.GetShownImage().size(), c.shown) << c.name;
    }
}

TEST_F(AlarmPictureWndTest, SelectionRenamesTheWindowForTheStyleSheet)
{
    EXPECT_EQ(m_window.objectName(), "m_pAlarmPictureWndNonSelectd");
    m_window.SetWindowSelected(true);
    EXPECT_EQ(m_window.objectName(), "m_pAlarmPictureWndSelectd");
    m_window.SetWindowSelected(false);
    EXPECT_EQ(m_window.objectName(), "m_pAlarmPictureWndNonSelectd");
    EXPECT_EQ(m_window.GetShowTip(), "Please config the storage server");
}

TEST_F(AlarmPictureWndTest, APictureFollowsTheWindowsSize)
{
    m_window.SetPictureScaleOrigin(true);
    const QByteArray picture = TwoHalves(QSize(100, 50));
    ASSERT_TRUE(m_window.ShowPictureByBuffer(Bytes(picture), unsigned(picture.size()), kWhole));
    m_window.resize(80, 120);
    EXPECT_EQ(ShownPixmapSize(), QSize(80, 40));
}

TEST_F(AlarmPictureWndTest, ARectangleCutsItsPartOutAndTheStoredJpegIsWhatShows)
{
    const QByteArray picture = TwoHalves(QSize(200, 100));
    ASSERT_TRUE(m_window.ShowPictureByBuffer(Bytes(picture), unsigned(picture.size()), {0.5f, 0.0f, 0.5f, 1.0f}));

    EXPECT_EQ(m_window.GetShownImage().size(), QSize(100, 100));
    const QImage stored = QImage::fromData(Stored(), "JPG");
    ASSERT_EQ(stored.size(), QSize(100, 100));
    const QColor centre = stored.pixelColor(50, 50);
    EXPECT_GT(centre.blue(), 200);
    EXPECT_LT(centre.red(), 60);
}

TEST_F(AlarmPictureWndTest, BytesThatDoNotDecodeLeaveTheWindowAsItWas)
{
    const QByteArray picture = TwoHalves(QSize(100, 50));
    ASSERT_TRUE(m_window.ShowPictureByBuffer(Bytes(picture), unsigned(picture.size()), kWhole));
    const QByteArray before = Stored();
    const QByteArray broken("\xFF\xD8 broken");
    EXPECT_FALSE(m_window.ShowPictureByBuffer(Bytes(broken), unsigned(broken.size()), kWhole));
    EXPECT_FALSE(m_window.ShowPictureByBuffer(nullptr, 10, kWhole));
    EXPECT_EQ(m_window.GetShownImage().size(), QSize(100, 50));
    EXPECT_EQ(Stored(), before);
}

TEST_F(AlarmPictureWndTest, ATipDropsThePictureAndTheEmptyPictureIsStoredLikeAnyOther)
{
    const QByteArray picture = TwoHalves(QSize(100, 50));
    ASSERT_TRUE(m_window.ShowPictureByBuffer(Bytes(picture), unsigned(picture.size()), kWhole));
    m_window.SetShowTip("No picture");
    EXPECT_TRUE(m_window.GetShownImage().isNull());
    EXPECT_TRUE(Stored().isEmpty());
    EXPECT_EQ(m_window.GetShowTip(), "No picture");

    m_window.SetEmpityPicture();
    const QImage empty(":/Corvane/Icon/Images/Public/Icon/EmptyPicture.png");
    ASSERT_FALSE(empty.isNull());
    EXPECT_EQ(QImage::fromData(Stored(), "JPG").size(), empty.size());
    EXPECT_EQ(m_window.GetShowTip(), "");
}

TEST_F(AlarmPictureWndTest, TheAddIconIsMadeOnlyWhenAskedFor)
{
    EXPECT_FALSE(m_window.IsAddIconShown());
    m_window.SetAddIconShowTopLeft(false);
    EXPECT_EQ(m_window.findChildren<QLabel*>().size(), 1);
    m_window.SetAddIconShowTopLeft(true);
    EXPECT_TRUE(m_window.IsAddIconShown());
    const auto labels = m_window.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[1]->geometry(), QRect(0, 0, 16, 16));
    EXPECT_TRUE(labels[1]->styleSheet().contains("Add.png"));
    m_window.SetAddIconShowTopLeft(false);
    EXPECT_FALSE(m_window.IsAddIconShown());
}

}  // namespace alarm_picture_wnd_test

#include <future>
#include <thread>
#include <QMetaObject>

#include "AlarmEvent/AlarmPictureDownloads.h"
#include "Dataloom/InformationMgr.h"
#include "SimulatedSite/Site.h"
#include "support/ShownNotices.h"
#include "ui/AlarmEvent/AlarmPictureController.h"

namespace alarm_picture_wnd_download_test {

using alarm_picture_wnd_test::TwoHalves;
constexpr int kServerLogin = 78;
constexpr char kGetPicture[] = "NVX_GetPicture_V30";

// A picture window over a storage server logged in under kServerLogin that
// keeps the 200 x 100 two-halves picture as "kept".
class AlarmPictureWndDownloadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site().Reset();
        simsite::DeviceInfo server;
        server.guid = "SS-WND";
        server.loginID = kServerLogin;
        ASSERT_TRUE(Site().AddDevice(server));
        m_picture = TwoHalves(QSize(200, 100));
        Site().StorePicture("kept", std::vector<std::uint8_t>(m_picture.begin(), m_picture.end()));
        m_window = std::make_unique<CAlarmPictureWnd>();
        m_window->resize(400, 300);
        m_window->show();
    }
    void TearDown() override
    {
        if (m_window)
            corvane::test::WaitForPicture(*m_window);
        m_window.reset();
        Dataloom::CInformationMgr().CloseAllNotices();
        Site().Reset();
    }
    static simsite::CSite& Site() { return *simsite::CSite::Instance(); }
    static std::size_t Fetches() { return Site().GetCalls(kGetPicture).size(); }
    void Download(const std::string& url)
    {
        m_window->SetAlarmParameter(kServerLogin, url, 0xFFFFFFFFu);
        corvane::test::WaitForPicture(*m_window);
    }
    QByteArray Kept() const
    {
        unsigned int length = 0;
        const unsigned char* bytes = m_window->GetPicBuffer(length);
        return bytes ? QByteArray(reinterpret_cast<const char*>(bytes), int(length)) : QByteArray();
    }

    corvane::test::CRunningLoops m_loops;
    QByteArray m_picture;
    std::unique_ptr<CAlarmPictureWnd> m_window;
};

TEST_F(AlarmPictureWndDownloadTest, ADownloadedPictureIsCutForShowButKeptAsDownloaded)
{
    m_window->SetPictureRectToCut({0.5f, 0.0f, 0.5f, 1.0f});
    Download("kept");
    EXPECT_EQ(m_window->GetShownImage().size(), QSize(100, 100)) << "the right half";
    EXPECT_EQ(m_window->GetShownImage().pixelColor(50, 50), QColor(Qt::blue));
    EXPECT_EQ(Kept(), m_picture) << "the bytes as the server gave them";
    EXPECT_EQ(m_window->m_iLoginID, kServerLogin);

    const std::size_t fetched = Fetches();
    m_window->SetAlarmParameter(-1, "kept", 5);
    corvane::test::WaitForPicture(*m_window);
    EXPECT_EQ(Fetches(), fetched) << "the same URL again downloads nothing";
    EXPECT_EQ(m_window->m_iLoginID, kServerLogin);
}

TEST_F(AlarmPictureWndDownloadTest, AFailedDownloadEmptiesTheWindowAndTheSameUrlTriesAgain)
{
    Download("missing");
    EXPECT_TRUE(m_window->GetShownImage().isNull());
    EXPECT_EQ(m_window->GetAlarmImageUrl(), "");
    EXPECT_EQ(m_window->m_iLoginID, kServerLogin);
    EXPECT_TRUE(Kept().isEmpty());
    const QStringList notices = corvane::test::ShownNotices();
    EXPECT_TRUE(!notices.isEmpty() && notices.back().startsWith("Download alarm images failed."))
        << notices.join('|').toStdString();

    const std::size_t fetched = Fetches();
    Download("missing");
    EXPECT_EQ(Fetches(), fetched + 1);
}

TEST_F(AlarmPictureWndDownloadTest, AnAnswerForAnotherUrlIsIgnored)
{
    Download("kept");
    const QByteArray before = Kept();
    for (const char* slot : {"OnAlarmImageDownloadFailed"})
        ASSERT_TRUE(QMetaObject::invokeMethod(m_window.get(), slot, Q_ARG(QByteArray, QByteArray("earlier")),
                                              Q_ARG(QString, QString("gone"))));
    ASSERT_TRUE(
        QMetaObject::invokeMethod(m_window.get(), "OnAlarmImageDownloadSucceed", Q_ARG(QByteArray, QByteArray())));
    EXPECT_EQ(Kept(), before);
    EXPECT_FALSE(m_window->GetShownImage().isNull());
    EXPECT_EQ(m_window->GetAlarmImageUrl(), "kept");
}

// The server holds the picture until the test lets it go: the window goes
// meanwhile, at once, and nothing of the download reaches it afterwards.
TEST_F(AlarmPictureWndDownloadTest, DestroyingTheWindowMidDownloadWaitsForNothing)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    Site().SetCallDelay([released](const std::string& function) {
        if (function == kGetPicture)
            released.wait();
    });
    m_window->SetAlarmParameter(kServerLogin, "kept", 0xFFFFFFFFu);
    ASSERT_TRUE(m_window->IsDownloading());
    m_window->SetAlarmParameter(kServerLogin, "kept-2", 0xFFFFFFFFu);
    EXPECT_EQ(m_window->GetAlarmImageUrl(), "kept-2") << "a new run does not wait for the old one";
    m_window.reset();
    release.set_value();
    corvane::test::WaitForLoop(*corvane::test::CRunningLoops::Notify());
    QCoreApplication::processEvents();
    Site().SetCallDelay(nullptr);
}

TEST(AlarmPictureControllerTest, OnlyPictureAndEndNoticesBecomeSignals)
{
    Corvane::CAlarmPictureController controller(nullptr);
    QSignalSpy succeeded(&controller, &Corvane::CAlarmPictureController::SignalAlarmImageDownloadSucceed);
    QSignalSpy failed(&controller, &Corvane::CAlarmPictureController::SignalAlarmImageDownloadFailed);
    QSignalSpy finished(&controller, &Corvane::CAlarmPictureController::SignalAlarmImageDownloadFinished);
    using State = corvane::CAlarmImageDownloaderObserver::State;
    // As the notify loop calls it: from another thread.
    std::thread notify([&controller] {
        for (const int state : {0, 7, -1, 1, 2, 3})
            controller.UpdateAlarmImageDownloaderState({State(state), 4, 5, "u"});
    });
    notify.join();
    EXPECT_EQ(succeeded.count(), 0) << "queued to the GUI thread's loop";
    QCoreApplication::processEvents();
    ASSERT_EQ(succeeded.count(), 1);
    EXPECT_EQ(succeeded.at(0).at(0).toByteArray(), QByteArray("u"));
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0).at(0).toByteArray(), QByteArray("u"));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toString(), QString());
    const Corvane::CAlarmImageDownloadEvent event;
    EXPECT_EQ(event.SwitchState(State(9)), 0);
    EXPECT_EQ(event.SwitchState(State(2)), 2);
}

}  // namespace alarm_picture_wnd_download_test
