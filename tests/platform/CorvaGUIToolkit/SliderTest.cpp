#include "CorvaGUIToolkit/Slider.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>

namespace slider_test {

using CorvaGUIToolkit::CSlider;

// Presses the handle, drags it to the far end and returns the value reached.
int DragToEnd(CSlider& slider)
{
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.subControls = QStyle::SC_SliderHandle;
    const QPoint handle =
        slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider).center();
    const QPoint end(slider.width() - 1, handle.y());
    QMouseEvent press(QEvent::MouseButtonPress, handle, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&slider, &press);
    QMouseEvent move(QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&slider, &move);
    return slider.value();
}

struct TipCase
{
    const char* name;
    bool tipOn;
};

class SliderTipTest : public ::testing::TestWithParam<TipCase>
{
};

TEST_P(SliderTipTest, ShowsTheValueWhileDraggedOnlyWhenAsked)
{
    CSlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 50);
    slider.resize(200, 24);
    slider.show();
    slider.SetToolTipVisible(GetParam().tipOn);
    QToolTip::hideText();

    const int reached = DragToEnd(slider);

    EXPECT_EQ(reached, 50);
    if (GetParam().tipOn) {
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), "50");
    } else {
        EXPECT_TRUE(QToolTip::text().isEmpty()) << "a slider without the tip shows none";
    }
    QToolTip::hideText();
}

INSTANTIATE_TEST_SUITE_P(Slider, SliderTipTest, ::testing::Values(TipCase{"TipOn", true}, TipCase{"TipOff", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SliderTest, ATipTurnedOffFollowsNoMoreDrags)
{
    CSlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 10);
    slider.resize(200, 24);
    slider.show();
    slider.SetToolTipVisible(true);
    DragToEnd(slider);
    ASSERT_EQ(QToolTip::text(), "10");
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(199, 12), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&slider, &release);

    slider.SetToolTipVisible(false);
    slider.setMaximum(20);
    DragToEnd(slider);

    EXPECT_FALSE(slider.IsToolTipVisible());
    EXPECT_EQ(slider.value(), 20);
    EXPECT_NE(QToolTip::text(), "20");
}

TEST(SliderTest, TheSettledValueIsToldOnReleaseAndOnAStepButNotWhileDragging)
{
    CSlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 10);
    slider.setPageStep(2);
    slider.resize(200, 24);
    slider.show();
    QSignalSpy settled(&slider, &CSlider::SignalValueChangedReleased);

    DragToEnd(slider);
    EXPECT_TRUE(settled.isEmpty()) << "nothing while the handle is held";
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(199, 12), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&slider, &release);
    ASSERT_EQ(settled.size(), 1);
    EXPECT_EQ(settled.takeFirst().at(0).toInt(), 10);

    slider.triggerAction(QAbstractSlider::SliderPageStepSub);
    ASSERT_EQ(settled.size(), 1);
    EXPECT_EQ(settled.takeFirst().at(0).toInt(), 8) << "the value the step moves to";
    slider.setValue(3);
    EXPECT_TRUE(settled.isEmpty()) << "a value set by the program is not the operator's";
}

}  // namespace slider_test
