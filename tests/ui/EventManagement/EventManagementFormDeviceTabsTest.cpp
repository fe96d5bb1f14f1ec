// The exception, arming-region, card-linkage, cross-device, channel-controller
// and panel tabs of the shared event form as their pages find them right
// after the set-up.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "ui/EventManagement/AlarmLinkSwitchButton.h"
#include "ui/EventManagement/EventManagementImages.h"
#include "ui_EventManagement.h"

namespace event_management_form_device_tabs_test {

const int kInf = QWIDGETSIZE_MAX;

class EventManagementFormDeviceTabsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitEventManagementImages(); }

    void SetUp() override { m_ui.setupUi(&m_frame); }

    QWidget* Find(const char* name) const { return m_frame.findChild<QWidget*>(QLatin1String(name)); }

    // Shows the tab at the given frame size.
    void ShowTab(QWidget* tab, QSize size)
    {
        m_ui.m_pTabWidget->setCurrentWidget(tab);
        m_frame.resize(size);
        m_frame.show();
        QApplication::processEvents();
    }

    QFrame m_frame;
    Ui::CEventManagement m_ui;
};

struct Member
{
    const char* name;
    const char* kind;
    const char* caption;  // label, button or group-box text; nullptr: none to check
    QSize min;            // {-1,-1} leaves a limit unchecked
    QSize max;
};

QString Caption(const QWidget* widget)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    return QString();
}

void ExpectLimit(int actual, int expected, const char* what, const char* name)
{
    if (expected >= 0) {
        EXPECT_EQ(actual, expected) << name << " " << what;
    }
}

struct Page
{
    const char* tab;
    std::vector<Member> members;
};

