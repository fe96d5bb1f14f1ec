// The export progress window: what the bar shows for what the work reports,
// and that Cancel tells the work's owner.
#include "CorvaGUIToolkit/Progress.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

namespace progress_test {

using CorvaGUIToolkit::CProgress;

TEST(ProgressTest, TheBarShowsThePercentReportedWithinItsBounds)
{
    struct Case
    {
        float reported;
        int shown;
    };
    const Case cases[] = {
        {0.0f, 0},   {42.4f, 42}, {42.6f, 43},   {100.0f, 100},
        {250.0f, 100}, {-3.0f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    CProgress progress;
    const auto* bar = progress.findChild<QProgressBar*>("ProgressBar");
    const auto* percent = progress.findChild<QLabel*>("ProgressPercent");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(percent, nullptr);
    for (const Case& c : cases) {
        progress.OnProgressChanged(c.reported);
        EXPECT_EQ(bar->value(), c.shown) << c.reported;
        EXPECT_EQ(percent->text(), QStringLiteral("%1%").arg(c.shown)) << c.reported;
    }
}

// Whoever waits on the window's exec() goes on once the work reports done.
TEST(ProgressTest, TheWindowEndsAcceptedWhenTheWorkIsDone)
{
    CProgress progress;
    progress.show();
    progress.OnProgressChanged(99.4f);
    EXPECT_TRUE(progress.isVisible()) << "not done yet";
    progress.OnProgressChanged(100.0f);
    EXPECT_FALSE(progress.isVisible());
    EXPECT_EQ(progress.result(), QDialog::Accepted);
}

TEST(ProgressTest, CancelTellsTheOwnerAndClosesTheWindow)
{
    CProgress progress;
    EXPECT_TRUE(progress.isModal());
    progress.show();
    QSignalSpy cancelled(&progress, &CProgress::SignalCancel);
    auto* cancel = progress.findChild<QPushButton*>("ProgressCancelBtn");
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_FALSE(progress.isVisible());
    EXPECT_EQ(progress.result(), QDialog::Rejected);
}

}  // namespace progress_test
