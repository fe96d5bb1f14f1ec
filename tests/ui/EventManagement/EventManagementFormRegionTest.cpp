// The intrusion page and the region entrance, exiting, people gathering and
// object removal pages of the shared event form, as the pages find them
// right after the set-up: kinds, captions, size limits, where each control
// hangs, and their runs of the focus chain.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStackedWidget>

#include "ui/EventManagement/EventManagementImages.h"
#include "ui_EventManagement.h"

namespace event_management_form_region_test {

const int kInf = QWIDGETSIZE_MAX;

class EventManagementFormRegionTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitEventManagementImages(); }
    void SetUp() override { m_ui.setupUi(&m_frame); }
    QWidget* Find(const QString& name) const { return m_frame.findChild<QWidget*>(name); }

    QFrame m_frame;
    Ui::CEventManagement m_ui;
};

// {-1,-1} leaves a limit unchecked.
struct Member
{
    const char* name;
    const char* kind;
    const char* caption;  // nullptr: none to check
    QSize min;
    QSize max;
};

struct PageCase
{
    const char* page;
    int stack;
    // Of the page itself; every other member is a child of the frame container.
    const char* enable;
    const char* container;
    std::vector<Member> members;
};

const char kCheck[] = "CorvaGUIToolkit::CCheckBox";
const char kButton[] = "CorvaGUIToolkit::CPushButton";
const char kCombo[] = "CorvaGUIToolkit::CComboBox";
const char kEdit[] = "CorvaGUIToolkit::CLineEdit";
const char kSlider[] = "CorvaGUIToolkit::CSlider";

// The controls every page ends with: preview, tools and tables.
std::vector<Member> Tail(const QString& stem, const char* draw, const char* select, const char* deleteOne)
{
    const std::string s = stem.toStdString();
    static std::deque<std::string> names;  // keeps the texts the members point at
    auto keep = [](const std::string& text) {
        names.push_back(text);
        return names.back().c_str();
    };
    return {
        {keep("m_pPreviewWnd_" + s), "QFrame", nullptr, {352, 288}, {352, 288}},
        {draw, "QToolButton", "", {20, 20}, {20, 20}},
        {select, "QToolButton", "", {20, 20}, {20, 20}},
        {deleteOne, "QToolButton", "", {20, 20}, {20, 20}},
        {keep("m_pBtnDeleteAll_" + s), "QToolButton", "", {20, 20}, {20, 20}},
        {keep("m_pTableWidget_" + s + "_Alarmout"), "CCheckTableWidget", nullptr, {240, 0}, {240, kInf}},
        {keep("m_pTableWidget_" + s + "_Record"), "CCheckTableWidget", nullptr, {240, 0}, {240, kInf}},
        {keep("m_pTableWidget_" + s + "_Other"), "CCheckTableWidgetEx", nullptr, {240, 0}, {240, kInf}},
    };
}