const Page kPages[] = {
    {"m_pTabWidgetPage3",
     {{"widget_9", "QWidget", nullptr, {228, -1}, {228, kInf}},
      {"m_pDeviceTreeViewWidget", "CTreeViewWidget", nullptr, {0, 0}, {kInf, kInf}},
      {"widget_12", "QWidget", nullptr, {-1, -1}, {-1, -1}},
      {"m_pLabelTitle_Device", "QLabel", "", {-1, -1}, {-1, -1}},
      {"m_pBtnCopyto_Device", "CorvaGUIToolkit::CPushButton", "Copy to...", {110, 24}, {110, 24}},
      {"m_pBtnDeviceSave", "CorvaGUIToolkit::CPushButton", "Save", {110, 24}, {110, 24}},
      {"m_pLabelExceptionType", "QLabel", "Exception Type:", {130, 24}, {130, -1}},
      {"m_pComboBoxType", "CorvaGUIToolkit::CComboBox", nullptr, {200, 24}, {200, 24}},
      {"m_pcheckBox_Device", "CorvaGUIToolkit::CCheckBox", "Enable", {-1, 22}, {-1, 22}},
      {"m_pFrameContainer_Device", "QFrame", nullptr, {-1, -1}, {-1, -1}},
      {"m_pLabelDeviceArmSchedule", "QLabel", "Arm Schedule:", {130, 24}, {-1, 24}},
      {"m_pComboBoxDeviceArmSchedule", "CorvaGUIToolkit::CComboBox", nullptr, {150, 24}, {150, 24}},
      {"m_pBtnDeviceArmSchedule", "CorvaGUIToolkit::CPushButton", "Templates Edit", {130, 24}, {130, 24}},
      {"m_pLabelMaxValue", "QLabel", "Max Value:", {-1, 24}, {-1, 24}},
      {"m_pLineEditMaxValue", "CorvaGUIToolkit::CLineEdit", nullptr, {150, 24}, {150, -1}},
      {"m_pLabelMinValue", "QLabel", "Min Value:", {-1, 24}, {-1, 24}},
      {"m_pLineEditMinValue", "CorvaGUIToolkit::CLineEdit", nullptr, {150, 24}, {150, -1}},
      {"m_pComboxExceptionSound", "CorvaGUIToolkit::CComboBox", nullptr, {0, 0}, {kInf, kInf}},
      {"label_DeviceLinkage", "QLabel", "Linkage", {-1, 24}, {-1, -1}},
      {"m_pTableWidget_Device_AlarmOutput", "CCheckTableWidget", nullptr, {240, 0}, {240, kInf}},
      {"m_pTableWidget_Device_Other", "CCheckTableWidgetEx", nullptr, {240, 0}, {240, kInf}}}},
    {"m_pTabWidgetPage4",
     {{"widget_4", "QWidget", nullptr, {228, -1}, {228, kInf}},
      {"m_pRegionTreeViewWidget", "CTreeViewWidget", nullptr, {0, 0}, {kInf, kInf}},
      {"frame_7", "QFrame", nullptr, {-1, -1}, {-1, -1}},
      {"m_pLabelRegion", "QLabel", "", {0, 24}, {kInf, 24}},
      {"m_pBtnCopytoRegion", "CorvaGUIToolkit::CPushButton", "Copy to...", {110, 24}, {110, 24}},
      {"m_pBtnRegionSave", "CorvaGUIToolkit::CPushButton", "Save", {110, 24}, {110, 24}},
      {"m_pFrameContainerRegion", "QFrame", nullptr, {-1, -1}, {-1, -1}},
      {"m_pLabelRegionName", "QLabel", "Arming Region Name:", {130, 24}, {-1, -1}},
      {"m_pEditRegionName", "CorvaGUIToolkit::CLineEdit", nullptr, {280, 24}, {280, 24}},
      {"m_pLabelRegionType", "QLabel", "Arming Region Type:", {130, 24}, {-1, -1}},
      {"m_pComboBoxRegionType", "CorvaGUIToolkit::CComboBox", nullptr, {280, 24}, {280, 24}},
      {"m_pComboxRegionSound", "CorvaGUIToolkit::CComboBox", nullptr, {0, 0}, {kInf, kInf}},
      {"m_pTableWidgetRegionLinkTrigger", "CCheckTableWidget", nullptr, {210, -1}, {-1, -1}},
      {"m_pTableWidgetRegionLinkSiren", "CCheckTableWidget", nullptr, {210, -1}, {kInf, -1}},
      {"m_pLabelRegionName_2", "QLabel", "Camera Linkage:", {180, 24}, {-1, -1}},
      {"m_pTreeViewCameraLinkage", "Dataloom::CExpandTreeView", nullptr, {210, -1}, {kInf, -1}},
      {"m_pTableWidgetRegionLinkClient", "CCheckTableWidgetEx", nullptr, {210, -1}, {kInf, -1}}}},
    {"m_pTabWidgetCardLink",
     {{"widget_15", "QWidget", nullptr, {228, -1}, {228, kInf}},
      {"m_pDeviceTreeCardLink", "ACC::CACCTreeViewWidget", nullptr, {200, -1}, {250, -1}},
      {"widget_13", "QWidget", nullptr, {-1, -1}, {-1, -1}},
      {"m_pTitleBarWidget_3", "QWidget", nullptr, {-1, -1}, {-1, -1}},
      {"label_LinkageDetails", "QLabel", "Linkage Details", {-1, -1}, {-1, -1}},
      {"m_pAddBtnCardLink", "CorvaGUIToolkit::CPushButton", "Add", {110, 24}, {110, 24}},
      {"m_pDelBtnCardLink", "CorvaGUIToolkit::CPushButton", "Delete", {110, 24}, {110, 24}},
      {"m_pSaveBtnCardLink", "CorvaGUIToolkit::CPushButton", "Save", {110, 24}, {110, 24}},
      {"m_pEventSourceCardLink", "ACC::CEventSourceWidget", nullptr, {0, 230}, {kInf, kInf}},
      {"m_pLinkTagetWidget", "QWidget", nullptr, {-1, -1}, {-1, -1}},
      {"groupBox", "QGroupBox", "Linkage Target", {-1, -1}, {-1, -1}},
      {"m_pTabWidgetTarget", "CorvaGUIToolkit::CTabWidget", nullptr, {-1, -1}, {-1, -1}},
      {"hostBuzzerWidget", "QWidget", nullptr, {-1, 50}, {-1, 50}},
      {"label_HostBuzzer", "QLabel", "Host Buzzer", {-1, -1}, {-1, 35}},
      {"m_pHostBeetBtn", "ACC::CAlarmLinkSwitchButton", nullptr, {-1, -1}, {-1, -1}},
      {"m_pHostBeetCloseBtn", "ACC::CAlarmLinkSwitchButton", nullptr, {-1, -1}, {-1, -1}},
      {"readerBuzzerWidget", "QWidget", nullptr, {-1, -1}, {-1, -1}},
      {"label_ReaderBuzzer", "QLabel", "Reader Buzzer", {-1, -1}, {-1, 30}},
      {"m_pCardReaderLinkWidget", "ACC::CCardReaderLinkCfgWidget", nullptr, {-1, 100}, {-1, -1}},
      {"captureWidget", "QWidget", nullptr, {-1, 50}, {-1, 50}},
      {"label_Capture", "QLabel", "Capture", {-1, -1}, {-1, 35}},
      {"m_pPhotoSnapBtn", "ACC::CAlarmLinkSwitchButton", nullptr, {-1, -1}, {-1, -1}},
      {"videoWidget", "QWidget", nullptr, {-1, 50}, {-1, 50}},
      {"label_Video", "QLabel", "Video", {-1, -1}, {-1, 35}},
      {"m_pVideoBtn", "ACC::CAlarmLinkSwitchButton", nullptr, {-1, -1}, {-1, -1}},
      {"alarmOutputWidget", "QWidget", nullptr, {-1, -1}, {-1, -1}},
      {"label_AlarmOutput", "QLabel", "Alarm Output", {-1, -1}, {-1, 30}},
      {"m_pAlarmOutLinkWidget", "ACC::CCardReaderLinkCfgWidget", nullptr, {-1, 100}, {-1, -1}},
      {"alarmInputWidget", "QWidget", nullptr, {-1, -1}, {-1, -1}},
      {"label_AlarmInput", "QLabel", "Alarm Input", {-1, -1}, {-1, 30}},
      {"m_pAlarmInLinkWidget", "ACC::CCardReaderLinkCfgWidget", nullptr, {-1, 100}, {-1, -1}},
      {"doorWidget", "QWidget", nullptr, {-1, -1}, {-1, -1}},
      {"label_Door", "QLabel", "Door", {-1, -1}, {-1, 30}},
      {"m_pDoorLinkWidget", "ACC::CDoorLinkCfgWidget", nullptr, {-1, 95}, {-1, -1}},
      {"audioWidget", "QWidget", nullptr, {-1, 50}, {-1, 50}},
      {"label_AudioPlayStatus", "QLabel", "Audio Play Status", {-1, -1}, {-1, 35}},
      {"m_pAudioPlayBtn", "ACC::CAlarmLinkSwitchButton", nullptr, {-1, -1}, {-1, -1}},
      {"audioCfgWidget", "QWidget", nullptr, {-1, -1}, {-1, -1}},
      {"label_AudioId", "QLabel", "Audio ID", {-1, -1}, {-1, -1}},
      {"m_pAudioPlayIdEdit", "CorvaGUIToolkit::CLineEdit", nullptr, {-1, -1}, {160, -1}},
      {"label_PlayMode", "QLabel", "Play Mode", {-1, -1}, {-1, -1}},
      {"m_pAudioPlayModeCmb", "CorvaGUIToolkit::CComboBox", nullptr, {-1, -1}, {-1, -1}}}},
    {"m_pTabWidgetCrossDevice",
     {{"widget_8", "QWidget", nullptr, {-1, -1}, {-1, -1}},
      {"m_pTitleBarWidget", "QWidget", nullptr, {-1, -1}, {-1, -1}},
      {"label_CrossDeviceSettings", "QLabel", "ACS Cross Device Linkage Settings", {-1, -1}, {-1, -1}},
      {"m_pAddBtn", "CorvaGUIToolkit::CPushButton", "Add", {110, 24}, {110, 24}},
      {"m_pDelBtn", "CorvaGUIToolkit::CPushButton", "Delete", {110, 24}, {110, 24}},
      {"m_pSaveBtn", "CorvaGUIToolkit::CPushButton", "Save", {110, 24}, {110, 24}},
      {"m_pEventSourceWidget", "ACC::CEventSourceWidget", nullptr, {0, 230}, {kInf, kInf}},
      {"m_pTargetWidget", "QWidget", nullptr, {-1, -1}, {-1, -1}},
      {"m_pTagertGroupBox", "QGroupBox", "Linkage Target", {-1, 310}, {-1, -1}},
      {"m_pLabelHostList", "QLabel", "Host List", {-1, -1}, {110, -1}},
      {"m_pLinkAlarmOutWidget", "ACC::CAlarmOutLinkCfgWidget", nullptr, {350, 120}, {-1, -1}},
      {"m_pLinkHostListComboBox", "CorvaGUIToolkit::CComboBox", nullptr, {200, -1}, {-1, -1}},
      {"m_pLinkDoorWidget", "ACC::CDoorLinkCfgWidget", nullptr, {-1, 120}, {-1, -1}},
      {"m_pLabelAlarmOutput", "QLabel", "Alarm Output", {-1, -1}, {110, -1}},
      {"m_pLabelDoor", "QLabel", "Door", {-1, -1}, {110, -1}},
      {"widget_14", "QWidget", nullptr, {228, -1}, {228, kInf}},
      {"m_pDevTreeWidget", "ACC::CACCTreeViewWidget", nullptr, {0, 0}, {kInf, kInf}}}},
    {"m_pTabWidgetChanCtrl",
     {{"widget_20", "QWidget", nullptr, {0, 0}, {-1, -1}},
      {"m_pTitleBarWidgetChanCtrl", "QWidget", nullptr, {0, 35}, {kInf, 35}},
      {"label_TrigerAlarmOutput", "QLabel", "Triger Alarm Output", {-1, -1}, {-1, -1}},
      {"m_pSaveBtnChanCtrlEventLink", "CorvaGUIToolkit::CPushButton", "Save", {110, 24}, {110, 24}},
      {"widget_21", "QWidget", nullptr, {-1, -1}, {-1, -1}},
      {"m_pWidgetChanCtrlEventLink", "ACC::CChanCtrlEventLinkCfgWidget", nullptr, {0, 0}, {kInf, kInf}},
      {"widget_22", "QWidget", nullptr, {228, -1}, {228, kInf}},
      {"m_pDeviceTreeChanCtrl", "ACC::CACCTreeViewWidget", nullptr, {200, -1}, {250, -1}}}},
    {"m_pTab_Ferrant",
     {{"widget_18", "QWidget", nullptr, {228, -1}, {228, kInf}},
      {"m_pFerrantDeviceTreeViewWidget", "CTreeViewWidget", nullptr, {0, 0}, {kInf, kInf}},
      {"widget_19", "QWidget", nullptr, {-1, -1}, {-1, -1}},
      {"frame_3", "QFrame", nullptr, {0, 0}, {-1, -1}},
      {"m_pLableEventType_Ferrant", "QLabel", "Select Event Type:", {130, 24}, {130, kInf}},
      {"m_pComboBoxFerrantMinorEventType", "CorvaGUIToolkit::CComboBox", nullptr, {150, 24}, {150, 24}},
      {"m_pLabelFerrant", "QLabel", "", {-1, 24}, {-1, -1}},
      {"m_pBtnFerrantCopyto", "CorvaGUIToolkit::CPushButton", "Copy to...", {110, 24}, {110, 24}},
      {"m_pBtnFerrantSave", "CorvaGUIToolkit::CPushButton", "Save", {110, 24}, {110, 24}},
      {"m_pFerrantAlarmConotainer", "QFrame", nullptr, {-1, -1}, {-1, -1}},
      {"m_pLabelCameraLink_Ferrant", "QLabel", "Camera Linkage:", {80, 24}, {-1, -1}},
      {"m_pComboBox_TriggerCamera_Ferrant", "CGroupComboBox", nullptr, {0, 24}, {kInf, 24}},
      {"m_pComboxAlarmSound_Ferrant", "CorvaGUIToolkit::CComboBox", nullptr, {0, 0}, {kInf, kInf}},
      {"m_pTableWidgetFerrantLinks", "CCheckTableWidgetEx", nullptr, {0, 0}, {kInf, kInf}}}},
};

