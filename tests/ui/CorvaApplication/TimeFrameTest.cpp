#include "ui/CorvaApplication/TimeFrame.h"

#include <QDateTime>
#include <QEnterEvent>
#include <QRegularExpression>

#include "LoggedInUsersTest.h"
#include "ui/CorvaApplication/UserInfoFrame.h"

namespace corvane::test {
namespace time_frame_test {

// Short enough that a test waiting for a refresh barely waits.
constexpr int kRefreshMs = 5;

// The title bar's two frames: the user's name and the clock. Both refresh
// often on the test's clock, which moves only when the test says so.
class TimeFrameTest : public LoggedInUsersTest
{
protected:
    void SetUp() override
    {
        LoggedInUsersTest::SetUp();
        m_pTitleBar = std::make_unique<QWidget>();
        m_pTitleBar->setGeometry(50, 0, 400, 32);
        m_pUserFrame = NewFrame(CTimeFrame::ShowUserName);
        m_pUserFrame->setGeometry(0, 0, 141, 32);
        m_pClockFrame = NewFrame(CTimeFrame::ShowClock);
        m_pClockFrame->setGeometry(200, 0, 141, 32);
        m_pTitleBar->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pTitleBar.get()));
    }

    CTimeFrame* NewFrame(int showMode)
    {
        auto* frame = new CTimeFrame(m_pTitleBar.get());
        frame->m_nShowMode = showMode;
        frame->SetRefreshInterval(kRefreshMs);
        frame->SetClock([this] { return m_dtNow; });
        return frame;
    }

    // A refresh within the same second changes nothing, so a change shows from the next one on.
    void NextSecond() { m_dtNow = m_dtNow.addSecs(1); }

    void TearDown() override
    {
        m_pTitleBar.reset();
        LoggedInUsersTest::TearDown();
    }

    static QString Shown(const CTimeFrame* frame) { return frame->findChild<QLabel*>("m_pTmrLbl")->text(); }
    static CUserInfoFrame* Popup(const CTimeFrame* frame) { return frame->findChild<CUserInfoFrame*>(); }

    // Waits for the frame's own refresh to show the text.
    static bool Shows(const CTimeFrame* frame, const QString& text)
    {
        return QTest::qWaitFor([&] { return Shown(frame) == text; }, 2500);
    }

    static void Enter(CTimeFrame* frame)
    {
        QEnterEvent enter(QPointF(5, 5), frame->mapToGlobal(QPoint(5, 5)), frame->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(frame, &enter);
    }
    static void Leave(CTimeFrame* frame)
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(frame, &leave);
    }

    QDateTime m_dtNow = QDateTime(QDate(2024, 3, 1), QTime(8, 15, 30));
    std::unique_ptr<QWidget> m_pTitleBar;
    CTimeFrame* m_pUserFrame = nullptr;
    CTimeFrame* m_pClockFrame = nullptr;
};

TEST_F(TimeFrameTest, StaysEmptyUntilALoginAndThenShowsNameAndClock)
{
    for (CTimeFrame* frame : {m_pUserFrame, m_pClockFrame})
        QMetaObject::invokeMethod(frame, "OnProcessState");
    EXPECT_EQ(Shown(m_pUserFrame), "");
    EXPECT_EQ(Shown(m_pClockFrame), "");

    ASSERT_TRUE(Login("guard"));
    NextSecond();
    EXPECT_TRUE(Shows(m_pUserFrame, "guard"));
    EXPECT_TRUE(Shows(m_pClockFrame, "08:15:31")) << Shown(m_pClockFrame).toStdString();
}

TEST_F(TimeFrameTest, WithoutAClockOfItsOwnTheFrameShowsTheCurrentTime)
{
    ASSERT_TRUE(Login("guard"));
    auto* frame = new CTimeFrame(m_pTitleBar.get());
    frame->SetRefreshInterval(kRefreshMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Shown(frame).isEmpty(); }, 2500));
    const QString clock = Shown(frame);
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(clock).hasMatch()) << clock.toStdString();
    const QTime shown = QTime::fromString(clock, "hh:mm:ss");
    EXPECT_LE(std::abs(shown.secsTo(QTime::currentTime())), 2) << clock.toStdString();
}

TEST_F(TimeFrameTest, FollowsASwitchToAnotherUser)
{
    ASSERT_TRUE(Login("guard"));
    NextSecond();
    ASSERT_TRUE(Shows(m_pUserFrame, "guard"));
    ASSERT_TRUE(Login("admin"));
    NextSecond();
    EXPECT_TRUE(Shows(m_pUserFrame, "admin"));

    Enter(m_pUserFrame);
    EXPECT_EQ(Popup(m_pUserFrame)->findChild<QLabel*>("m_pLblName")->text(), "admin");
    EXPECT_EQ(Popup(m_pUserFrame)->findChild<QLabel*>("m_pLblType")->text(), "Administrator");
}

TEST_F(TimeFrameTest, SetShowTextHoldsUntilTheNextTick)
{
    ASSERT_TRUE(Login("guard"));
    NextSecond();
    ASSERT_TRUE(Shows(m_pUserFrame, "guard"));
    m_pUserFrame->SetShowText("Shift change");
    EXPECT_EQ(Shown(m_pUserFrame), "Shift change");
    QMetaObject::invokeMethod(m_pUserFrame, "OnProcessState");
    EXPECT_EQ(Shown(m_pUserFrame), "Shift change") << "a tick within the same second";
    NextSecond();
    EXPECT_TRUE(Shows(m_pUserFrame, "guard"));
}

TEST_F(TimeFrameTest, HoveringOverTheUserNameShowsItsInformationCentredBelow)
{
    ASSERT_TRUE(Login("admin"));
    Enter(m_pClockFrame);
    EXPECT_FALSE(Popup(m_pClockFrame)->isVisible()) << "the clock has no pop-up";

    Enter(m_pUserFrame);
    CUserInfoFrame* popup = Popup(m_pUserFrame);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->windowType(), Qt::ToolTip);
    const int width = m_pUserFrame->width();
    const int height = m_pUserFrame->height();
    EXPECT_EQ(popup->pos(),
              m_pUserFrame->mapToGlobal(QPoint((width - 1) / 2 - popup->width() / 2, (height - 1) / 2 + height / 2)));
    EXPECT_EQ(popup->findChild<QLabel*>("m_pLblName")->text(), "admin");

    Leave(m_pUserFrame);
    EXPECT_FALSE(popup->isVisible());
}

}  // namespace time_frame_test
}  // namespace corvane::test
