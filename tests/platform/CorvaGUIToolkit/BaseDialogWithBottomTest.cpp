// A dialog that only shows things keeps its bottom bar out of the way: each
// button alone, or the whole bar.
#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

#include <gtest/gtest.h>

#include <QPushButton>

namespace base_dialog_with_bottom_test {

using CorvaGUIToolkit::CBaseDialogWithBottom;

TEST(BaseDialogWithBottomTest, ButtonsAndTheBarHideOnRequest)
{
    struct Case
    {
        const char* what;
        bool confirm;
        bool cancel;
        bool hideBottom;
    };
    const Case cases[] = {
        {"both buttons", true, true, false},
        {"cancel only", false, true, false},
        {"OK only", true, false, false},
        {"no bottom bar", true, true, true},
    };
    for (const Case& c : cases) {
        CBaseDialogWithBottom dialog;
        dialog.SetConfirmBtnVisible(c.confirm);
        dialog.SetCancelBtnVisible(c.cancel);
        if (c.hideBottom)
            dialog.HideBottom();
        dialog.show();
        auto* bar = dialog.findChild<QWidget*>("CBaseDialogBottomBar");
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->isVisible(), !c.hideBottom) << c.what;
        EXPECT_EQ(dialog.GetConfirmBtn()->isVisible(), c.confirm && !c.hideBottom) << c.what;
        EXPECT_EQ(dialog.GetCancelBtn()->isVisible(), c.cancel && !c.hideBottom) << c.what;
        EXPECT_TRUE(dialog.GetCloseBtn() != nullptr);
    }
}

}  // namespace base_dialog_with_bottom_test