TEST_F(EventManagementFormDeviceTabsTest, EveryTabHoldsItsMembersWithKindCaptionAndSizeUnderItsPage)
{
    m_ui.retranslateUi(&m_frame);
    for (const Page& page : kPages) {
        SCOPED_TRACE(page.tab);
        QWidget* tab = Find(page.tab);
        ASSERT_NE(tab, nullptr);
        EXPECT_GE(m_ui.m_pTabWidget->indexOf(tab), 2);
        EXPECT_TRUE(m_ui.m_pTabWidget->tabText(m_ui.m_pTabWidget->indexOf(tab)).isEmpty());
        for (const Member& m : page.members) {
            QWidget* widget = Find(m.name);
            ASSERT_NE(widget, nullptr) << m.name;
            EXPECT_TRUE(tab->isAncestorOf(widget)) << m.name;
            EXPECT_STREQ(widget->metaObject()->className(), m.kind) << m.name;
            if (m.caption) {
                EXPECT_EQ(Caption(widget), QString::fromUtf8(m.caption)) << m.name;
            }
            ExpectLimit(widget->minimumWidth(), m.min.width(), "minimum width", m.name);
            ExpectLimit(widget->minimumHeight(), m.min.height(), "minimum height", m.name);
            ExpectLimit(widget->maximumWidth(), m.max.width(), "maximum width", m.name);
            ExpectLimit(widget->maximumHeight(), m.max.height(), "maximum height", m.name);
            EXPECT_TRUE(widget->isEnabled()) << m.name;
        }
    }
}

