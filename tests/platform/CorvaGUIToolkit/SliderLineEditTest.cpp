// The slider and its number field stay one value inside one range, whichever
// the operator moves.
#include "CorvaGUIToolkit/SliderLineEdit.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

namespace slider_line_edit_test {

using CorvaGUIToolkit::CSliderLineEdit;

struct Parts
{
    QSlider* slider;
    QLineEdit* edit;
};

Parts PartsOf(CSliderLineEdit& widget)
{
    return {widget.findChild<QSlider*>("SliderLineEditSlider"), widget.findChild<QLineEdit*>("SliderLineEditEdit")};
}

TEST(SliderLineEditTest, ANumberTypedIsTakenWithinTheRange)
{
    struct Case
    {
        const char* typed;
        int value;
    };
    const Case cases[] = {{"90", 90}, {"100", 100}, {"8", 80}, {"80", 80}, {"", 85}};
    for (const Case& c : cases) {
        CSliderLineEdit widget;
        widget.SetRange(80, 100);
        widget.SetValue(85);
        const Parts parts = PartsOf(widget);
        ASSERT_NE(parts.edit, nullptr);
        widget.show();
        parts.edit->clear();
        QTest::keyClicks(parts.edit, c.typed);
        QTest::keyClick(parts.edit, Qt::Key_Return);
        parts.edit->clearFocus();
        EXPECT_EQ(widget.GetValue(), c.value) << c.typed;
        EXPECT_EQ(parts.slider->value(), c.value) << c.typed;
        EXPECT_EQ(parts.edit->text(), QString::number(c.value)) << c.typed;
    }
}

TEST(SliderLineEditTest, MovingTheSliderWritesTheFieldAndTellsTheValue)
{
    CSliderLineEdit widget;
    widget.SetRange(100, 80);  // the wrong way round
    const Parts parts = PartsOf(widget);
    ASSERT_NE(parts.slider, nullptr);
    EXPECT_EQ(parts.slider->minimum(), 80);
    EXPECT_EQ(parts.slider->maximum(), 100);
    EXPECT_EQ(parts.edit->text(), "80") << "the value is kept inside the new range";
    QSignalSpy changed(&widget, &CSliderLineEdit::SignalValueChanged);
    parts.slider->setValue(93);
    EXPECT_EQ(parts.edit->text(), "93");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 93);
    widget.SetValue(1000);
    EXPECT_EQ(widget.GetValue(), 100);
    EXPECT_EQ(parts.edit->text(), "100");
}

}  // namespace slider_line_edit_test