std::vector<PageCase> Pages()
{
    std::vector<PageCase> pages{
        {"pageIntrusion",
         8,
         "m_pcheckBox_Intrusion",
         "m_pFrameContainer_Intrusion",
         {
             {"m_pcheckBox_Intrusion", kCheck, "Enable", {-1, 24}, {-1, -1}},
             {"m_pCheckBox_DualVCA_Instrusion", kCheck, "Enable Dual-VCA", {-1, 24}, {-1, 24}},
             {"m_pBtnLockPtz_region", kButton, "Lock", {-1, 24}, {150, 24}},
             {"m_labelIntrusionSche", "QLabel", "Arm Schedule:", {130, 24}, {-1, -1}},
             {"m_pcomboBox_IntrusionSchedule", kCombo, nullptr, {-1, 24}, {150, 24}},
             {"m_pBtnTemplate_Intrusion", kButton, "Templates Edit", {130, 24}, {130, 24}},
             {"label_41", "QLabel", "Camera Linkage:", {130, 24}, {-1, -1}},
             {"m_pCmb_Instruction_TriggerCamera", "CGroupComboBox", nullptr, {280, 24}, {280, 24}},
             {"m_plabelIntrusionReg", "QLabel", "Arm Regions", {130, 24}, {130, 24}},
             {"m_plabel_RegionID", "QLabel", "Region ID:", {130, 24}, {-1, -1}},
             {"m_pcomboBox_InRegionID", kCombo, nullptr, {-1, 24}, {150, kInf}},
             {"m_pBtnPTZ_Region", kButton, "PTZ", {-1, -1}, {kInf, kInf}},
             {"m_plabelIntrusionDur", "QLabel", "Duration:", {130, 24}, {130, kInf}},
             {"m_plineEditIntrusionDur", kEdit, nullptr, {-1, 24}, {150, 24}},
             {"label_2", "QLabel", "sec", {-1, -1}, {-1, -1}},
             {"m_plabelRPercent", "QLabel", "Rate:", {130, 24}, {-1, -1}},
             {"m_plineEditRPercent", kEdit, nullptr, {150, 24}, {kInf, kInf}},
             {"m_plabelRPcent", "QLabel", "%", {-1, -1}, {-1, -1}},
             {"m_pComboxIntrsionSound", kCombo, nullptr, {-1, -1}, {kInf, kInf}},
             {"label_24", "QLabel", "Sensitivity:", {100, 24}, {100, 24}},
             {"m_pSlider_Intrusion_Sensitivity", kSlider, nullptr, {20, -1}, {-1, 174}},
             {"m_pLineEdit_Intrusion_Sensitivity", kEdit, nullptr, {29, 24}, {29, 24}},
         }},
        {"pageEntrance",
         9,
         "m_pcheckBox_Entrance",
         "m_pFrameContainer_Entrance",
         {
             {"m_pcheckBox_Entrance", kCheck, "Enable", {130, 24}, {-1, -1}},
             {"m_pCheckBox_DualVCA_Entrance", kCheck, "Enable Dual-VCA", {-1, 24}, {-1, 24}},
             {"m_pBtnLockPtz_Entrance", kButton, "Lock", {-1, 24}, {kInf, kInf}},
             {"m_labelEntranceSche", "QLabel", "Arm Schedule:", {130, 24}, {-1, -1}},
             {"m_pcomboBox_EntranceSchedule", kCombo, nullptr, {150, 24}, {kInf, 24}},
             {"m_pBtnTemplate_Entrance", kButton, "Templates Edit", {130, -1}, {130, 24}},
             {"label_42", "QLabel", "Camera Linkage:", {130, 24}, {-1, -1}},
             {"m_pCmb_Entrance_TriggerCamera", "CGroupComboBox", nullptr, {290, 24}, {290, 24}},
             {"m_plabelEntranceReg", "QLabel", "Arm Regions", {130, 24}, {kInf, 24}},
             {"m_plabel_RegionID_Entrance", "QLabel", "Region ID:", {130, 24}, {-1, -1}},
             {"m_pcomboBox_EnRegionID", kCombo, nullptr, {150, 24}, {kInf, kInf}},
             {"m_pBtnPTZ_Entrance", kButton, "PTZ", {130, -1}, {130, 24}},
             {"m_pComboxEntranceSound", kCombo, nullptr, {-1, -1}, {kInf, kInf}},
             {"m_pLabel_Entrance_Sensitivity", "QLabel", "Sensitivity:", {100, 24}, {100, 24}},
             {"m_pSlider_Entrance_Sensitivity", kSlider, nullptr, {20, -1}, {-1, 174}},
             {"m_pLineEdit_Entrance_Sensitivity", kEdit, nullptr, {29, 24}, {29, 24}},
         }},
        {"pageExiting",
         10,
         "m_pcheckBox_Exiting",
         "m_pFrameContainer_Exiting",
         {
             {"m_pcheckBox_Exiting", kCheck, "Enable", {130, 24}, {-1, -1}},
             {"m_pCheckBox_DualVCA_Exiting", kCheck, "Enable Dual-VCA", {-1, 24}, {-1, 24}},
             {"m_pBtnLockPtz_Exiting", kButton, "Lock", {-1, 24}, {kInf, 24}},
             {"m_labelExitingSche", "QLabel", "Arm Schedule:", {130, 24}, {-1, -1}},
             {"m_pcomboBox_ExitingSchedule", kCombo, nullptr, {150, 24}, {kInf, 24}},
             {"m_pBtnTemplate_Exiting", kButton, "Templates Edit", {130, 24}, {130, 24}},
             {"label_43", "QLabel", "Camera Linkage:", {130, 24}, {-1, -1}},
             {"m_pCmb_ExitingTriggerCamera", "CGroupComboBox", nullptr, {290, 24}, {290, 24}},
             {"m_plabelExitingReg", "QLabel", "Arm Regions", {130, 24}, {kInf, 24}},
             {"m_plabel_RegionID_Exiting", "QLabel", "Region ID:", {130, 24}, {-1, -1}},
             {"m_pcomboBox_ExRegionID", kCombo, nullptr, {150, 24}, {kInf, kInf}},
             {"m_pBtnPTZ_Exiting", kButton, "PTZ", {130, 24}, {130, 24}},
             {"m_pComboxExitingSound", kCombo, nullptr, {-1, -1}, {kInf, kInf}},
             {"m_pLabel_Exiting_Sensitivity", "QLabel", "Sensitivity:", {100, 24}, {100, 24}},
             {"m_pSlider_Exiting_Sensitivity", kSlider, nullptr, {20, -1}, {-1, 174}},
             {"m_pLineEdit_Exiting_Sensitivity", kEdit, nullptr, {29, 24}, {29, 24}},
         }},
        {"pageGroup",
         13,
         "m_pcheckBox_Group",
         "m_pFrameContainer_Group",
         {
             {"m_pcheckBox_Group", kCheck, "Enable", {130, 24}, {-1, -1}},
             {"m_pCheckBox_DualVCA_Group", kCheck, "Enable Dual-VCA", {-1, 24}, {-1, kInf}},
             {"m_pBtnLockPtz_Group", kButton, "Lock", {-1, 24}, {kInf, kInf}},
             {"m_labelGroupSche", "QLabel", "Arm Schedule:", {130, 24}, {-1, -1}},
             {"m_pcomboBox_GroupSchedule", kCombo, nullptr, {150, 24}, {kInf, 24}},
             {"m_pBtnTemplate_Group", kButton, "Templates Edit", {130, 24}, {130, 24}},
             {"label_46", "QLabel", "Camera Linkage:", {130, 24}, {-1, -1}},
             {"m_pCmb_Group_TriggerCamera", "CGroupComboBox", nullptr, {280, 24}, {kInf, 24}},
             {"m_plabelGroupReg", "QLabel", "Arm Regions", {130, 24}, {kInf, 24}},
             {"m_plabel_RegionID_Group", "QLabel", "Region ID:", {130, 24}, {-1, -1}},
             {"m_pcomboBox_GrRegionID", kCombo, nullptr, {150, 24}, {kInf, kInf}},
             {"m_pBtnPTZ_Group", kButton, "PTZ", {130, -1}, {130, 24}},
             {"m_plabel_Duration_Group", "QLabel", "Rate:", {130, 24}, {-1, -1}},
             {"m_plineEditGroupDur", kEdit, nullptr, {150, 24}, {kInf, 24}},
             {"m_pComboxGroupSound", kCombo, nullptr, {-1, -1}, {kInf, kInf}},
         }},
        {"pageBaggage",
         15,
         "m_pcheckBox_Baggage",
         "m_pFrameContainer_Baggage",
         {
             {"m_pcheckBox_Baggage", kCheck, "Enable", {130, 24}, {-1, -1}},
             {"m_pCheckBox_DualVCA_Baggage", kCheck, "Enable Dual-VCA", {-1, 24}, {-1, 24}},
             {"m_pBtnLockPtz_Baggage", kButton, "Lock", {150, 24}, {150, 24}},
             {"m_labelBaggageSche", "QLabel", "Arm Schedule:", {130, 24}, {-1, -1}},
             {"m_pcomboBox_BaggageSchedule", kCombo, nullptr, {135, 24}, {150, 24}},
             {"m_pBtnTemplate_Baggage", kButton, "Templates Edit", {130, 24}, {130, 24}},
             {"label_48", "QLabel", "Camera Linkage:", {130, 24}, {-1, -1}},
             {"m_pCmb_BagageTriggerCamera", "CGroupComboBox", nullptr, {280, 24}, {280, 24}},
             {"m_plabelBaggageReg", "QLabel", "Arm Regions", {130, 24}, {kInf, 24}},
             {"m_plabel_RegionID_Baggage", "QLabel", "Region ID:", {130, 24}, {kInf, 24}},
             {"m_pcomboBox_BaRegionID", kCombo, nullptr, {135, 24}, {150, kInf}},
             {"m_pBtnPTZ_Baggage", kButton, "PTZ", {130, -1}, {130, 24}},
             {"m_pComboxBaggageSound", kCombo, nullptr, {-1, -1}, {kInf, kInf}},
             {"m_plabel_Duration_Baggage", "QLabel", "Duration:", {130, 24}, {-1, -1}},
             {"m_plineEditBaggageDur", kEdit, nullptr, {130, 24}, {130, kInf}},
             {"m_plabelDurationSec_Baggage", "QLabel", "sec", {30, 24}, {80, 24}},
             {"label_34", "QLabel", "Sensitivity:", {100, 24}, {100, 24}},
             {"m_pSlider_Baggage_Sensitivity", kSlider, nullptr, {20, -1}, {-1, 174}},
             {"m_pLineEdit_Baggage_Sensitivity", kEdit, nullptr, {29, 24}, {29, 24}},
         }},
    };
    const struct
    {
        const char* stem;
        const char* draw;
        const char* select;
        const char* deleteOne;
    } tails[] = {
        {"Intrusion", "m_pbtnDrawRegion", "m_pbtnSelectRegion", "m_pBtnDeleteOneRegion"},
        {"Entrance", "m_pbtnDrawEntrance", "m_pbtnSelectEntrance", "m_pBtnDeleteOneEntrance"},
        {"Exiting", "m_pbtnDrawExiting", "m_pbtnSelectExiting", "m_pBtnDeleteOneExiting"},
        {"Group", "m_pbtnDrawGroup", "m_pbtnSelectGroup", "m_pBtnDeleteOneGroup"},
        {"Baggage", "m_pbtnDrawBaggage", "m_pbtnSelectBaggage", "m_pBtnDeleteOneBaggage"},
    };
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const auto tail = Tail(tails[i].stem, tails[i].draw, tails[i].select, tails[i].deleteOne);
        pages[i].members.insert(pages[i].members.end(), tail.begin(), tail.end());
    }
    return pages;
}

