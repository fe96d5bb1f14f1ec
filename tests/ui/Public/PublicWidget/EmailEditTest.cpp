#include "ui/Public/PublicWidget/EmailEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace email_edit_test {

using Corvane::CEmailEdit;

TEST(EmailEditTest, ASemicolonCannotBeTyped)
{
    const struct
    {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"a;b@x.com", "ab@x.com"},
        {";;;", ""},
        {"a,b@x.com", "a,b@x.com"},
        {"first.last@x.com", "first.last@x.com"},
    };
    for (const auto& c : cases) {
        CEmailEdit edit;
        QTest::keyClicks(&edit, c.typed);
        EXPECT_EQ(edit.text(), c.shown) << c.typed;
    }
}

TEST(EmailEditTest, PastedTextKeepsItsSemicolons)
{
    CEmailEdit edit;
    QTest::keyClicks(&edit, "to:");
    QApplication::clipboard()->setText("a@x.com;b@x.com");
    edit.paste();
    EXPECT_EQ(edit.text(), "to:a@x.com;b@x.com");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "to:a@x.com;b@x.co") << "other keys work as in any line edit";
}

}  // namespace email_edit_test
