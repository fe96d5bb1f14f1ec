#include "ui/EventManagement/AlarmLinkSwitchButton.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLayout>
#include <QSignalSpy>

#include "LinkTableCells.h"
#include "ui/EventManagement/EventManagementImages.h"

namespace corvane::test {
namespace alarm_link_switch_button_test {

// The texts left and right of the switch, as the user reads them ("" when
// hidden), taken in the order the switch's row lays them out.
QStringList ShownLabels(const ACC::CAlarmLinkSwitchButton& button)
{
    const QLayout* row = button.layout()->itemAt(0)->layout();
    QStringList shown;
    for (int i = 0; i < row->count(); ++i) {
        if (const auto* label = qobject_cast<const QLabel*>(row->itemAt(i)->widget()))
            shown << (label->isVisible() ? label->text() : QString());
    }
    return shown;
}

class AlarmLinkSwitchButtonTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitEventManagementImages(); }
};

TEST_F(AlarmLinkSwitchButtonTest, StartsOffWithBothLabelsAndNoRow)
{
    ACC::CAlarmLinkSwitchButton button(nullptr, true);
    button.show();
    EXPECT_EQ(button.objectName(), "CAlarmLinkSwitchButton");
    EXPECT_FALSE(button.GetOnorOff());
    EXPECT_EQ(button.GetIndex(), -1);
    EXPECT_EQ(ShownLabels(button), QStringList({"Not Link", "Link"}));
    button.SetIndex(4);
    EXPECT_EQ(button.GetIndex(), 4);
}

TEST_F(AlarmLinkSwitchButtonTest, WithoutLabelsShowsTheSwitchAlone)
{
    ACC::CAlarmLinkSwitchButton button(nullptr, false);
    button.show();
    EXPECT_EQ(ShownLabels(button), QStringList({"", ""}));
    EXPECT_EQ(button.findChild<CorvaGUIToolkit::CSwitchButton*>()->size(), QSize(30, 17));
}

TEST_F(AlarmLinkSwitchButtonTest, KeepsANameTheFormGaveIt)
{
    QWidget form;
    auto* button = new ACC::CAlarmLinkSwitchButton(&form);
    button->setObjectName("m_pHostBeetBtn");
    EXPECT_EQ(button->objectName(), "m_pHostBeetBtn");
}

TEST_F(AlarmLinkSwitchButtonTest, AClickTurnsItOverAndIsReportedWhileSettingItIsNot)
{
    ACC::CAlarmLinkSwitchButton button;
    button.show();
    QSignalSpy clicks(&button, &ACC::CAlarmLinkSwitchButton::SignalClicked);
    button.SetInitOnorOff(true);
    EXPECT_TRUE(button.GetOnorOff());
    EXPECT_EQ(clicks.count(), 0);
    ClickSwitch(button);
    EXPECT_FALSE(button.GetOnorOff());
    ClickSwitch(button);
    EXPECT_TRUE(button.GetOnorOff());
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(AlarmLinkSwitchButtonTest, LabelTextsTakeExactlyTwoTexts)
{
    const struct
    {
        const char* what;
        QStringList texts;
        bool showLeft;
        bool showRight;
        QStringList shown;
    } cases[] = {
        {"one text changes nothing", {"Open"}, false, false, {"Not Link", "Link"}},
        {"three texts change nothing", {"a", "b", "c"}, false, false, {"Not Link", "Link"}},
        {"two texts, right hidden", {"Open", ""}, true, false, {"Open", ""}},
        {"two texts, left hidden", {"Off", "On"}, false, true, {"", "On"}},
        {"two texts, both shown", {"Status", ""}, true, true, {"Status", ""}},
    };
    for (const auto& c : cases) {
        ACC::CAlarmLinkSwitchButton button;
        button.show();
        button.SetLabelText(c.texts, c.showLeft, c.showRight);
        EXPECT_EQ(ShownLabels(button), c.shown) << c.what;
    }
}

TEST_F(AlarmLinkSwitchButtonTest, ShowsAPictureForEachState)
{
    ACC::CAlarmLinkSwitchButton button(nullptr, false);
    button.show();
    auto* toolkitSwitch = button.findChild<CorvaGUIToolkit::CSwitchButton*>();
    const QImage off = toolkitSwitch->grab().toImage();
    button.SetInitOnorOff(true);
    const QImage on = toolkitSwitch->grab().toImage();
    EXPECT_NE(off, on);
    EXPECT_NE(off.pixel(15, 8), qRgba(0, 0, 0, 0)) << "the off picture is drawn";
}

}  // namespace alarm_link_switch_button_test
}  // namespace corvane::test
