#include "ui/SystemOption/SystemOptionWidget/SysOptImage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "Dataloom/PublicClientController.h"
#include "SystemOption/SystemOptionTest.h"
#include "logical/System/SystemConfig.h"
#include "support/Screenshot.h"
#include "ui/Public/ClientObjects.h"

namespace corvane::test {

using Result = Corvane::CBaseSysOpt::SavedResult;

TEST_F(SystemOptionWidgetTest, ImagePageNamesTheOverlaysItChangedAndKeepsThePerformanceInRange)
{
    const struct
    {
        const char* name;
        int storedPerformance;
        bool storedHardDecode;
        std::vector<const char*> toggled;
        bool changed;
        QString changedItems;
        bool reconnect;
        bool performanceChanged;
    } cases[] = {
        {"nothing touched", 1, false, {}, false, QString(), false, false},
        {"frame extraction",
         1,
         false,
         {"m_pChkFrameExtraction"},
         true,
         QStringLiteral("PlayBack with Frame Extraction has changed,"),
         true,
         false},
        {"rule and transaction, in the page's order",
         1,
         false,
         {"m_pChkRule", "m_pChkATMOSD"},
         true,
         QStringLiteral("Display Transaction Information Display Intelligence Rule has changed,"),
         true,
         false},
        {"a stored level no item has", 3, false, {}, true, QString(), false, true},
        {"hardware decoding stored on where it is not offered", 1, true, {}, true, QString(), true, false},
    };
    for (const auto& c : cases) {
        SystemConfig().SetPlayPerfor(static_cast<ISystemConfig::PlayPerformance>(c.storedPerformance));
        SystemConfig().SetEnableHardDecode(c.storedHardDecode);
        ASSERT_TRUE(SystemConfig().Save());
        CSystemOptionWidget dialog(nullptr, SystemOptionType::Image);
        EXPECT_FALSE(Field<QCheckBox>(dialog, "m_pChkHardDecodeEnable")->isVisibleTo(&dialog)) << c.name;
        if (c.storedPerformance == 3) {
            EXPECT_EQ(Field<QComboBox>(dialog, "m_pCmbPlayPerformance")->currentText(), "Shortest Delay") << c.name;
        }
        for (const char* box : c.toggled)
            Field<QCheckBox>(dialog, box)->click();
        Corvane::CBaseSysOpt* page = dialog.CurrentPage();
        EXPECT_EQ(page->IsChanged(), c.changed) << c.name;
        if (!c.changed && c.toggled.empty())
            Screenshot(QStringLiteral("SystemOptionImage"), &dialog);
        QSignalSpy scale(Corvane::PublicController(), &CPublicClientController::SignalPlayWindowScaleType);
        Result result;
        EXPECT_TRUE(page->Save(result)) << c.name;
        EXPECT_EQ(result.iResult, 1) << c.name;
        EXPECT_EQ(result.strChangedItems, c.changedItems) << c.name;
        EXPECT_EQ(result.bReconnectNeeded, c.reconnect) << c.name;
        EXPECT_EQ(result.bPlayPerformanceChanged, c.performanceChanged) << c.name;
        ASSERT_EQ(scale.count(), 1) << c.name << ": the play windows take the scale, changed or not";
        EXPECT_EQ(scale.front().front().toInt(), SystemConfig().GetDisplayScale()) << c.name;
        EXPECT_LE(SystemConfig().GetPlayPerfor(), 2) << c.name;
        EXPECT_FALSE(SystemConfig().IsEnableHardDecode()) << c.name;
        EXPECT_FALSE(page->IsChanged()) << c.name << ": saved";
    }
}

}  // namespace corvane::test
