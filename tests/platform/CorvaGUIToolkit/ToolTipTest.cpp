#include "CorvaGUIToolkit/ToolTip.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>

#include "support/ShownTip.h"

namespace tool_tip_test {

using corvane::test::GlobalRect;
using corvane::test::ShownTip;

const QString kRule =
    "Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character "
    "for your password with at least two kinds of them contained.";

// A window of the given width with one field, at its left or its right edge.
struct FieldWindow
{
    FieldWindow(int width, bool fieldAtRight)
    {
        window.setGeometry(100, 100, width, 120);
        auto* layout = new QHBoxLayout(&window);
        field = new QLineEdit(&window);
        field->setFixedWidth(std::min(width / 2, 150));
        layout->addStretch(fieldAtRight ? 1 : 0);
        layout->addWidget(field);
        layout->addStretch(fieldAtRight ? 0 : 1);
        window.show();
    }

    QWidget window;
    QLineEdit* field = nullptr;
};

class ToolTipTest : public ::testing::Test
{
protected:
    void TearDown() override { QToolTip::hideText(); }
};

TEST_F(ToolTipTest, ALongTipStandsUnderItsFieldInReadableLines)
{
    FieldWindow shown(600, false);
    CorvaGUIToolkit::CToolTip::ShowUnder(*shown.field, kRule);

    const QLabel* tip = ShownTip();
    ASSERT_NE(tip, nullptr);
    const QRect field = GlobalRect(*shown.field);
    EXPECT_GE(tip->frameGeometry().top(), field.bottom()) << "the field stays in sight";
    EXPECT_EQ(tip->frameGeometry().left(), field.left());

    const QFontMetrics metrics(tip->font());
    const QStringList lines = QToolTip::text().split('\n');
    EXPECT_GT(lines.size(), 2);
    EXPECT_EQ(lines.join(' '), kRule);
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), 50 * metrics.averageCharWidth()) << line.toStdString();
    EXPECT_LE(tip->width(), 1024) << "fits the smallest screen the client runs on";
}

TEST_F(ToolTipTest, ATipStaysInsideItsWindow)
{
    struct Case
    {
        const char* what;
        int width;
        bool fieldAtRight;
    };
    const Case cases[] = {
        {"narrow window", 200, false},
        {"field at the right edge", 400, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FieldWindow shown(c.width, c.fieldAtRight);
        CorvaGUIToolkit::CToolTip::ShowUnder(*shown.field, kRule);

        const QLabel* tip = ShownTip();
        ASSERT_NE(tip, nullptr);
        const QRect tipRect = tip->geometry();
        const QRect window = shown.window.frameGeometry();
        const QRect field = GlobalRect(*shown.field);
        EXPECT_GE(tipRect.left(), window.left());
        EXPECT_LE(tipRect.right(), window.right());
        EXPECT_LE(tipRect.left(), field.left());
        EXPECT_GE(tipRect.top(), field.bottom());
    }
}

TEST_F(ToolTipTest, AShortTipIsOneLine)
{
    FieldWindow shown(600, false);
    CorvaGUIToolkit::CToolTip::ShowUnder(*shown.field, "Password cannot be empty.");
    EXPECT_EQ(QToolTip::text(), "Password cannot be empty.");
}

}  // namespace tool_tip_test
