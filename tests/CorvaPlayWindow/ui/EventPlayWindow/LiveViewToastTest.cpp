#include "CorvaPlayWindow/ui/EventPlayWindow/LiveViewToast.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "Dataloom/InformationMgr.h"
#include "support/ShownNotices.h"

namespace live_view_toast_test {

const QString kFailure = QStringLiteral(
    "Loading Bay Gate_Headquarters Recorder Get stream failed, begin reconnect. The camera is offline or disabled.");
// The bands the window's own bars keep at its top and foot.
constexpr int kTopBand = 20;
constexpr int kBottomBand = 30;

class LiveViewToastTest : public ::testing::Test
{
protected:
    void SetUp() override { m_window.show(); }
    void TearDown() override
    {
        CLiveViewToast::SetCloseInterval(CLiveViewToast::kDefaultCloseIntervalMs);
        Dataloom::CInformationMgr().CloseAllNotices();
    }

    QWidget m_window;
};

// From a full-screen window down to one of a 64-window grid: the notice stays
// inside the window between its bars and, where the window is tall enough,
// below the state text on its centre line; whole where it fits, else on one
// cut line with the whole text as tool tip.
TEST_F(LiveViewToastTest, ANoticeStaysInsideItsWindowBetweenTheBars)
{
    struct Case
    {
        const char* what;
        QSize window;
        QString text;
        bool whole;
    };
    const Case cases[] = {
        {"a short text in a large window", {800, 600}, "Save successful.", true},
        {"a failure in a large window", {800, 600}, kFailure, true},
        {"a failure wrapped in a window of a 4-grid", {400, 300}, kFailure, true},
        {"a failure cut in a window of a 9-grid", {300, 200}, kFailure, false},
        {"a failure cut in a tiny window", {150, 90}, kFailure, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_window.resize(c.window);
        CLiveViewToast::Show(c.text, &m_window);
        const CLiveViewToast* toast = CLiveViewToast::Of(&m_window);
        ASSERT_NE(toast, nullptr);
        EXPECT_TRUE(toast->isVisible());
        EXPECT_EQ(toast->GetText(), c.text);
        const QRect shown = toast->geometry();
        EXPECT_TRUE(m_window.rect().contains(shown)) << shown.x() << "," << shown.y() << " " << shown.width();
        EXPECT_GE(shown.top(), qMin(kTopBand, c.window.height() / 4));
        EXPECT_LE(shown.bottom(), c.window.height() - qMin(kBottomBand, c.window.height() / 4));
        if (c.whole) {
            EXPECT_GT(shown.top(), c.window.height() / 2 + toast->fontMetrics().height() / 2) << "below the state";
        }
        EXPECT_EQ(toast->text() == c.text, c.whole);
        EXPECT_EQ(toast->toolTip(), c.whole ? QString() : c.text);
        EXPECT_GE(shown.height(), toast->heightForWidth(shown.width())) << "no wrapped line is cut off";
    }
    EXPECT_EQ(m_window.findChildren<CLiveViewToast*>().size(), 1) << "one notice per window";
}

TEST_F(LiveViewToastTest, ANoticeFollowsItsWindowsSize)
{
    m_window.resize(800, 600);
    CLiveViewToast::Show(kFailure, &m_window);
    m_window.resize(300, 200);
    const CLiveViewToast* toast = CLiveViewToast::Of(&m_window);
    EXPECT_TRUE(m_window.rect().contains(toast->geometry()));
    EXPECT_EQ(toast->geometry().center().x(), m_window.rect().center().x());
}

TEST_F(LiveViewToastTest, ANoticeClosesAfterItsIntervalAndANewerTextTakesItsPlace)
{
    EXPECT_EQ(CLiveViewToast::CloseInterval(), CLiveViewToast::kDefaultCloseIntervalMs);
    EXPECT_GE(CLiveViewToast::kDefaultCloseIntervalMs, 2000) << "long enough to be read";
    EXPECT_LE(CLiveViewToast::kDefaultCloseIntervalMs, 8000) << "a few seconds";
    m_window.resize(400, 300);
    CLiveViewToast::Show("Reconnecting.", &m_window);
    CLiveViewToast::SetCloseInterval(0);
    CLiveViewToast::Show("GateReconnect successful.", &m_window);
    const CLiveViewToast* toast = CLiveViewToast::Of(&m_window);
    EXPECT_EQ(toast->GetText(), "GateReconnect successful.");
    EXPECT_TRUE(toast->isVisible());

    QApplication::processEvents();
    EXPECT_FALSE(toast->isVisible());

    CLiveViewToast::Show("Save successful.", &m_window);
    EXPECT_TRUE(toast->isVisible()) << "the same notice shows again";
    QApplication::processEvents();
    EXPECT_FALSE(toast->isVisible());
}

TEST_F(LiveViewToastTest, WithoutAWindowTheNoticeGoesToTheScreensCorner)
{
    CLiveViewToast::Show("The disk free space is not enough for recording.", nullptr);
    EXPECT_EQ(corvane::test::ShownNotices(), QStringList{"The disk free space is not enough for recording."});
}

}  // namespace live_view_toast_test
