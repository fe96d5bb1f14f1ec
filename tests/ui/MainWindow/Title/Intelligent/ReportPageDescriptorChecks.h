#pragma once

// Checks every page descriptor of the intelligent reports and picture
// searches passes: the page host's calls around a built view.

#include <gtest/gtest.h>

#include <QWidget>

#include "ui/MainWindow/IAbstractWidget.h"

namespace corvane::test {

// The host's other calls leave the view as it is and never hold up a close.
inline void ExpectHostCallsKeepTheView(corvane::IAbstractWidget& descriptor, const QWidget* view,
                                       const QString& workInfo = QString())
{
    EXPECT_TRUE(descriptor.ShowView());
    descriptor.HideView();
    descriptor.UpdateAfterSwitchUser();
    descriptor.StopWorking();
    descriptor.Close();
    EXPECT_FALSE(descriptor.IsWorking());
    EXPECT_EQ(descriptor.GetWorkInfomation(), workInfo);
    EXPECT_EQ(descriptor.GetOperatorView(), view);
}

}  // namespace corvane::test
