#include "CorvaGUIToolkit/ElideLabel.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QWidget>

namespace elide_label_test {

using CorvaGUIToolkit::CElideLabel;

TEST(ElideLabelTest, ATextWiderThanTheLabelIsElidedAndShownWholeAsTooltip)
{
    struct Case
    {
        const char* what;
        QString text;
        bool elided;
    };
    const Case cases[] = {
        {"fits", "Gate", false},
        {"too wide", QString(200, 'W'), true},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CElideLabel label;
        label.resize(120, 20);
        label.SetFullText(c.text);

        EXPECT_EQ(label.GetFullText(), c.text);
        EXPECT_EQ(label.text() != c.text, c.elided);
        EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.contentsRect().width());
        EXPECT_EQ(label.toolTip(), c.elided ? c.text : QString());
    }
}

// A layout may give the label less room than its text, and more again later.
TEST(ElideLabelTest, ResizingElidesAgainFromTheWholeText)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* label = new CElideLabel;
    layout->addWidget(label);
    const QString text = "Service Road_Campus Intelligent Recorder";
    label->SetFullText(text);
    window.resize(80, 30);
    window.show();
    EXPECT_NE(label->text(), text);

    window.resize(label->fontMetrics().horizontalAdvance(text) + 60, 30);
    window.layout()->activate();
    EXPECT_EQ(label->text(), text);
    EXPECT_TRUE(label->toolTip().isEmpty());
}

// A header between buttons, as the forms promote it with their own size
// policy: however long the name, the row and its window keep their widths.
TEST(ElideLabelTest, ALongTextNeitherGrowsTheSizeHintsNorTheWindow)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* label = new CElideLabel;
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(label);
    layout->addWidget(new QWidget);
    label->SetFullText("Gate");
    window.resize(300, 30);
    window.show();
    layout->activate();
    const QSize hint = label->sizeHint();
    const QSize least = label->minimumSizeHint();
    const int windowLeast = window.minimumSizeHint().width();

    const QString text = "Camera 01_" + QString(40, 'W') + " Event Configuration";
    label->SetFullText(text);
    layout->activate();

    EXPECT_EQ(label->sizeHint(), hint);
    EXPECT_EQ(label->minimumSizeHint(), least);
    EXPECT_EQ(window.minimumSizeHint().width(), windowLeast);
    EXPECT_EQ(window.width(), 300);
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
    EXPECT_EQ(label->toolTip(), text);
}

}  // namespace elide_label_test
