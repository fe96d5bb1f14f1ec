// The tampering, defocus and scene-change pages of the shared event form as
// their event pages find them: members with kinds, captions and sizes, and
// the focus running through each page in its order.
#include <gtest/gtest.h>

#include <vector>

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QSlider>
#include <QStringList>

#include "ui/EventManagement/EventManagementImages.h"
#include "ui_EventManagement.h"

namespace event_management_form_camera_events_test {

const int kInf = QWIDGETSIZE_MAX;

struct Member
{
    const char* name;
    const char* kind;
    const char* caption;  // nullptr: none to check
    QSize min;            // -1: not checked
    QSize max;
};

class EventManagementFormCameraEventsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitEventManagementImages(); }
    void SetUp() override { m_ui.setupUi(&m_frame); }

    QWidget* Find(const char* name) const { return m_frame.findChild<QWidget*>(QLatin1String(name)); }

    void ExpectMembers(const char* page, const std::vector<Member>& members) const
    {
        const QWidget* parent = Find(page);
        ASSERT_NE(parent, nullptr) << page;
        for (const Member& m : members) {
            const QWidget* widget = Find(m.name);
            ASSERT_NE(widget, nullptr) << m.name;
            EXPECT_TRUE(parent->isAncestorOf(widget)) << m.name << " on " << page;
            EXPECT_STREQ(widget->metaObject()->className(), m.kind) << m.name;
            if (m.caption) {
                QString caption;
                if (auto* button = qobject_cast<const QAbstractButton*>(widget))
                    caption = button->text();
                else if (auto* label = qobject_cast<const QLabel*>(widget))
                    caption = label->text();
                EXPECT_EQ(caption, QString::fromUtf8(m.caption)) << m.name;
            }
            const auto limit = [&](int actual, int expected, const char* what) {
                if (expected >= 0) {
                    EXPECT_EQ(actual, expected) << m.name << " " << what;
                }
            };
            limit(widget->minimumWidth(), m.min.width(), "minimum width");
            limit(widget->minimumHeight(), m.min.height(), "minimum height");
            limit(widget->maximumWidth(), m.max.width(), "maximum width");
            limit(widget->maximumHeight(), m.max.height(), "maximum height");
        }
    }

    // The named members in the order the focus chain reaches them from the first.
    QStringList FocusOrder(const QStringList& names) const
    {
        QStringList order;
        QWidget* start = Find(names.front().toLatin1().constData());
        QWidget* widget = start;
        do {
            if (names.contains(widget->objectName()) && !order.contains(widget->objectName()))
                order << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != start && order.size() < names.size());
        return order;
    }

    QFrame m_frame;
    Ui::CEventManagement m_ui;
};