TEST_F(EventManagementFormDeviceTabsTest, PanelsCarryTheTreeBackgroundUnderTheirOwnName)
{
    for (const char* name : {"widget_9", "widget_12", "widget_4", "widget_7", "widget_15", "widget_13", "widget_14",
                             "widget_8", "widget_22", "widget_20", "widget_18", "widget_19"}) {
        const QString style = Find(name)->styleSheet();
        EXPECT_TRUE(style.startsWith(QStringLiteral("QWidget#%1\n{\n\t").arg(name))) << name;
        EXPECT_TRUE(style.contains("TreeBgExA.png) 34 5 16 5;\n\tborder-width:34 5 16 5;\n}")) << name;
    }
    EXPECT_EQ(m_ui.frame_7->frameShape(), QFrame::NoFrame);
    for (QFrame* raised : {m_ui.frame_3, m_ui.m_pFerrantAlarmConotainer}) {
        EXPECT_EQ(raised->frameShape(), QFrame::StyledPanel);
        EXPECT_EQ(raised->frameShadow(), QFrame::Raised);
    }
    EXPECT_EQ(m_ui.m_pTreeViewCameraLinkage->selectionMode(), QAbstractItemView::NoSelection);
    // The camera search line shares its name with the trees' own search lines.
    EXPECT_TRUE(m_ui.m_pFrameContainerRegion->isAncestorOf(m_ui.m_pLocationViewWidget));
    EXPECT_STREQ(m_ui.m_pLocationViewWidget->metaObject()->className(), "CorvaGUIToolkit::CLocationViewWidget");
    EXPECT_EQ(m_ui.m_pLocationViewWidget->minimumHeight(), 23);
    EXPECT_FALSE(m_ui.m_pBtnCopyto_Device->isFlat());
    EXPECT_FALSE(m_ui.m_pBtnCopytoRegion->isFlat());
    EXPECT_EQ(m_ui.m_pLabelHostList->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
}

TEST_F(EventManagementFormDeviceTabsTest, FreshTabsHoldNoItemsChecksOrTextAndShowTheAudioSubTab)
{
    EXPECT_EQ(m_ui.m_pTabWidgetTarget->currentWidget(), m_ui.m_pTabWidgetAudio);
    const QList<QWidget*> pages{m_ui.m_pTabWidgetBuzzer,  m_ui.m_pTabWidgetVideo, m_ui.m_pTabWidgetAlarmOut,
                                m_ui.m_pTabWidgetAlarmIn, m_ui.m_pTabWidgetDoor,  m_ui.m_pTabWidgetAudio};
    const QStringList titles{"Buzzer", "Video", "Alarm Output", "Alarm Input", "Door", "Audio Play"};
    for (int i = 0; i < pages.size(); ++i)
        EXPECT_EQ(m_ui.m_pTabWidgetTarget->tabText(m_ui.m_pTabWidgetTarget->indexOf(pages[i])), titles[i]);
    for (QComboBox* combo :
         {static_cast<QComboBox*>(m_ui.m_pComboBoxType), static_cast<QComboBox*>(m_ui.m_pComboBoxDeviceArmSchedule),
          static_cast<QComboBox*>(m_ui.m_pComboBoxRegionType), static_cast<QComboBox*>(m_ui.m_pAudioPlayModeCmb),
          static_cast<QComboBox*>(m_ui.m_pLinkHostListComboBox),
          static_cast<QComboBox*>(m_ui.m_pComboBoxFerrantMinorEventType)})
        EXPECT_EQ(combo->count(), 0) << qPrintable(combo->objectName());
    for (QLineEdit* edit :
         {static_cast<QLineEdit*>(m_ui.m_pLineEditMaxValue), static_cast<QLineEdit*>(m_ui.m_pLineEditMinValue),
          static_cast<QLineEdit*>(m_ui.m_pEditRegionName), static_cast<QLineEdit*>(m_ui.m_pAudioPlayIdEdit)}) {
        EXPECT_TRUE(edit->text().isEmpty()) << qPrintable(edit->objectName());
        EXPECT_EQ(edit->validator(), nullptr) << qPrintable(edit->objectName());
        EXPECT_EQ(edit->maxLength(), 32767) << qPrintable(edit->objectName());
    }
    EXPECT_FALSE(m_ui.m_pcheckBox_Device->isChecked());
    for (ACC::CAlarmLinkSwitchButton* button : {m_ui.m_pHostBeetBtn, m_ui.m_pHostBeetCloseBtn, m_ui.m_pPhotoSnapBtn,
                                                m_ui.m_pVideoBtn, m_ui.m_pAudioPlayBtn}) {
        EXPECT_FALSE(button->GetOnorOff()) << qPrintable(button->objectName());
        const QList<QLabel*> labels = button->findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 2);
        EXPECT_FALSE(labels[0]->isHidden()) << "the form shows the switch's own labels";
    }
}

