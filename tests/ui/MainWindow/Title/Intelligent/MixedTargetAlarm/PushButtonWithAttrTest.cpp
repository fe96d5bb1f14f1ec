// The attribute button's own state and its look never drift apart, and each
// click reports the record with the state after it.
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/PushButtonWithAttr.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace push_button_with_attr_test {

using Corvane::CPushButtonWithAttr;
using Attr = CPushButtonWithAttr::AttrStruct;

Attr Reported(const QSignalSpy& spy, int index)
{
    return spy.at(index).at(0).value<Attr>();
}

TEST(PushButtonWithAttrTest, EachClickReportsTheRecordWithTheNewState)
{
    struct Case
    {
        const char* what;
        bool startSelected;
    };
    const Case cases[] = {{"starting unselected", false}, {"starting selected", true}};
    for (const Case& c : cases) {
        CPushButtonWithAttr button;
        button.setCheckable(true);
        button.SetAttribute(Attr{2, 1, 0x4000, c.startSelected});
        EXPECT_EQ(button.isChecked(), c.startSelected) << c.what;
        button.show();
        QSignalSpy clicked(&button, &CPushButtonWithAttr::SignalClicked);
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::mouseClick(&button, Qt::LeftButton);
        ASSERT_EQ(clicked.count(), 2) << c.what;
        EXPECT_EQ(Reported(clicked, 0).bSelected, !c.startSelected) << c.what;
        EXPECT_EQ(Reported(clicked, 1).bSelected, c.startSelected) << c.what;
        EXPECT_EQ(Reported(clicked, 0).iTargetType, 2) << c.what;
        EXPECT_EQ(Reported(clicked, 0).iWordIndex, 1) << c.what;
        EXPECT_EQ(Reported(clicked, 0).dwAttrBit, 0x4000u) << c.what;
        EXPECT_EQ(button.isChecked(), c.startSelected) << c.what;
    }
}

// A receiver refusing a selection sets the button back; the next click selects again.
TEST(PushButtonWithAttrTest, ARefusedSelectionLooksUnselectedAndTheNextClickSelects)
{
    CPushButtonWithAttr button;
    button.setCheckable(true);
    button.show();
    QSignalSpy clicked(&button, &CPushButtonWithAttr::SignalClicked);
    QObject::connect(&button, &CPushButtonWithAttr::SignalClicked, &button, [&button](Attr attr) {
        if (attr.bSelected)
            button.SetSelectStatus(false);
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_FALSE(button.isChecked());
    EXPECT_EQ(clicked.count(), 1) << "setting the state back reports nothing";
    QObject::disconnect(&button, &CPushButtonWithAttr::SignalClicked, &button, nullptr);
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_TRUE(Reported(clicked, 1).bSelected);
    EXPECT_TRUE(button.isChecked());
}

TEST(PushButtonWithAttrTest, AButtonWithoutARecordReportsZeros)
{
    CPushButtonWithAttr button;
    button.setCheckable(true);
    QSignalSpy clicked(&button, &CPushButtonWithAttr::SignalClicked);
    button.click();
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(Reported(clicked, 0).iTargetType, 0);
    EXPECT_EQ(Reported(clicked, 0).iWordIndex, 0);
    EXPECT_EQ(Reported(clicked, 0).dwAttrBit, 0u);
    EXPECT_TRUE(Reported(clicked, 0).bSelected);
}

}  // namespace push_button_with_attr_test