QString Caption(const QWidget* widget)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    return QString();
}

void ExpectLimit(int actual, int expected, const char* what, const char* name)
{
    if (expected >= 0) {
        EXPECT_EQ(actual, expected) << name << " " << what;
    }
}

TEST_F(EventManagementFormRegionTest, EachPageHoldsItsMembersWithTheirKindsCaptionsSizesAndParents)
{
    for (const PageCase& p : Pages()) {
        SCOPED_TRACE(p.page);
        QWidget* page = Find(p.page);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(m_ui.m_pStackedWidgetCameraEvent->indexOf(page), p.stack);
        QWidget* container = Find(p.container);
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->parentWidget(), page);
        EXPECT_EQ(static_cast<QFrame*>(container)->frameShape(), QFrame::NoFrame);
        EXPECT_EQ(container->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        for (const Member& m : p.members) {
            QWidget* widget = Find(m.name);
            ASSERT_NE(widget, nullptr) << m.name;
            EXPECT_STREQ(widget->metaObject()->className(), m.kind) << m.name;
            if (m.caption) {
                EXPECT_EQ(Caption(widget), QString::fromUtf8(m.caption)) << m.name;
            }
            ExpectLimit(widget->minimumWidth(), m.min.width(), "minimum width", m.name);
            ExpectLimit(widget->minimumHeight(), m.min.height(), "minimum height", m.name);
            ExpectLimit(widget->maximumWidth(), m.max.width(), "maximum width", m.name);
            ExpectLimit(widget->maximumHeight(), m.max.height(), "maximum height", m.name);
            EXPECT_EQ(widget->parentWidget(), QString(m.name) == p.enable ? page : container) << m.name;
            EXPECT_TRUE(widget->isEnabled()) << m.name;
            EXPECT_FALSE(widget->isHidden()) << m.name;
        }
    }
}

