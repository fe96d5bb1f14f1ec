#include "ui/SystemOption/SystemOptionWidget/SysOptToolbarSettings.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include "CorvaGUIToolkit/ToolIconView.h"
#include "SystemOption/SystemOptionTest.h"
#include "libFoundry/Singleton.h"
#include "logical/System/SystemManager.h"
#include "logical/System/ToolbarConfig.h"
#include "support/Screenshot.h"

namespace corvane::test {

namespace {

using CorvaGUIToolkit::CToolIconView;
using Page = Corvane::CSysOptToolbarSettings;

CToolbarConfig& Toolbar()
{
    return *Foundry::CSingleton<CSystemManager>::Instance()->GetToolbarConfig();
}

QImage IconOf(const QListWidgetItem& item)
{
    return item.icon().pixmap(48, 48).toImage();
}

}  // namespace

TEST_F(SystemOptionWidgetTest, ToolbarClicksShowOrHideAButtonAndOnlyAChangedLayoutCounts)
{
    CSystemOptionWidget dialog(nullptr, SystemOptionType::Toolbar);
    auto* preview = Field<CToolIconView>(dialog, "m_pListWidgetPreview");
    ASSERT_EQ(preview->count(), 8);
    ASSERT_EQ(Field<CToolIconView>(dialog, "m_pListWidgetPlayback")->count(), 4);
    QListWidgetItem* record = preview->item(2);
    ASSERT_EQ(record->text(), "Record");
    ASSERT_TRUE(record->data(CToolIconView::kToolShownRole).toBool());
    Screenshot(QStringLiteral("SystemOptionToolbar"), &dialog);
    const struct
    {
        const char* name;
        bool shown;
        bool changed;
    } clicks[] = {{"hidden", false, true}, {"shown again", true, false}};
    for (const auto& click : clicks) {
        emit preview->itemClicked(record);
        EXPECT_EQ(record->data(CToolIconView::kToolShownRole).toBool(), click.shown) << click.name;
        EXPECT_EQ(IconOf(*record), QPixmap(Page::GetIconPath(2, click.shown)).toImage()) << click.name;
        EXPECT_EQ(dialog.CurrentPage()->IsChanged(), click.changed) << click.name;
    }
}

TEST_F(SystemOptionWidgetTest, ToolbarStoresTheDraggedOrderAndKeepsAPositionsOwnTypeForAStrangeOne)
{
    ToolbarStruct stored;
    stored.iButtonID[5] = 12;  // no button has it
    Toolbar().SetToolbarStruct(stored);
    ASSERT_TRUE(Toolbar().Save());
    CSystemOptionWidget dialog(nullptr, SystemOptionType::Toolbar);
    auto* preview = Field<CToolIconView>(dialog, "m_pListWidgetPreview");
    EXPECT_TRUE(preview->item(5)->text().isEmpty());
    EXPECT_TRUE(preview->item(5)->icon().isNull());
    // A drop of "PTZ Control" before "Snapshot", as the view makes it.
    preview->insertItem(1, preview->takeItem(3));
    EXPECT_TRUE(dialog.CurrentPage()->IsChanged());
    SaveShownPage(dialog);
    const ToolbarStruct& saved = Toolbar().GetToolbarStruct();
    EXPECT_EQ(std::vector<int>(saved.iButtonID, saved.iButtonID + 8), (std::vector<int>{0, 3, 1, 2, 4, 5, 6, 7}))
        << "the strange type leaves position 5 its own";
    EXPECT_TRUE(saved.bVisible[2]) << "the shown flag moves with its button";
    EXPECT_FALSE(saved.bVisible[1]);
    EXPECT_FALSE(dialog.CurrentPage()->IsChanged());
}

TEST_F(SystemOptionWidgetTest, ToolbarEditsLeftUnsavedAreGoneWhenThePageIsShownAgain)
{
    CSystemOptionWidget dialog(nullptr, SystemOptionType::Toolbar);
    auto* preview = Field<CToolIconView>(dialog, "m_pListWidgetPreview");
    emit preview->itemClicked(preview->item(0));
    auto* list = Field<QListWidget>(dialog, "m_pListWidget");
    const int toolbarRow = list->currentRow();
    ASSERT_TRUE(preview->item(0)->data(CToolIconView::kToolShownRole).toBool());
    dialog.OnClickSytemOption(0);
    dialog.OnClickSytemOption(toolbarRow);
    EXPECT_FALSE(preview->item(0)->data(CToolIconView::kToolShownRole).toBool());
    EXPECT_FALSE(dialog.CurrentPage()->IsChanged());
}

}  // namespace corvane::test
