#include "ui/Public/PublicWidget/ListWidget.h"

#include <gtest/gtest.h>

namespace list_widget_test {

// Style sheets select the list by its own class name.
TEST(ListWidgetTest, IsAListWidgetWithAClassNameOfItsOwn)
{
    CListWidget list;
    EXPECT_STREQ(list.metaObject()->className(), "CListWidget");
    EXPECT_TRUE(list.inherits("QListWidget"));
}

}  // namespace list_widget_test
