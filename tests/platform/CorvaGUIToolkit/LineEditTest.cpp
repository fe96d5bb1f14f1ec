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

}  // namespace line_edit_test