TEST_F(EventManagementFormRegionTest, SlidersEditsAndToolButtonsHaveTheirSettings)
{
    for (QSlider* slider : m_frame.findChildren<QSlider*>()) {
        const QString name = slider->objectName();
        if (!name.contains("Intrusion") && !name.contains("Entrance") && !name.contains("Exiting") &&
            !name.contains("Baggage_"))
            continue;
        EXPECT_EQ(slider->orientation(), Qt::Vertical) << qPrintable(name);
        EXPECT_EQ(slider->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed) << qPrintable(name);
    }
    for (QLineEdit* edit : {static_cast<QLineEdit*>(m_ui.m_pLineEdit_Intrusion_Sensitivity),
                            static_cast<QLineEdit*>(m_ui.m_pLineEdit_Entrance_Sensitivity),
                            static_cast<QLineEdit*>(m_ui.m_pLineEdit_Baggage_Sensitivity)}) {
        EXPECT_EQ(edit->alignment(), Qt::AlignCenter) << qPrintable(edit->objectName());
        EXPECT_EQ(edit->validator(), nullptr) << qPrintable(edit->objectName());
    }
    const struct
    {
        QAbstractButton* button;
        const char* tip;
    } tools[] = {
        {m_ui.m_pbtnDrawRegion, "Draw Region"},      {m_ui.m_pbtnSelectRegion, "Click and Drag"},
        {m_ui.m_pBtnDeleteOneRegion, "Delete"},      {m_ui.m_pBtnDeleteAll_Intrusion, "Delete All"},
        {m_ui.m_pbtnDrawGroup, "Draw Region"},       {m_ui.m_pBtnDeleteAll_Baggage, "Delete All"},
        {m_ui.m_pbtnSelectExiting, "Click and Drag"}, {m_ui.m_pBtnDeleteOneEntrance, "Delete"},
    };
    for (const auto& t : tools) {
        EXPECT_EQ(t.button->toolTip(), QString::fromLatin1(t.tip)) << qPrintable(t.button->objectName());
        EXPECT_EQ(t.button->styleSheet(), "QToolButton{border:transparent;}");
        EXPECT_FALSE(t.button->icon().isNull()) << qPrintable(t.button->objectName());
    }
    // People gathering has no sensitivity controls; its rate edit takes the duration's name.
    for (const char* absent : {"m_pSlider_Group_Sensitivity", "m_pLineEdit_Group_Sensitivity",
                               "m_pLabel_Group_Sensitivity", "m_plabelDurationSec_Group",
                               "m_plabel_Duration_Entrance", "m_plineEditExitingDur"})
        EXPECT_EQ(Find(absent), nullptr) << absent;
}