// Focus-taking members in chain order from start, trees left out.
QStringList FocusOrder(QWidget* start, const QList<QWidget*>& outside)
{
    QStringList order;
    QWidget* widget = start;
    do {
        if (widget->objectName().startsWith("m_p") && (widget->focusPolicy() & Qt::TabFocus) &&
            std::none_of(outside.begin(), outside.end(), [widget](QWidget* o) { return o->isAncestorOf(widget); }) &&
            !order.contains(widget->objectName()))
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != start);
    return order;
}

TEST_F(EventManagementFormDeviceTabsTest, FocusRunsFromTheAlarmInputSaveThroughExceptionsAndZonesToTheAccessTab)
{
    const QStringList order =
        FocusOrder(m_ui.m_pBtnAlarmInSave,
                   {m_ui.m_pDeviceTreeViewWidget, m_ui.m_pRegionTreeViewWidget, m_ui.m_pLocationViewWidget});
    const QStringList expected{"m_pBtnAlarmInSave",
                               "m_pComboBoxType",
                               "m_pcheckBox_Device",
                               "m_pComboBoxDeviceArmSchedule",
                               "m_pBtnDeviceArmSchedule",
                               "m_pLineEditMaxValue",
                               "m_pComboxExceptionSound",
                               "m_pLineEditMinValue",
                               "m_pTableWidget_Device_AlarmOutput",
                               "m_pTableWidget_Device_Other",
                               "m_pBtnCopyto_Device",
                               "m_pBtnDeviceSave",
                               "m_pEditRegionName",
                               "m_pComboBoxRegionType",
                               "m_pComboxRegionSound",
                               "m_pTableWidgetRegionLinkTrigger",
                               "m_pTableWidgetRegionLinkSiren",
                               "m_pTableWidgetRegionLinkClient",
                               "m_pTreeViewCameraLinkage",
                               "m_pBtnCopytoRegion",
                               "m_pBtnRegionSave",
                               "m_pComboBoxACSMinorEventType"};
    EXPECT_EQ(order.mid(0, expected.size()).join(", ").toStdString(), expected.join(", ").toStdString());
}