TEST_F(EventManagementFormCameraEventsTest, EachPageHoldsItsMembersWithKindCaptionAndSize)
{
    const struct
    {
        const char* page;
        std::vector<Member> members;
    } pages[] = {
        {"pageCover",
         {{"m_pcheckBox_Cover", "CorvaGUIToolkit::CCheckBox", "Enable", {-1, -1}, {-1, -1}},
          {"m_pFrameContainer_Cover", "QFrame", nullptr, {-1, -1}, {-1, -1}},
          {"m_pcomboBox_CoverSchedule", "CorvaGUIToolkit::CComboBox", nullptr, {-1, -1}, {-1, -1}},
          {"m_pBtnTemplate_Cover", "CorvaGUIToolkit::CPushButton", "Templates Edit", {-1, -1}, {-1, -1}},
          {"m_pCmb_Tamper_TriggerCamera", "CGroupComboBox", nullptr, {-1, -1}, {-1, -1}},
          {"m_pPreviewWnd_Cover", "QFrame", nullptr, {352, 288}, {352, 288}},
          {"m_pSlider_Cover_Sensitivity", "CorvaGUIToolkit::CSlider", nullptr, {20, -1}, {-1, 174}},
          {"m_pLineEdit_Cover_Sensitivity", "CorvaGUIToolkit::CLineEdit", nullptr, {24, 24}, {24, 24}},
          {"m_pBtnWhole_Cover", "QToolButton", "", {20, 20}, {20, 20}},
          {"m_pBtnDeleteSelect_Cover", "QToolButton", "", {20, 20}, {20, 20}},
          {"m_pComboxTamperSound", "CorvaGUIToolkit::CComboBox", nullptr, {-1, -1}, {-1, -1}},
          {"m_pTableWidget_Cover_Alarmout", "CCheckTableWidget", nullptr, {-1, -1}, {-1, -1}},
          {"m_pTableWidget_Cover_Other", "CCheckTableWidgetEx", nullptr, {-1, -1}, {-1, -1}}}},
        {"pageDefocus",
         {{"m_pcheckBox_Defocus", "CorvaGUIToolkit::CCheckBox", "Enable", {-1, -1}, {-1, -1}},
          {"m_pFrameContainer_Defocus", "QFrame", nullptr, {-1, -1}, {-1, -1}},
          {"m_plabelDefoucsSen", "QLabel", "Sensitivity:", {130, 24}, {130, 24}},
          {"m_pSliderDefoucsSen", "CorvaGUIToolkit::CSlider", nullptr, {150, 24}, {150, 24}},
          {"m_pCmb_Defocus_TriggerCamera", "CGroupComboBox", nullptr, {-1, -1}, {-1, -1}},
          {"m_pComboxDefoucsSound", "CorvaGUIToolkit::CComboBox", nullptr, {-1, -1}, {-1, -1}},
          {"m_pTableWidgetDefocusAOut", "CCheckTableWidget", nullptr, {-1, -1}, {-1, -1}},
          {"m_pTableWidgetDefocusOther", "CCheckTableWidgetEx", nullptr, {-1, -1}, {-1, -1}}}},
        {"pageScene",
         {{"m_pcheckBox_Scene", "CorvaGUIToolkit::CCheckBox", "Enable", {-1, -1}, {-1, -1}},
          {"m_pFrameContainer_Scene", "QFrame", nullptr, {-1, -1}, {-1, -1}},
          {"m_plabelSceneSen", "QLabel", "Sensitivity:", {130, 24}, {130, 24}},
          {"m_pHSliderSceneSen", "CorvaGUIToolkit::CSlider", nullptr, {150, 24}, {150, 24}},
          {"m_plabelSceneSchedule", "QLabel", "Arm Schedule:", {130, 24}, {130, 24}},
          {"m_pcomboBox_SceneSchedule", "CorvaGUIToolkit::CComboBox", nullptr, {-1, -1}, {-1, -1}},
          {"m_pBtnTemplate_Scene", "CorvaGUIToolkit::CPushButton", "Templates Edit", {-1, -1}, {-1, -1}},
          {"m_pCmb_Scene_TriggerCamera", "CGroupComboBox", nullptr, {-1, -1}, {-1, -1}},
          {"m_pComboxSceneSound", "CorvaGUIToolkit::CComboBox", nullptr, {-1, -1}, {-1, -1}},
          {"m_pTableWidgetSceneAOut", "CCheckTableWidget", nullptr, {-1, -1}, {-1, -1}},
          {"m_pTableWidgetSceneRecord", "CCheckTableWidget", nullptr, {-1, -1}, {-1, -1}},
          {"m_pTableWidgetSceneOther", "CCheckTableWidgetEx", nullptr, {-1, -1}, {-1, -1}}}},
    };
    for (const auto& page : pages)
        ExpectMembers(page.page, page.members);
    EXPECT_EQ(m_ui.m_pSlider_Cover_Sensitivity->orientation(), Qt::Vertical);
    EXPECT_EQ(m_ui.m_pHSliderSceneSen->orientation(), Qt::Horizontal);
    EXPECT_EQ(m_ui.m_pSliderDefoucsSen->orientation(), Qt::Horizontal);
    EXPECT_EQ(m_ui.m_pBtnWhole_Cover->toolTip(), "All Area");
    EXPECT_EQ(m_ui.m_pBtnDeleteSelect_Cover->toolTip(), "Delete");
}

TEST_F(EventManagementFormCameraEventsTest, FocusRunsThroughEachPageInItsOrder)
{
    const QStringList chains[] = {
        {"m_pcheckBox_Cover", "m_pcomboBox_CoverSchedule", "m_pBtnTemplate_Cover", "m_pCmb_Tamper_TriggerCamera",
         "m_pComboxTamperSound", "m_pSlider_Cover_Sensitivity", "m_pLineEdit_Cover_Sensitivity", "m_pBtnWhole_Cover",
         "m_pBtnDeleteSelect_Cover", "m_pTableWidget_Cover_Alarmout", "m_pTableWidget_Cover_Other"},
        {"m_pcheckBox_Defocus", "m_pSliderDefoucsSen", "m_pCmb_Defocus_TriggerCamera", "m_pTableWidgetDefocusAOut",
         "m_pTableWidgetDefocusOther", "m_pComboxDefoucsSound"},
        {"m_pcheckBox_Scene", "m_pHSliderSceneSen", "m_pcomboBox_SceneSchedule", "m_pBtnTemplate_Scene",
         "m_pCmb_Scene_TriggerCamera", "m_pComboxSceneSound", "m_pTableWidgetSceneAOut", "m_pTableWidgetSceneRecord",
         "m_pTableWidgetSceneOther"},
    };
    for (const QStringList& chain : chains)
        EXPECT_EQ(FocusOrder(chain).join(", ").toStdString(), chain.join(", ").toStdString());
}

}  // namespace event_management_form_camera_events_test