TEST_F(EventManagementFormRegionTest, PreviewsKeepTheirSizeWhenShown)
{
    m_frame.resize(1155, 718);
    m_frame.show();
    for (QFrame* preview : {m_ui.m_pPreviewWnd_Intrusion, m_ui.m_pPreviewWnd_Entrance, m_ui.m_pPreviewWnd_Exiting,
                            m_ui.m_pPreviewWnd_Group, m_ui.m_pPreviewWnd_Baggage}) {
        m_ui.m_pStackedWidgetCameraEvent->setCurrentWidget(preview->parentWidget()->parentWidget());
        QApplication::processEvents();
        EXPECT_EQ(preview->size(), QSize(352, 288)) << qPrintable(preview->objectName());
        EXPECT_EQ(preview->lineWidth(), 0);
    }
}

// The focus-taking members from the widget on, in chain order.
QStringList FocusFrom(QWidget* start, int count)
{
    QStringList order;
    for (QWidget* widget = start; widget && order.size() < count; widget = widget->nextInFocusChain()) {
        if (widget->objectName().startsWith("m_p") && (widget->focusPolicy() & Qt::TabFocus) &&
            !order.contains(widget->objectName()))
            order << widget->objectName();
    }
    return order;
}

TEST_F(EventManagementFormRegionTest, FocusRunsThroughEachPageInItsOrder)
{
    const QStringList tools{"m_pbtnDraw%1", "m_pbtnSelect%1", "m_pBtnDeleteOne%1", "m_pBtnDeleteAll_%1",
                            "m_pTableWidget_%1_Alarmout", "m_pTableWidget_%1_Record", "m_pTableWidget_%1_Other"};
    auto run = [&tools](const QString& stem, QStringList head, const QString& next) {
        for (const QString& tool : tools)
            head << tool.arg(stem);
        head << next;
        return head;
    };
    const QStringList intrusion{"m_pcheckBox_Intrusion",
                                "m_pCheckBox_DualVCA_Instrusion",
                                "m_pBtnLockPtz_region",
                                "m_pcomboBox_IntrusionSchedule",
                                "m_pBtnTemplate_Intrusion",
                                "m_pCmb_Instruction_TriggerCamera",
                                "m_pcomboBox_InRegionID",
                                "m_pBtnPTZ_Region",
                                "m_plineEditIntrusionDur",
                                "m_plineEditRPercent",
                                "m_pComboxIntrsionSound",
                                "m_pSlider_Intrusion_Sensitivity",
                                "m_pLineEdit_Intrusion_Sensitivity",
                                "m_pbtnDrawRegion",
                                "m_pbtnSelectRegion",
                                "m_pBtnDeleteOneRegion",
                                "m_pBtnDeleteAll_Intrusion",
                                "m_pTableWidget_Intrusion_Alarmout",
                                "m_pTableWidget_Intrusion_Record",
                                "m_pTableWidget_Intrusion_Other",
                                "m_pcheckBox_Entrance"};
    auto twin = [&run](const QString& stem, const QString& link, const QString& region, const QString& next) {
        return run(stem,
                   {"m_pcheckBox_" + stem, "m_pCheckBox_DualVCA_" + stem, "m_pBtnLockPtz_" + stem,
                    "m_pcomboBox_" + stem + "Schedule", "m_pBtnTemplate_" + stem, link, "m_pCombox" + stem + "Sound",
                    region, "m_pBtnPTZ_" + stem, "m_pSlider_" + stem + "_Sensitivity",
                    "m_pLineEdit_" + stem + "_Sensitivity"},
                   next);
    };
    const QStringList runs[] = {
        intrusion,
        twin("Entrance", "m_pCmb_Entrance_TriggerCamera", "m_pcomboBox_EnRegionID", "m_pcheckBox_Exiting"),
        twin("Exiting", "m_pCmb_ExitingTriggerCamera", "m_pcomboBox_ExRegionID", "m_pcheckBox_Loitering"),
        run("Group",
            {"m_pcheckBox_Group", "m_pCheckBox_DualVCA_Group", "m_pBtnLockPtz_Group", "m_pComboxGroupSound",
             "m_pcomboBox_GroupSchedule", "m_pBtnTemplate_Group", "m_pCmb_Group_TriggerCamera",
             "m_pcomboBox_GrRegionID", "m_pBtnPTZ_Group", "m_plineEditGroupDur"},
            "m_pcheckBox_Parking"),
        run("Baggage",
            {"m_pcheckBox_Baggage", "m_pCheckBox_DualVCA_Baggage", "m_pBtnLockPtz_Baggage",
             "m_pcomboBox_BaggageSchedule", "m_pBtnTemplate_Baggage", "m_pCmb_BagageTriggerCamera",
             "m_pcomboBox_BaRegionID", "m_pBtnPTZ_Baggage", "m_pComboxBaggageSound", "m_plineEditBaggageDur",
             "m_pSlider_Baggage_Sensitivity", "m_pLineEdit_Baggage_Sensitivity"},
            "m_pcheckBox_UnBaggage"),
    };
    EXPECT_EQ(FocusFrom(m_ui.m_pTableWidget_TPlane_Other, 2),
              QStringList({"m_pTableWidget_TPlane_Other", "m_pcheckBox_Intrusion"}));
    for (const QStringList& expected : runs) {
        QWidget* start = Find(expected.front());
        ASSERT_NE(start, nullptr) << qPrintable(expected.front());
        EXPECT_EQ(FocusFrom(start, expected.size()).join(", ").toStdString(), expected.join(", ").toStdString());
    }
}

}  // namespace event_management_form_region_test