TEST_F(EventManagementFormDeviceTabsTest, TreePanelsKeepTheirWidthWhileWorkPanelsTakeTheSpareWidth)
{
    const struct
    {
        QWidget* tab;
        QWidget* tree;
        QWidget* work;
    } tabs[] = {{m_ui.m_pTabWidgetPage3, m_ui.widget_9, m_ui.widget_12},
                {m_ui.m_pTabWidgetPage4, m_ui.widget_4, m_ui.widget_7},
                {m_ui.m_pTabWidgetCardLink, m_ui.widget_15, m_ui.widget_13},
                {m_ui.m_pTabWidgetCrossDevice, m_ui.widget_14, m_ui.widget_8},
                {m_ui.m_pTabWidgetChanCtrl, m_ui.widget_22, m_ui.widget_20},
                {m_ui.m_pTab_Ferrant, m_ui.widget_18, m_ui.widget_19}};
    for (const QSize size : {QSize(1155, 718), QSize(1600, 1000)}) {
        for (const auto& t : tabs) {
            SCOPED_TRACE(qPrintable(t.tab->objectName()));
            ShowTab(t.tab, size);
            EXPECT_EQ(t.tree->width(), 228);
            EXPECT_GT(t.work->width(), size.width() - 2 * 228);
        }
    }
}

