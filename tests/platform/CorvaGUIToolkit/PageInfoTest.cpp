#include "CorvaGUIToolkit/PageInfo.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>

namespace {

using CorvaGUIToolkit::CPageInfo;

// An empty list hides its page controls; the next pages to show bring them back.
TEST(PageInfoTest, HiddenPagesComeBackWithTheNextPages)
{
    CPageInfo bar;
    bar.show();
    auto* text = bar.findChild<QLabel*>("m_pText");
    auto* next = bar.findChild<QToolButton*>("m_pNext");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(next, nullptr);
    bar.HideAllPage();
    EXPECT_FALSE(text->isVisible());
    EXPECT_FALSE(next->isVisible());
    bar.SetPageInfo(0);
    EXPECT_FALSE(text->isVisible()) << "no pages: still hidden";
    bar.SetPageInfo(3);
    bar.ShowSelectedPage(2);
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->text(), "2/3");
    QSignalSpy asked(&bar, &CPageInfo::SignalShowPage);
    next->click();
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.first().first().toUInt(), 3u);
}

}  // namespace
