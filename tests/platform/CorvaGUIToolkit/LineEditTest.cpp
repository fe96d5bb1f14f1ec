#include "CorvaGUIToolkit/LineEdit.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace line_edit_test {

using CorvaGUIToolkit::CLineEdit;

TEST(LineEditTest, HandsTheTextAlongWhenEditingEnds)
{
    CLineEdit edit;
    edit.show();
    QSignalSpy finished(&edit, &CLineEdit::SignalEditingFinished);

    QTest::keyClicks(&edit, "42");
    EXPECT_EQ(finished.count(), 0) << "typing alone ends nothing";
    QTest::keyClick(&edit, Qt::Key_Return);

    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toString(), "42");
}

// A read-only path field opens its chooser on a click: the click itself must
// be told, not only an edit.
TEST(LineEditTest, ALeftClickTellsTheCursorPositionEvenWhenReadOnly)
{
    struct Case
    {
        const char* what;
        bool readOnly;
        Qt::MouseButton button;
        int told;
    };
    const Case cases[] = {
        {"left click on an editable field", false, Qt::LeftButton, 1},
        {"left click on a read-only field", true, Qt::LeftButton, 1},
        {"right click", true, Qt::RightButton, 0},
    };
    for (const Case& c : cases) {
        CLineEdit edit;
        edit.setText("/data/pictures");
        edit.setReadOnly(c.readOnly);
        edit.resize(300, 24);
        edit.show();
        QSignalSpy clicked(&edit, &CLineEdit::SignalCursorPosition);
        // Left of every character: the cursor goes to the start.
        QTest::mouseClick(&edit, c.button, Qt::NoModifier, QPoint(1, 12));
        ASSERT_EQ(clicked.count(), c.told) << c.what;
        if (c.told) {
            EXPECT_EQ(clicked.at(0).at(0).toInt(), edit.cursorPosition()) << c.what;
        }
    }
}

}  // namespace line_edit_test