TEST_F(EventManagementFormDeviceTabsTest, LinkageListsHoldTheirFixedOrMinimumSizes)
{
    ShowTab(m_ui.m_pTabWidgetPage3, QSize(1600, 1000));
    EXPECT_EQ(m_ui.m_pTableWidget_Device_AlarmOutput->width(), 240);
    EXPECT_EQ(m_ui.m_pTableWidget_Device_Other->width(), 240);
    EXPECT_GT(m_ui.m_pTableWidget_Device_Other->height(), 600) << "the linkage lists take the page's height";
    EXPECT_EQ(
        m_ui.m_pLabelExceptionType->x() + m_ui.m_pLabelExceptionType->parentWidget()->mapTo(&m_frame, QPoint()).x(),
        m_ui.m_pcheckBox_Device->x() + m_ui.m_pcheckBox_Device->parentWidget()->mapTo(&m_frame, QPoint()).x())
        << "the type label lines up with the check box";

    ShowTab(m_ui.m_pTabWidgetPage4, QSize(1600, 1000));
    EXPECT_EQ(m_ui.m_pTableWidgetRegionLinkTrigger->width(), 210) << "its maximum lies below its minimum";
    EXPECT_GT(m_ui.m_pTreeViewCameraLinkage->height(), 500);

    ShowTab(m_ui.m_pTabWidgetCrossDevice, QSize(800, 500));
    EXPECT_GE(m_ui.m_pTagertGroupBox->height(), 310);
    EXPECT_GE(m_ui.m_pLinkAlarmOutWidget->width(), 350);
    EXPECT_GE(m_ui.m_pLinkAlarmOutWidget->height(), 120);
    for (QLabel* label : {m_ui.m_pLabelHostList, m_ui.m_pLabelAlarmOutput, m_ui.m_pLabelDoor})
        EXPECT_LE(label->width(), 110) << qPrintable(label->objectName());

    ShowTab(m_ui.m_pTabWidgetCardLink, QSize(1600, 1000));
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(m_ui.m_pAddBtnCardLink), static_cast<QAbstractButton*>(m_ui.m_pDelBtnCardLink),
          static_cast<QAbstractButton*>(m_ui.m_pSaveBtnCardLink)})
        EXPECT_EQ(button->size(), QSize(110, 24)) << qPrintable(button->objectName());
}

}  // namespace event_management_form_device_tabs_test
