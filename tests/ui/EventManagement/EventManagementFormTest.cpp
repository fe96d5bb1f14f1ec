// The shared event form as the pages find it right after the set-up: tabs,
// stacked camera pages, the motion, face, line-crossing and four region-rule
// pages, the alarm-input and access-control tabs complete, and the members
// every other page reaches by name.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "CorvaGUIToolkit/ElideLabel.h"
#include "CorvaGUIToolkit/LineEdit.h"
#include "ui/EventManagement/EventManagementImages.h"
#include "ui/EventManagement/FormTextFit.h"
#include "ui_EventManagement.h"

namespace event_management_form_test {

const int kInf = QWIDGETSIZE_MAX;

class EventManagementFormTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitEventManagementImages(); }

    void SetUp() override { m_ui.setupUi(&m_frame); }

    // A member of the form, not a namesake inside a popup of one of its widgets.
    QWidget* Find(const char* name) const
    {
        for (QWidget* widget : m_frame.findChildren<QWidget*>(QLatin1String(name)))
            if (widget->window() == m_frame.window())
                return widget;
        return nullptr;
    }

    // Shows the frame at its designed size with the given camera page.
    void ShowPage(QWidget* page)
    {
        m_ui.m_pStackedWidgetCameraEvent->setCurrentWidget(page);
        m_frame.resize(1155, 718);
        m_frame.show();
        QApplication::processEvents();
    }

    QFrame m_frame;
    Ui::CEventManagement m_ui;
};

TEST_F(EventManagementFormTest, FrameHoldsNineUntitledTabsWithTheCameraTabCurrent)
{
    EXPECT_EQ(m_frame.objectName(), "CEventManagement");
    EXPECT_EQ(m_frame.size(), QSize(1155, 718));
    EXPECT_EQ(m_frame.windowTitle(), "CEventManagement");

    QTabWidget* tabs = m_ui.m_pTabWidget;
    EXPECT_STREQ(tabs->metaObject()->className(), "CorvaGUIToolkit::CTabWidget");
    EXPECT_EQ(tabs->tabPosition(), QTabWidget::North);
    const QList<QWidget*> pages{m_ui.m_pTabWidgetPage1,       m_ui.m_pTabWidgetPage2,    m_ui.m_pTabWidgetPage3,
                                m_ui.m_pTabWidgetPage4,       m_ui.m_pTabWidgetPage5,    m_ui.m_pTabWidgetCardLink,
                                m_ui.m_pTabWidgetCrossDevice, m_ui.m_pTabWidgetChanCtrl, m_ui.m_pTab_Ferrant};
    ASSERT_EQ(tabs->count(), 9);
    for (int i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(tabs->widget(i), pages[i]) << "tab " << i;
        EXPECT_TRUE(tabs->tabText(i).isEmpty()) << "tab " << i;
    }
    EXPECT_EQ(tabs->currentIndex(), 0);

    QTabWidget* target = m_ui.m_pTabWidgetTarget;
    EXPECT_EQ(target->count(), 6);
    EXPECT_EQ(target->currentWidget(), m_ui.m_pTabWidgetAudio);
}

TEST_F(EventManagementFormTest, StackHoldsTheNineteenCameraPagesInKindOrderShowingLineCrossing)
{
    const char* order[] = {"pageMotion",  "pageCover",     "pagePir",    "pageVILost",    "pageAudio",
                           "pageDefocus", "pageFace",      "pageTPlane", "pageIntrusion", "pageEntrance",
                           "pageExiting", "pageLoitering", "pageRapid",  "pageGroup",     "pageParking",
                           "pageBaggage", "pageUnBaggage", "pageScene",  "pageVcaDete"};
    QStackedWidget* stack = m_ui.m_pStackedWidgetCameraEvent;
    ASSERT_EQ(stack->count(), 19);
    for (int i = 0; i < stack->count(); ++i) {
        EXPECT_EQ(stack->widget(i)->objectName(), order[i]) << "index " << i;
    }
    EXPECT_EQ(stack->currentWidget(), m_ui.pageTPlane);
    EXPECT_EQ(m_ui.m_pComboBoxCameraEventType->count(), 0);
    EXPECT_TRUE(m_ui.m_pBtnCameraEventCopyto->isEnabled());
    EXPECT_TRUE(m_ui.m_pBtnCameraEventSave->isEnabled());
}

struct Member
{
    const char* name;
    const char* kind;
    const char* caption;  // text or check-box caption; nullptr: none to check
    QSize min;
    QSize max;
};

// Kinds, captions and size limits of the camera-tab header and of the
// motion and face pages; {-1,-1} leaves a limit unchecked.
const Member kMembers[] = {
    {"m_pLabelEventType", "QLabel", "Select Event Type:", {130, 24}, {kInf, 24}},
    {"m_pComboBoxCameraEventType", "CorvaGUIToolkit::CComboBox", nullptr, {150, 24}, {150, 24}},
    {"m_pLabelCameraEvent", "CorvaGUIToolkit::CElideLabel", "", {-1, 24}, {kInf, 24}},
    {"m_pBtnCameraEventCopyto", "CorvaGUIToolkit::CPushButton", "Copy to...", {110, 24}, {110, 24}},
    {"m_pBtnCameraEventSave", "CorvaGUIToolkit::CPushButton", "Save", {110, 24}, {110, 24}},
    {"m_pCameraTreeViewWidget", "CTreeViewWidget", nullptr, {-1, -1}, {-1, -1}},
    {"widget_2", "QWidget", nullptr, {228, -1}, {228, kInf}},
    {"m_pcheckBox_Motion", "CorvaGUIToolkit::CCheckBox", "Enable", {-1, -1}, {-1, -1}},
    {"m_pCBEnableDisplay", "CorvaGUIToolkit::CCheckBox", "Enable Motion Dynamic Analysis", {-1, -1}, {-1, -1}},
    {"m_pFrameContainer_Motion", "QFrame", nullptr, {-1, -1}, {-1, -1}},
    {"m_pcomboBox_MotionSchedule", "CorvaGUIToolkit::CComboBox", nullptr, {150, 24}, {150, 24}},
    {"m_pBtnTemplate_Motion", "CorvaGUIToolkit::CPushButton", "Templates Edit", {130, -1}, {130, 24}},
    {"m_plabel_Configuration", "QLabel", "Configuration:", {-1, -1}, {-1, -1}},
    {"m_pcomboBox_Configuration", "CorvaGUIToolkit::CComboBox", nullptr, {150, 24}, {150, 24}},
    {"label_17", "QLabel", "Arm Schedule:", {-1, -1}, {-1, -1}},
    {"label_20", "QLabel", "Arm Regions", {-1, -1}, {-1, -1}},
    {"label_32", "QLabel", "Camera Linkage:", {-1, -1}, {-1, -1}},
    {"m_pCmb_Motion_TriggerCamera", "CGroupComboBox", nullptr, {290, 24}, {290, 24}},
    {"m_pComboxMotionSound", "CorvaGUIToolkit::CComboBox", nullptr, {-1, -1}, {-1, -1}},
    {"m_pPreviewWnd_Motion", "QFrame", nullptr, {352, 288}, {352, 288}},
    {"label_21", "QLabel", "Sensitivity:", {100, 24}, {100, 24}},
    {"m_pSlider_Motion_Sensitivity", "CorvaGUIToolkit::CRankSlider", nullptr, {20, -1}, {-1, 174}},
    {"m_pLineEdit_Motion_Sensitivity", "CorvaGUIToolkit::CLineEdit", nullptr, {30, 24}, {30, 24}},
    {"m_pBtnWhole_Motion", "QToolButton", "", {20, 20}, {20, 20}},
    {"m_pBtnDeleteAll_Motion", "QToolButton", "", {20, 20}, {20, 20}},
    {"m_pWidget_Expert", "QWidget", nullptr, {350, -1}, {-1, -1}},
    {"m_pBtnDelete", "CorvaGUIToolkit::CPushButton", "Delete", {110, 24}, {110, 24}},
    {"m_pBtnDeleteAll", "CorvaGUIToolkit::CPushButton", "Delete All", {110, 24}, {110, 24}},
    {"m_plabel_SwitchDayNight", "QLabel", "Switch Day and Night Settings:", {180, -1}, {-1, -1}},
    {"m_pcomboBox_SwitchDayNight", "CorvaGUIToolkit::CComboBox", nullptr, {130, 24}, {-1, -1}},
    {"m_plabel_ScheduleStart", "QLabel", "Start Time:", {180, -1}, {-1, -1}},
    {"m_ptimeEdit_Schedule_start", "CorvaGUIToolkit::CTimeEdit", nullptr, {130, 24}, {-1, -1}},
    {"m_plabel_ScheduleEnd", "QLabel", "End Time:", {180, -1}, {-1, -1}},
    {"m_ptimeEdit_Schedule_end", "CorvaGUIToolkit::CTimeEdit", nullptr, {130, 24}, {-1, -1}},
    {"m_pLabelRagionID", "QLabel", "Region ID:", {180, -1}, {-1, -1}},
    {"m_pcomboBox_RegionID", "CorvaGUIToolkit::CComboBox", nullptr, {130, 24}, {-1, -1}},
    {"m_plabel_DayandNight", "QLabel", "Switch Day and Night:", {180, -1}, {-1, -1}},
    {"m_pcomboBox_DayAndNight", "CorvaGUIToolkit::CComboBox", nullptr, {130, 24}, {-1, -1}},
    {"m_plabelProportion", "QLabel", "Proportion of Object on Area:", {180, -1}, {-1, -1}},
    {"m_pSlider_Proportion", "CorvaGUIToolkit::CSlider", nullptr, {130, 24}, {-1, -1}},
    {"m_plabel_Sensitivity_Expert", "QLabel", "Sensitivity:", {180, -1}, {-1, -1}},
    {"m_pSlider_Sensitivity_Expert", "CorvaGUIToolkit::CSlider", nullptr, {130, 24}, {-1, -1}},
    {"m_pProportionLineEdit", "CorvaGUIToolkit::CLineEdit", nullptr, {30, 24}, {30, 24}},
    {"m_pSensitivityLineEdit", "CorvaGUIToolkit::CLineEdit", nullptr, {30, 24}, {30, 24}},
    {"m_pTableWidget_Motion_Alarmout", "CCheckTableWidget", nullptr, {240, 0}, {240, kInf}},
    {"m_pTableWidget_Motion_Record", "CCheckTableWidget", nullptr, {240, 0}, {240, kInf}},
    {"m_pTableWidget_Motion_Other", "CCheckTableWidgetEx", nullptr, {240, 0}, {240, kInf}},
    {"m_pcheckBox_Face", "CorvaGUIToolkit::CCheckBox", "Enable", {-1, -1}, {-1, -1}},
    {"m_pFrameContainer_Face", "QFrame", nullptr, {-1, -1}, {-1, -1}},
    {"m_plabelArmSched", "QLabel", "Arm Schedule:", {-1, -1}, {130, 24}},
    {"m_pcomboBox_FaceSchedule", "CorvaGUIToolkit::CComboBox", nullptr, {150, 24}, {150, 24}},
    {"m_pBtnTemplate_Face", "CorvaGUIToolkit::CPushButton", "Templates Edit", {130, 24}, {130, 24}},
    {"label_39", "QLabel", "Camera Linkage:", {-1, -1}, {-1, -1}},
    {"m_pCmb_Face_TriggerCamera", "CGroupComboBox", nullptr, {290, 24}, {290, 24}},
    {"m_plabelFaceSen", "QLabel", "Sensitivity:", {130, 24}, {kInf, 24}},
    {"m_pHSliderFaceSen", "CorvaGUIToolkit::CSlider", nullptr, {150, 24}, {150, 24}},
    {"m_pcheckBoxFaceDis",
     "CorvaGUIToolkit::CCheckBox",
     "Enable Dynamic Analysis for Face Detection",
     {-1, 24},
     {-1, 24}},
    {"m_pComboxFaceSound", "CorvaGUIToolkit::CComboBox", nullptr, {-1, -1}, {130, -1}},
    {"m_pTableWidgetFaceAOut", "CCheckTableWidget", nullptr, {240, 0}, {240, kInf}},
    {"m_pTableWidgetFaceRecord", "CCheckTableWidget", nullptr, {240, 0}, {240, kInf}},
    {"m_pTableWidgetFaceOther", "CCheckTableWidgetEx", nullptr, {240, 0}, {240, kInf}},
};

void ExpectLimit(int actual, int expected, const char* what, const char* name)
{
    if (expected >= 0) {
        EXPECT_EQ(actual, expected) << name << " " << what;
    }
}

QString Caption(const QWidget* widget)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    return QString();
}

// The member exists with its class, caption and size limits.
void ExpectMember(const QWidget* widget, const Member& m)
{
    ASSERT_NE(widget, nullptr) << m.name;
    EXPECT_STREQ(widget->metaObject()->className(), m.kind) << m.name;
    if (m.caption) {
        EXPECT_EQ(Caption(widget), QString::fromUtf8(m.caption)) << m.name;
    }
    ExpectLimit(widget->minimumWidth(), m.min.width(), "minimum width", m.name);
    ExpectLimit(widget->minimumHeight(), m.min.height(), "minimum height", m.name);
    ExpectLimit(widget->maximumWidth(), m.max.width(), "maximum width", m.name);
    ExpectLimit(widget->maximumHeight(), m.max.height(), "maximum height", m.name);
}

TEST_F(EventManagementFormTest, HeaderMotionAndFaceMembersHaveTheirKindsCaptionsAndSizes)
{
    for (const Member& m : kMembers)
        ExpectMember(Find(m.name), m);
    EXPECT_EQ(m_ui.m_pSlider_Motion_Sensitivity->orientation(), Qt::Vertical);
    EXPECT_EQ(m_ui.m_pSlider_Proportion->orientation(), Qt::Horizontal);
    EXPECT_EQ(m_ui.m_pHSliderFaceSen->orientation(), Qt::Horizontal);
    EXPECT_EQ(m_ui.m_pPreviewWnd_Motion->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(m_ui.m_pPreviewWnd_Motion->lineWidth(), 0);
    EXPECT_FALSE(m_ui.m_pBtnCameraEventCopyto->isFlat());
    EXPECT_FALSE(m_ui.m_pWidget_Expert->isHidden()) << "the expert panel is shown after the set-up";
    EXPECT_FALSE(m_ui.m_pcheckBox_Motion->isChecked());
    EXPECT_TRUE(m_ui.widget_2->styleSheet().contains("QWidget#widget_2"));
    EXPECT_TRUE(m_ui.widget_3->styleSheet().contains("border-width:34 5 16 5;"));
}

TEST_F(EventManagementFormTest, ControlsHangUnderTheirPageFrameOrTheExpertPanel)
{
    EXPECT_EQ(m_ui.m_pcheckBox_Motion->parentWidget(), m_ui.pageMotion);
    EXPECT_EQ(m_ui.m_pFrameContainer_Motion->parentWidget(), m_ui.pageMotion);
    EXPECT_EQ(m_ui.m_pSlider_Motion_Sensitivity->parentWidget(), m_ui.m_pFrameContainer_Motion);
    EXPECT_EQ(m_ui.m_pTableWidget_Motion_Other->parentWidget(), m_ui.m_pFrameContainer_Motion);
    for (QWidget* expert : {static_cast<QWidget*>(m_ui.m_pBtnDelete), static_cast<QWidget*>(m_ui.m_pcomboBox_RegionID),
                            static_cast<QWidget*>(m_ui.m_pSensitivityLineEdit)}) {
        EXPECT_EQ(expert->parentWidget(), m_ui.m_pWidget_Expert) << qPrintable(expert->objectName());
    }
    for (const char* label : {"label_17", "label_20", "label_32", "label_21"})
        EXPECT_TRUE(m_ui.pageMotion->isAncestorOf(Find(label))) << label;
    EXPECT_TRUE(m_ui.pageFace->isAncestorOf(Find("label_39")));
    EXPECT_EQ(m_ui.m_pcheckBox_Face->parentWidget(), m_ui.pageFace);
    EXPECT_EQ(m_ui.m_pHSliderFaceSen->parentWidget(), m_ui.m_pFrameContainer_Face);
    EXPECT_EQ(m_ui.m_pCameraTreeViewWidget->parentWidget(), m_ui.widget_2);
}

QImage IconImage(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST_F(EventManagementFormTest, IconOnlyButtonsShowTheirPictureAndTellTheirCaptionAsATip)
{
    struct IconButton
    {
        const char* name;
        const char* tip;
        const char* icon;
    };
    const QString ic = ":/Corvane/Icon/Images/Public/Icon/";
    const QString em = ":/Corvane/EventManagement/Images/EventManagement/";
    const IconButton buttons[] = {
        {"m_pBtnWhole_Motion", "All Area", "AllArea.png"},
        {"m_pBtnDeleteAll_Motion", "Delete All", "Remove.png"},
        {"m_pBtnWhole_Cover", "All Area", "AllArea.png"},
        {"m_pBtnDeleteSelect_Cover", "Delete", "DeletArea.png"},
        {"m_pbtnDrawLine", "Draw Line", "em:Draw.png"},
        {"m_pbtnSelectLine", "Click and Drag", "em:Select.png"},
        {"m_pBtnDeleteOneTPlane", "Delete", "em:Delete.png"},
        {"m_pBtnDeleteAll_TPlane", "Delete All", "Remove.png"},
        {"m_pbtnDrawLoitering", "Draw Region", "em:Draw.png"},
        {"m_pBtnDeleteAll_UnBaggage", "Delete All", "Remove.png"},
    };
    for (const IconButton& b : buttons) {
        auto* button = qobject_cast<QToolButton*>(Find(b.name));
        ASSERT_NE(button, nullptr) << b.name;
        const QString file = QString::fromLatin1(b.icon);
        const QString path = file.startsWith("em:") ? em + file.mid(3) : ic + file;
        ASSERT_TRUE(QFile::exists(path)) << qPrintable(path);
        EXPECT_TRUE(button->text().isEmpty()) << b.name;
        EXPECT_EQ(button->toolTip(), b.tip) << b.name;
        EXPECT_EQ(button->styleSheet(), "QToolButton{border:transparent;}") << b.name;
        EXPECT_EQ(IconImage(button->icon()), IconImage(QIcon(path))) << b.name;
        EXPECT_FALSE(IconImage(button->icon()).isNull()) << b.name;
    }
    // The pairs that share a picture.
    EXPECT_EQ(IconImage(m_ui.m_pBtnDeleteAll_Motion->icon()), IconImage(m_ui.m_pBtnDeleteAll->icon()));
    EXPECT_EQ(IconImage(m_ui.m_pBtnDelete->icon()), IconImage(m_ui.m_pBtnDeleteSelect_Cover->icon()));
    EXPECT_NE(IconImage(m_ui.m_pBtnDelete->icon()), IconImage(m_ui.m_pBtnDeleteAll->icon()));
    EXPECT_EQ(IconImage(m_ui.m_pBtnCameraEventCopyto->icon()), IconImage(QIcon(ic + "Copy.png")));
    EXPECT_EQ(IconImage(m_ui.m_pBtnCameraEventSave->icon()), IconImage(QIcon(ic + "Save.png")));
    EXPECT_FALSE(IconImage(m_ui.m_pBtnCameraEventSave->icon()).isNull());
}

TEST_F(EventManagementFormTest, RetranslatingKeepsToolButtonsIconOnly)
{
    m_ui.m_pBtnWhole_Motion->setText("stale");
    m_ui.m_pcheckBox_Face->setText("stale");
    m_ui.retranslateUi(&m_frame);
    EXPECT_TRUE(m_ui.m_pBtnWhole_Motion->text().isEmpty());
    EXPECT_EQ(m_ui.m_pBtnWhole_Motion->toolTip(), "All Area");
    EXPECT_EQ(m_ui.m_pcheckBox_Face->text(), "Enable");
}

TEST_F(EventManagementFormTest, EveryCameraPageHasItsEnableBoxClientActionTableAndSoundBox)
{
    struct Page
    {
        const char* page;
        const char* check;
        const char* caption;
        const char* frame;
        const char* other;
        const char* sound;
    };
    const Page pages[] = {
        {"pageMotion", "m_pcheckBox_Motion", "Enable", "m_pFrameContainer_Motion", "m_pTableWidget_Motion_Other",
         "m_pComboxMotionSound"},
        {"pagePir", "m_pcheckBox_PIRAlarm", "Enable", "m_pFrameContainer_Pir", "m_pTableWidget_Pir_Other",
         "m_pComboxPirSound"},
        {"pageCover", "m_pcheckBox_Cover", "Enable", "m_pFrameContainer_Cover", "m_pTableWidget_Cover_Other",
         "m_pComboxTamperSound"},
        {"pageVILost", "m_pcheckBox_VideoLoss", "Enable", "m_pFrameContainer_VILost", "m_pTableWidget_VILost_Other",
         "m_pComboxVLostSound"},
        {"pageAudio", "m_pcheckBox_Audio", "Enable Audio Input Exception", "m_pFrameContainer_Audio",
         "m_pTableWidgetAudioOther", "m_pComboxAudioSound"},
        {"pageDefocus", "m_pcheckBox_Defocus", "Enable", "m_pFrameContainer_Defocus", "m_pTableWidgetDefocusOther",
         "m_pComboxDefoucsSound"},
        {"pageTPlane", "m_pcheckBox_TPlane", "Enable", "m_pFrameContainer_TPlane", "m_pTableWidget_TPlane_Other",
         "m_pComboxTPlaneSound"},
        {"pageIntrusion", "m_pcheckBox_Intrusion", "Enable", "m_pFrameContainer_Intrusion",
         "m_pTableWidget_Intrusion_Other", "m_pComboxIntrsionSound"},
        {"pageFace", "m_pcheckBox_Face", "Enable", "m_pFrameContainer_Face", "m_pTableWidgetFaceOther",
         "m_pComboxFaceSound"},
        {"pageScene", "m_pcheckBox_Scene", "Enable", "m_pFrameContainer_Scene", "m_pTableWidgetSceneOther",
         "m_pComboxSceneSound"},
        {"pageVcaDete", "m_pcheckBox_VCADetection", "Enable", "m_pFrameContainer_VCAD", "m_pTableWidget_VCAD_Other",
         "m_pComboxVCADSound"},
        {"pageEntrance", "m_pcheckBox_Entrance", "Enable", "m_pFrameContainer_Entrance",
         "m_pTableWidget_Entrance_Other", "m_pComboxEntranceSound"},
        {"pageExiting", "m_pcheckBox_Exiting", "Enable", "m_pFrameContainer_Exiting", "m_pTableWidget_Exiting_Other",
         "m_pComboxExitingSound"},
        {"pageLoitering", "m_pcheckBox_Loitering", "Enable", "m_pFrameContainer_Loitering",
         "m_pTableWidget_Loitering_Other", "m_pComboxLoiteringSound"},
        {"pageRapid", "m_pcheckBox_Rapid", "Enable", "m_pFrameContainer_Rapid", "m_pTableWidget_Rapid_Other",
         "m_pComboxRapidSound"},
        {"pageGroup", "m_pcheckBox_Group", "Enable", "m_pFrameContainer_Group", "m_pTableWidget_Group_Other",
         "m_pComboxGroupSound"},
        {"pageParking", "m_pcheckBox_Parking", "Enable", "m_pFrameContainer_Parking", "m_pTableWidget_Parking_Other",
         "m_pComboxParkingSound"},
        {"pageBaggage", "m_pcheckBox_Baggage", "Enable", "m_pFrameContainer_Baggage", "m_pTableWidget_Baggage_Other",
         "m_pComboxBaggageSound"},
        {"pageUnBaggage", "m_pcheckBox_UnBaggage", "Enable", "m_pFrameContainer_UnBaggage",
         "m_pTableWidget_UnBaggage_Other", "m_pComboxUnBagSound"},
    };
    QSet<QWidget*> tables;
    for (const Page& p : pages) {
        QWidget* page = Find(p.page);
        ASSERT_NE(page, nullptr) << p.page;
        QWidget* check = Find(p.check);
        ASSERT_NE(check, nullptr) << p.check;
        EXPECT_EQ(check->parentWidget(), page) << p.check;
        EXPECT_EQ(Caption(check), p.caption) << p.check;
        QWidget* frame = Find(p.frame);
        ASSERT_NE(frame, nullptr) << p.frame;
        EXPECT_EQ(frame->parentWidget(), page) << p.frame;
        QWidget* other = Find(p.other);
        ASSERT_NE(other, nullptr) << p.other;
        EXPECT_STREQ(other->metaObject()->className(), "CCheckTableWidgetEx") << p.other;
        EXPECT_TRUE(page->isAncestorOf(other)) << p.other;
        tables.insert(other);
        QWidget* sound = Find(p.sound);
        ASSERT_NE(sound, nullptr) << p.sound;
        EXPECT_STREQ(sound->metaObject()->className(), "CorvaGUIToolkit::CComboBox") << p.sound;
        EXPECT_TRUE(page->isAncestorOf(sound)) << p.sound;
    }
    EXPECT_EQ(tables.size(), 19);
    EXPECT_EQ(m_ui.m_pSlider_Cover_Sensitivity->minimum(), 0);
    EXPECT_EQ(m_ui.m_pSlider_Cover_Sensitivity->maximum(), 99);
    EXPECT_EQ(m_ui.m_pSlider_Cover_Sensitivity->value(), 0);
}

TEST_F(EventManagementFormTest, OtherTabsHoldTheMembersTheEventPagesReach)
{
    EXPECT_STREQ(m_ui.m_pTableWidget_AlarmIn_Other->metaObject()->className(), "CCheckTableWidgetEx");
    EXPECT_TRUE(m_ui.m_pTabWidgetPage2->isAncestorOf(m_ui.m_pComboxAlarmInputSound));
    EXPECT_EQ(m_ui.m_pLabelRegionName->text(), "Arming Region Name:");
    EXPECT_EQ(m_ui.m_pLabelRegionType->text(), "Arming Region Type:");
    EXPECT_TRUE(m_ui.m_pTabWidgetPage4->isAncestorOf(m_ui.m_pTableWidgetRegionLinkClient));
    EXPECT_TRUE(m_ui.m_pTabWidgetPage5->isAncestorOf(m_ui.m_pBtnACSSave));
    EXPECT_EQ(m_ui.m_pBtnACSSave->text(), "Save");
    EXPECT_TRUE(m_ui.m_pTabWidgetPage5->isAncestorOf(m_ui.m_pTableWidgetACSLinks));
}

// The focus-taking members in focus-chain order, starting at the given widget;
// the parts of the given widgets (camera tree, tabs left out) stand outside the form's chain.
QStringList FocusOrder(QWidget* start, const QList<QWidget*>& outside)
{
    QStringList order;
    QWidget* widget = start;
    do {
        if (widget->objectName().startsWith("m_p") && (widget->focusPolicy() & Qt::TabFocus) &&
            std::none_of(outside.begin(), outside.end(), [widget](QWidget* o) { return o->isAncestorOf(widget); }) &&
            !order.contains(widget->objectName())) {
            order << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != start);
    return order;
}

// The trees, the zone camera search line, the access-control event-type list
// and the tabs the chain leaves out.
QList<QWidget*> OutsideTheFocusChain(const Ui::CEventManagement& ui)
{
    return {ui.m_pCameraTreeViewWidget,
            ui.m_pAlarmInTreeViewWidget,
            ui.m_pDeviceTreeViewWidget,
            ui.m_pRegionTreeViewWidget,
            ui.m_pLocationViewWidget,
            ui.m_pACSDeviceTreeViewWidget,
            ui.m_pTableWidgetACSEventTypes,
            ui.m_pTabWidgetCardLink,
            ui.m_pTabWidgetCrossDevice,
            ui.m_pTabWidgetChanCtrl,
            ui.m_pTab_Ferrant};
}

TEST_F(EventManagementFormTest, FocusRunsThroughTheHeaderThenEveryCameraPageInStackOrder)
{
    const QStringList order = FocusOrder(m_ui.m_pTabWidget, OutsideTheFocusChain(m_ui));
    const QStringList motion{"m_pTabWidget",
                             "m_pComboBoxCameraEventType",
                             "m_pcheckBox_Motion",
                             "m_pCBEnableDisplay",
                             "m_pcomboBox_MotionSchedule",
                             "m_pBtnTemplate_Motion",
                             "m_pcomboBox_Configuration",
                             "m_pCmb_Motion_TriggerCamera",
                             "m_pComboxMotionSound",
                             "m_pSlider_Motion_Sensitivity",
                             "m_pLineEdit_Motion_Sensitivity",
                             "m_pBtnWhole_Motion",
                             "m_pBtnDeleteAll_Motion",
                             "m_pBtnDelete",
                             "m_pBtnDeleteAll",
                             "m_pcomboBox_SwitchDayNight",
                             "m_ptimeEdit_Schedule_start",
                             "m_ptimeEdit_Schedule_end",
                             "m_pcomboBox_RegionID",
                             "m_pcomboBox_DayAndNight",
                             "m_pSlider_Proportion",
                             "m_pSlider_Sensitivity_Expert",
                             "m_pProportionLineEdit",
                             "m_pSensitivityLineEdit",
                             "m_pTableWidget_Motion_Alarmout",
                             "m_pTableWidget_Motion_Record",
                             "m_pTableWidget_Motion_Other",
                             "m_pcheckBox_Cover"};
    EXPECT_EQ(order.mid(0, motion.size()).join(", ").toStdString(), motion.join(", ").toStdString());

    const QStringList face{"m_pcheckBox_Face",          "m_pcomboBox_FaceSchedule", "m_pBtnTemplate_Face",
                           "m_pCmb_Face_TriggerCamera", "m_pHSliderFaceSen",        "m_pcheckBoxFaceDis",
                           "m_pComboxFaceSound",        "m_pTableWidgetFaceAOut",   "m_pTableWidgetFaceRecord",
                           "m_pTableWidgetFaceOther",   "m_pcheckBox_TPlane"};
    const int faceAt = order.indexOf("m_pcheckBox_Face");
    ASSERT_GE(faceAt, 0);
    EXPECT_EQ(order.mid(faceAt, face.size()).join(", ").toStdString(), face.join(", ").toStdString());
    EXPECT_LT(order.indexOf("m_pcheckBox_Defocus"), faceAt);

    // Stack order of the enable boxes, then the header buttons and the other tabs.
    const QStringList milestones{"m_pcheckBox_Motion",
                                 "m_pcheckBox_Cover",
                                 "m_pcheckBox_PIRAlarm",
                                 "m_pcheckBox_VideoLoss",
                                 "m_pcheckBox_Audio",
                                 "m_pcheckBox_Defocus",
                                 "m_pcheckBox_Face",
                                 "m_pcheckBox_TPlane",
                                 "m_pcheckBox_Intrusion",
                                 "m_pcheckBox_Entrance",
                                 "m_pcheckBox_Exiting",
                                 "m_pcheckBox_Loitering",
                                 "m_pcheckBox_Rapid",
                                 "m_pcheckBox_Group",
                                 "m_pcheckBox_Parking",
                                 "m_pcheckBox_Baggage",
                                 "m_pcheckBox_UnBaggage",
                                 "m_pcheckBox_Scene",
                                 "m_pcheckBox_VCADetection",
                                 "m_pBtnCameraEventCopyto",
                                 "m_pBtnCameraEventSave",
                                 "m_pComboxAlarmInputSound",
                                 "m_pBtnACSSave"};
    int last = -1;
    for (const QString& name : milestones) {
        const int at = order.indexOf(name);
        EXPECT_GT(at, last) << qPrintable(name);
        last = at;
    }
    EXPECT_EQ(order.indexOf("m_pBtnCameraEventCopyto"), order.indexOf("m_pComboxVCADSound") + 1);
}

// Rectangles of the page's visible leaf controls, in frame coordinates.
QList<QPair<QString, QRect>> ControlRects(QWidget* frame, QWidget* page)
{
    QList<QPair<QString, QRect>> rects;
    for (QWidget* child : page->findChildren<QWidget*>()) {
        const QString name = child->objectName();
        const bool control = name.startsWith("m_p") || name.startsWith("label");
        if (!control || !child->isVisible() || name.startsWith("m_pFrameContainer") || name == "m_pWidget_Expert") {
            continue;
        }
        rects << qMakePair(name, QRect(child->mapTo(frame, QPoint(0, 0)), child->size()));
    }
    return rects;
}

// The client's own font for the time of a test: the layout must hold with it.
struct ClientFont
{
    ClientFont()
    {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(12);
        QApplication::setFont(font);
    }
    ~ClientFont() { QApplication::setFont(m_saved); }
    const QFont m_saved = QApplication::font();
};

// Every shown one-line label of the widget has room for its whole text.
void ExpectLabelsShowWhole(QWidget* parent)
{
    for (QLabel* label : parent->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->wordWrap() || label->text().isEmpty())
            continue;
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
            << qPrintable(label->objectName()) << " is clipped";
    }
}

TEST_F(EventManagementFormTest, MotionAndFacePagesFitTheFrameWithoutOverlaps)
{
    const ClientFont font;
    for (QWidget* page : {static_cast<QWidget*>(m_ui.pageMotion), static_cast<QWidget*>(m_ui.pageFace)}) {
        ShowPage(page);
        ExpectLabelsShowWhole(m_ui.m_pLabelEventType->parentWidget());
        ExpectLabelsShowWhole(page);
        const QRect stackRect(m_ui.m_pStackedWidgetCameraEvent->mapTo(&m_frame, QPoint(0, 0)),
                              m_ui.m_pStackedWidgetCameraEvent->size());
        const auto rects = ControlRects(&m_frame, page);
        ASSERT_GT(rects.size(), 10);
        for (int i = 0; i < rects.size(); ++i) {
            EXPECT_TRUE(stackRect.contains(rects[i].second)) << qPrintable(rects[i].first) << " is clipped";
            EXPECT_GE(rects[i].second.height(), 10) << qPrintable(rects[i].first) << " is squeezed";
            for (int j = i + 1; j < rects.size(); ++j) {
                EXPECT_FALSE(rects[i].second.intersects(rects[j].second))
                    << qPrintable(rects[i].first) << " overlaps " << qPrintable(rects[j].first);
            }
        }
        EXPECT_EQ(m_ui.m_pPreviewWnd_Motion->size(), QSize(352, 288));
        // A look at the page when asked for: CORVANE_FORM_SHOTS names the folder.
        const QImage shot = m_frame.grab().toImage();
        EXPECT_EQ(shot.size(), QSize(1155, 718));
        const QString shots = qEnvironmentVariable("CORVANE_FORM_SHOTS");
        if (!shots.isEmpty()) {
            shot.save(shots + "/h5-" + page->objectName() + ".png");
        }
    }
}

// Kinds, captions and size limits of the line-crossing page, the loitering
// page in full, what the other region-rule pages do differently, and the
// alarm-input and access-control tabs.
const Member kSmartAndDeviceMembers[] = {
    {"m_pcheckBox_TPlane", "CorvaGUIToolkit::CCheckBox", "Enable", {-1, 24}, {-1, -1}},
    {"m_pCheckBox_DualVCA_TPlane", "CorvaGUIToolkit::CCheckBox", "Enable Dual-VCA", {130, 24}, {130, 24}},
    {"m_pBtnLockPtz_plane", "CorvaGUIToolkit::CPushButton", "Lock", {-1, -1}, {kInf, kInf}},
    {"m_plabelTPlaneSchedule", "QLabel", "Arm Schedule:", {130, 24}, {-1, -1}},
    {"m_pcomboBox_TPlaneSchedule", "CorvaGUIToolkit::CComboBox", nullptr, {150, 24}, {kInf, 24}},
    {"m_pBtnTemplate_TPlane", "CorvaGUIToolkit::CPushButton", "Templates Edit", {130, -1}, {130, 24}},
    {"m_pCmb_TPlane_TriggerCamera", "CGroupComboBox", nullptr, {290, 24}, {290, 24}},
    {"m_plabelTPlaneRegion", "QLabel", "Arm Regions", {130, 24}, {kInf, 24}},
    {"m_plabelTPlaneLID", "QLabel", "Line ID:", {130, 24}, {130, 24}},
    {"m_pcomboBoxTPlaneLID", "CorvaGUIToolkit::CComboBox", nullptr, {150, 24}, {-1, -1}},
    {"m_pBtnPTZ_Plane", "CorvaGUIToolkit::CPushButton", "PTZ", {-1, 24}, {-1, 24}},
    {"m_plabelTPDirection", "QLabel", "Direction:", {130, 24}, {130, -1}},
    {"m_pcomboBoxTPDirection", "CorvaGUIToolkit::CComboBox", nullptr, {150, 24}, {kInf, 24}},
    {"m_pComboxTPlaneSound", "CorvaGUIToolkit::CComboBox", nullptr, {-1, -1}, {kInf, kInf}},
    {"m_pPreviewWnd_TPlane", "QFrame", nullptr, {352, 288}, {352, 288}},
    {"m_plabelTPlaneSens", "QLabel", "Sensitivity:", {100, 24}, {100, 24}},
    {"m_pSlider_TPlane_Sensitivity", "CorvaGUIToolkit::CSlider", nullptr, {20, -1}, {-1, 174}},
    {"m_pLineEdit_TPlane_Sensitivity", "CorvaGUIToolkit::CLineEdit", nullptr, {29, 24}, {29, 24}},
    {"m_pTableWidget_TPlane_Record", "CCheckTableWidget", nullptr, {240, 0}, {240, kInf}},

    {"m_pcheckBox_Loitering", "CorvaGUIToolkit::CCheckBox", "Enable", {130, 24}, {-1, -1}},
    {"m_pCheckBox_DualVCA_Loitering", "CorvaGUIToolkit::CCheckBox", "Enable Dual-VCA", {-1, 24}, {-1, kInf}},
    {"m_pBtnLockPtz_Loitering", "CorvaGUIToolkit::CPushButton", "Lock", {150, 24}, {150, 24}},
    {"m_labelLoiteringSche", "QLabel", "Arm Schedule:", {130, 24}, {-1, -1}},
    {"m_pcomboBox_LoiteringSchedule", "CorvaGUIToolkit::CComboBox", nullptr, {-1, 24}, {150, 24}},
    {"m_pBtnTemplate_Loitering", "CorvaGUIToolkit::CPushButton", "Templates Edit", {-1, 24}, {130, 24}},
    {"m_pCmb_Loitering_TriggerCamera", "CGroupComboBox", nullptr, {280, 24}, {280, 24}},
    {"m_plabelLoiteringReg", "QLabel", "Arm Regions", {130, 24}, {kInf, 24}},
    {"m_plabel_RegionID_Loitering", "QLabel", "Region ID:", {130, 24}, {-1, -1}},
    {"m_pcomboBox_LoRegionID", "CorvaGUIToolkit::CComboBox", nullptr, {-1, 24}, {150, 24}},
    {"m_pBtnPTZ_Loitering", "CorvaGUIToolkit::CPushButton", "PTZ", {130, 24}, {130, 24}},
    {"m_plabel_Duration_Loitering", "QLabel", "Duration:", {130, 24}, {130, kInf}},
    {"m_plineEditLoiteringDur", "CorvaGUIToolkit::CLineEdit", nullptr, {150, 24}, {150, kInf}},
    {"m_plabelDurationSec_Loitering", "QLabel", "sec", {30, 24}, {80, 24}},
    {"m_pComboxLoiteringSound", "CorvaGUIToolkit::CComboBox", nullptr, {-1, -1}, {kInf, kInf}},
    {"m_pPreviewWnd_Loitering", "QFrame", nullptr, {352, 288}, {352, 288}},
    {"m_pLabel_Loitering_Sensitivity", "QLabel", "Sensitivity:", {100, 24}, {100, 24}},
    {"m_pSlider_Loitering_Sensitivity", "CorvaGUIToolkit::CSlider", nullptr, {20, -1}, {-1, 174}},
    {"m_pLineEdit_Loitering_Sensitivity", "CorvaGUIToolkit::CLineEdit", nullptr, {29, 24}, {29, 24}},
    {"m_pTableWidget_Loitering_Alarmout", "CCheckTableWidget", nullptr, {240, 0}, {240, kInf}},
    {"m_pTableWidget_Loitering_Record", "CCheckTableWidget", nullptr, {240, 0}, {240, kInf}},
    {"m_pTableWidget_Loitering_Other", "CCheckTableWidgetEx", nullptr, {240, 0}, {240, kInf}},

    {"m_pCheckBox_DualVCA_Rapid", "CorvaGUIToolkit::CCheckBox", "Enable Dual-VCA", {-1, 24}, {-1, 24}},
    {"m_pBtnLockPtz_Rapid", "CorvaGUIToolkit::CPushButton", "Lock", {-1, 24}, {kInf, kInf}},
    {"m_pcomboBox_RapidSchedule", "CorvaGUIToolkit::CComboBox", nullptr, {150, 24}, {kInf, 24}},
    {"m_pBtnTemplate_Rapid", "CorvaGUIToolkit::CPushButton", "Templates Edit", {130, -1}, {130, 24}},
    {"m_pBtnPTZ_Rapid", "CorvaGUIToolkit::CPushButton", "PTZ", {130, -1}, {130, 24}},
    {"m_pCmb_Rapid_TriggerCamera", "CGroupComboBox", nullptr, {280, 24}, {280, 24}},
    {"m_pcomboBox_RaRegionID", "CorvaGUIToolkit::CComboBox", nullptr, {150, 24}, {kInf, kInf}},
    {"m_pLabel_Rapid_Sensitivity", "QLabel", "Sensitivity:", {100, 24}, {100, 24}},

    {"m_pBtnLockPtz_Parking", "CorvaGUIToolkit::CPushButton", "Lock", {150, 24}, {150, kInf}},
    {"m_pBtnTemplate_Parking", "CorvaGUIToolkit::CPushButton", "Templates Edit", {130, -1}, {130, 24}},
    {"m_pBtnPTZ_Parking", "CorvaGUIToolkit::CPushButton", "PTZ", {130, -1}, {130, 24}},
    {"m_pcomboBox_PrRegionID", "CorvaGUIToolkit::CComboBox", nullptr, {-1, 24}, {150, kInf}},
    {"m_plineEditParkingDur", "CorvaGUIToolkit::CLineEdit", nullptr, {130, 24}, {130, kInf}},
    {"label_ParkingSensitivity", "QLabel", "Sensitivity:", {80, 24}, {80, 24}},

    {"m_pCheckBox_DualVCA_UnBaggage", "CorvaGUIToolkit::CCheckBox", "Enable Dual-VCA", {-1, 24}, {-1, kInf}},
    {"m_pBtnLockPtz_UnBaggage", "CorvaGUIToolkit::CPushButton", "Lock", {150, 24}, {150, kInf}},
    {"m_pcomboBox_UnBaggageSchedule", "CorvaGUIToolkit::CComboBox", nullptr, {135, 24}, {150, 24}},
    {"m_pBtnTemplate_UnBaggage", "CorvaGUIToolkit::CPushButton", "Templates Edit", {130, 24}, {130, 24}},
    {"m_plabel_RegionID_UnBaggage", "QLabel", "Region ID:", {130, 24}, {-1, -1}},
    {"m_pcomboBox_uBaRegionID", "CorvaGUIToolkit::CComboBox", nullptr, {135, 24}, {150, kInf}},
    {"m_pBtnPTZ_UnBaggage", "CorvaGUIToolkit::CPushButton", "PTZ", {130, -1}, {130, 24}},
    {"m_plabel_Duration_UnBaggage", "QLabel", "Duration:", {130, 24}, {kInf, kInf}},
    {"m_plineEditUnBaggageDur", "CorvaGUIToolkit::CLineEdit", nullptr, {130, 24}, {130, kInf}},
    {"m_pComboxUnBagSound", "CorvaGUIToolkit::CComboBox", nullptr, {-1, -1}, {kInf, kInf}},
    {"label_UnBaggageSensitivity", "QLabel", "Sensitivity:", {100, 24}, {100, 24}},

    {"widget", "QWidget", nullptr, {228, -1}, {228, kInf}},
    {"m_pAlarmInTreeViewWidget", "CTreeViewWidget", nullptr, {-1, -1}, {kInf, kInf}},
    {"m_pLabelTitle_AlarmIn", "CorvaGUIToolkit::CElideLabel", "", {-1, 24}, {kInf, 24}},
    {"m_pBtnCopyto_AlarmIn", "CorvaGUIToolkit::CPushButton", "Copy to...", {110, 24}, {110, 24}},
    {"m_pBtnAlarmInSave", "CorvaGUIToolkit::CPushButton", "Save", {110, 24}, {110, 24}},
    {"m_pcheckBox_AlarmIn", "CorvaGUIToolkit::CCheckBox", "Enable", {-1, 22}, {-1, 22}},
    {"m_pFrameContainer_AlarmIn", "QFrame", nullptr, {-1, -1}, {-1, -1}},
    {"m_pLabelAlarmName_AlarmIn", "QLabel", "Alarm Name:", {130, 24}, {-1, -1}},
    {"m_pEdit_AlarmIn_Name", "CorvaGUIToolkit::CValidateLineEdit", nullptr, {280, 24}, {280, 24}},
    {"m_LabelAlarmStatus", "QLabel", "Alarm Status:", {130, 24}, {-1, -1}},
    {"m_pFrameRadioBtn", "QFrame", nullptr, {-1, -1}, {280, 26}},
    {"m_pRadioButtonNO", "QRadioButton", "NO", {130, 22}, {130, 22}},
    {"m_pRadioButtonNC", "QRadioButton", "NC", {130, 22}, {130, 22}},
    {"m_pLabelSchedule_AlarmIn", "QLabel", "Arm Schedule:", {130, 24}, {-1, -1}},
    {"m_pcomboBox_AlarmInSchedule", "CorvaGUIToolkit::CComboBox", nullptr, {150, 24}, {150, 24}},
    {"m_pBtnTemplate_AlarmIn", "CorvaGUIToolkit::CPushButton", "Templates Edit", {-1, 24}, {130, 24}},
    {"m_pLabelCameraLink_AlarmIn", "QLabel", "Camera Linkage:", {130, 24}, {-1, -1}},
    {"m_pComboBox_AlarmIn_TriggerCamera", "CGroupComboBox", nullptr, {280, 24}, {280, 24}},
    {"m_pComboxAlarmInputSound", "CorvaGUIToolkit::CComboBox", nullptr, {-1, -1}, {kInf, kInf}},
    {"m_pTableWidget_AlarmIn_Alarmout", "CCheckTableWidget", nullptr, {210, -1}, {210, kInf}},
    {"m_pTableWidget_AlarmIn_Record", "CCheckTableWidget", nullptr, {210, -1}, {210, kInf}},
    {"m_pTableWidget_AlarmIn_Other", "CCheckTableWidgetEx", nullptr, {210, -1}, {210, kInf}},
    {"m_pWidgetPTZLink", "QWidget", nullptr, {180, -1}, {-1, -1}},
    {"m_pCheckLinkPTZ", "CorvaGUIToolkit::CCheckBox", "Link PTZ", {-1, 24}, {-1, -1}},
    {"m_pcomboBox_PTZCamera", "CorvaGUIToolkit::CComboBox", nullptr, {130, 22}, {kInf, 22}},
    {"m_pRadioBtn_Preset", "CorvaGUIToolkit::CRadioButton", "Preset", {100, 22}, {100, 22}},
    {"m_pspinBox_Preset", "CorvaGUIToolkit::CSpinBox", nullptr, {60, 22}, {60, 22}},
    {"m_pRadioBtn_Patrol", "CorvaGUIToolkit::CRadioButton", "Patrol", {100, 22}, {100, 22}},
    {"m_pspinBox_Patrol", "CorvaGUIToolkit::CSpinBox", nullptr, {60, 22}, {60, 22}},
    {"m_pRadioBtn_Pattern", "CorvaGUIToolkit::CRadioButton", "Pattern", {100, 22}, {100, 22}},
    {"m_pspinBox_Pattern", "CorvaGUIToolkit::CSpinBox", nullptr, {60, 22}, {60, 22}},

    {"widget_17", "QWidget", nullptr, {228, -1}, {228, kInf}},
    {"m_pACSDeviceTreeViewWidget", "CTreeViewWidget", nullptr, {-1, -1}, {kInf, kInf}},
    {"m_pLableEventType", "QLabel", "Select Event Type:", {130, 24}, {130, kInf}},
    {"m_pComboBoxACSMinorEventType", "CorvaGUIToolkit::CComboBox", nullptr, {150, 24}, {150, 24}},
    {"m_pLabelACS", "CorvaGUIToolkit::CElideLabel", "", {-1, 24}, {kInf, kInf}},
    {"m_pBtnACSCopyto", "CorvaGUIToolkit::CPushButton", "Copy to...", {110, 24}, {110, 24}},
    {"m_pBtnACSSave", "CorvaGUIToolkit::CPushButton", "Save", {110, 24}, {110, 24}},
    {"m_pACSAlarmConotainer", "QFrame", nullptr, {-1, -1}, {-1, -1}},
    {"label_ACSEventType", "QLabel", "Event Type:", {-1, -1}, {-1, -1}},
    {"m_pLabelCameraLink_ACS", "QLabel", "Camera Linkage:", {80, 24}, {-1, -1}},
    {"m_pComboBox_TriggerCamera", "CGroupComboBox", nullptr, {-1, 24}, {kInf, 24}},
    {"m_pComboxAlarmSound", "CorvaGUIToolkit::CComboBox", nullptr, {-1, -1}, {kInf, kInf}},
    {"m_pTableWidgetACSEventTypes", "CCheckTableWidgetEx", nullptr, {-1, -1}, {kInf, kInf}},
    {"m_pTableWidgetACSLinks", "CCheckTableWidgetEx", nullptr, {-1, -1}, {kInf, kInf}},
};

TEST_F(EventManagementFormTest, SmartRuleAlarmInputAndAccessControlMembersHaveTheirKindsCaptionsAndSizes)
{
    for (const Member& m : kSmartAndDeviceMembers) {
        QWidget* widget = Find(m.name);
        ExpectMember(widget, m);
        ASSERT_NE(widget, nullptr) << m.name;
        EXPECT_TRUE(widget->isEnabled()) << m.name;
        EXPECT_FALSE(widget->isHidden()) << m.name;
    }
    for (QSlider* slider : {static_cast<QSlider*>(m_ui.m_pSlider_TPlane_Sensitivity),
                            static_cast<QSlider*>(m_ui.m_pSlider_Loitering_Sensitivity),
                            static_cast<QSlider*>(m_ui.m_pSlider_UnBaggage_Sensitivity)}) {
        EXPECT_EQ(slider->orientation(), Qt::Vertical) << qPrintable(slider->objectName());
        EXPECT_EQ(slider->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed) << qPrintable(slider->objectName());
    }
    EXPECT_EQ(m_ui.m_pLineEdit_Rapid_Sensitivity->alignment(), Qt::AlignCenter);
    EXPECT_EQ(m_ui.m_pPreviewWnd_Parking->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(m_ui.m_pPreviewWnd_TPlane->lineWidth(), 0);
    EXPECT_EQ(m_ui.m_pFrameContainer_Rapid->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    EXPECT_FALSE(m_ui.m_pBtnCopyto_AlarmIn->isFlat());
    EXPECT_FALSE(m_ui.m_pBtnACSCopyto->isFlat());
    // The fourth tab's header is frameless, the fifth tab's parts are raised panels.
    EXPECT_EQ(m_ui.frame_2->frameShape(), QFrame::StyledPanel);
    EXPECT_EQ(m_ui.frame_2->frameShadow(), QFrame::Raised);
    EXPECT_EQ(m_ui.m_pACSAlarmConotainer->frameShape(), QFrame::StyledPanel);
    EXPECT_EQ(m_ui.frame_5->frameShape(), QFrame::NoFrame);
    for (QWidget* panel : {m_ui.widget, m_ui.widget_6, m_ui.widget_17, m_ui.widget_5}) {
        const QString name = panel->objectName();
        EXPECT_EQ(panel->styleSheet(), "QWidget#" + name +
                                           "\n{\n\tborder-image:url(:/Corvane/Tree/Images/Public/Control/Tree/"
                                           "TreeBgExA.png) 34 5 16 5;\n\tborder-width:34 5 16 5;\n}")
            << qPrintable(name);
    }
    for (QAbstractButton* copy : {static_cast<QAbstractButton*>(m_ui.m_pBtnCopyto_AlarmIn),
                                  static_cast<QAbstractButton*>(m_ui.m_pBtnACSCopyto)})
        EXPECT_EQ(IconImage(copy->icon()), IconImage(m_ui.m_pBtnCameraEventCopyto->icon()));
    for (QAbstractButton* save :
         {static_cast<QAbstractButton*>(m_ui.m_pBtnAlarmInSave), static_cast<QAbstractButton*>(m_ui.m_pBtnACSSave)})
        EXPECT_EQ(IconImage(save->icon()), IconImage(m_ui.m_pBtnCameraEventSave->icon()));
}

// The roles every region-rule page of this form carries, by member name.
QStringList RegionRoleNames(const QString& stem)
{
    QStringList names;
    for (const char* role : {"m_pcheckBox_%1",
                             "m_pFrameContainer_%1",
                             "m_pCheckBox_DualVCA_%1",
                             "m_pBtnLockPtz_%1",
                             "m_label%1Sche",
                             "m_pcomboBox_%1Schedule",
                             "m_pBtnTemplate_%1",
                             "m_pCmb_%1_TriggerCamera",
                             "m_plabel%1Reg",
                             "m_plabel_RegionID_%1",
                             "m_pBtnPTZ_%1",
                             "m_pPreviewWnd_%1",
                             "m_pSlider_%1_Sensitivity",
                             "m_pLineEdit_%1_Sensitivity",
                             "m_pbtnDraw%1",
                             "m_pbtnSelect%1",
                             "m_pBtnDeleteOne%1",
                             "m_pBtnDeleteAll_%1",
                             "m_pTableWidget_%1_Alarmout",
                             "m_pTableWidget_%1_Record",
                             "m_pTableWidget_%1_Other"})
        names << QString::fromLatin1(role).arg(stem);
    return names;
}

TEST_F(EventManagementFormTest, RegionRulePagesCarryTheirRolesAndLackOnlyWhatTheyLack)
{
    struct RegionPage
    {
        const char* stem;
        const char* regionCombo;
        bool duration;
        bool namedSensitivityLabel;
    };
    const RegionPage pages[] = {
        {"Loitering", "m_pcomboBox_LoRegionID", true, true},
        {"Rapid", "m_pcomboBox_RaRegionID", false, true},
        {"Parking", "m_pcomboBox_PrRegionID", true, false},
        {"UnBaggage", "m_pcomboBox_uBaRegionID", true, false},
    };
    for (const RegionPage& p : pages) {
        const QString stem = QString::fromLatin1(p.stem);
        QWidget* page = Find(qPrintable("page" + stem));
        ASSERT_NE(page, nullptr) << p.stem;
        QWidget* container = Find(qPrintable("m_pFrameContainer_" + stem));
        QStringList roles = RegionRoleNames(stem);
        roles << QString::fromLatin1(p.regionCombo);
        for (const QString& name : roles) {
            QWidget* widget = Find(qPrintable(name));
            ASSERT_NE(widget, nullptr) << qPrintable(name);
            const bool ofPage = name.startsWith("m_pcheckBox_") || name.startsWith("m_pFrameContainer_");
            EXPECT_EQ(widget->parentWidget(), ofPage ? page : container) << qPrintable(name);
        }
        for (const char* role : {"m_plabel_Duration_%1", "m_plineEdit%1Dur", "m_plabelDurationSec_%1"}) {
            const QString name = QString::fromLatin1(role).arg(stem);
            EXPECT_EQ(Find(qPrintable(name)) != nullptr, p.duration) << qPrintable(name);
        }
        const QString sensitivity = QStringLiteral("m_pLabel_%1_Sensitivity").arg(stem);
        EXPECT_EQ(Find(qPrintable(sensitivity)) != nullptr, p.namedSensitivityLabel) << qPrintable(sensitivity);
    }
}

// Row and column of a widget in the grid that holds it.
QPair<int, int> Cell(QGridLayout* grid, QWidget* widget)
{
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    const int index = grid->indexOf(widget);
    if (index >= 0)
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return qMakePair(row, column);
}

TEST_F(EventManagementFormTest, EachPageKeepsItsSoundBoxAndRegionRowWhereItsPlanPutsIt)
{
    using CellOf = QPair<int, int>;
    EXPECT_EQ(Cell(m_ui.gridLayout_TPlaneSettings, m_ui.m_pComboxTPlaneSound), CellOf(3, 1));
    EXPECT_EQ(Cell(m_ui.gridLayout_TPlaneSettings, m_ui.m_pcomboBoxTPDirection), CellOf(4, 5));
    EXPECT_EQ(Cell(m_ui.gridLayout_LoiteringSettings, m_ui.m_pComboxLoiteringSound), CellOf(0, 2));
    EXPECT_EQ(Cell(m_ui.gridLayout_LoiteringSettings, m_ui.m_plabelDurationSec_Loitering), CellOf(4, 6));
    EXPECT_EQ(Cell(m_ui.gridLayout_RapidSettings, m_ui.m_pComboxRapidSound), CellOf(3, 2));
    EXPECT_EQ(Cell(m_ui.gridLayout_ParkingSettings, m_ui.m_pComboxParkingSound), CellOf(0, 2));
    EXPECT_EQ(Cell(m_ui.gridLayout_UnBaggageSettings, m_ui.m_pComboxUnBagSound), CellOf(4, 3));
    // Fast moving has no duration: its region row ends with the PTZ button.
    QGridLayout* rapid = m_ui.gridLayout_RapidSettings;
    const int ptzColumn = Cell(rapid, m_ui.m_pBtnPTZ_Rapid).second;
    for (int column = ptzColumn + 1; column < rapid->columnCount(); ++column) {
        QLayoutItem* item = rapid->itemAtPosition(4, column);
        EXPECT_TRUE(item == nullptr || item->widget() == nullptr) << "column " << column;
    }
    // Unattended baggage keeps its client-action table to the left of its cell.
    QLayoutItem* other = m_ui.gridLayout_UnBaggageLinkage->itemAtPosition(0, 2);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->widget(), m_ui.m_pTableWidget_UnBaggage_Other);
    EXPECT_EQ(other->alignment(), Qt::AlignLeft);
    // Access control: event types in the first column, camera linkage and
    // client actions in columns 1 to 3, the sound at the end of row 2.
    QGridLayout* acs = m_ui.gridLayout_108;
    EXPECT_EQ(Cell(acs, Find("label_ACSEventType")), CellOf(2, 0));
    EXPECT_EQ(Cell(acs, m_ui.m_pTableWidgetACSEventTypes), CellOf(3, 0));
    EXPECT_EQ(Cell(acs, m_ui.m_pLabelCameraLink_ACS), CellOf(2, 1));
    EXPECT_EQ(Cell(acs, m_ui.m_pComboBox_TriggerCamera), CellOf(2, 2));
    EXPECT_EQ(Cell(acs, m_ui.m_pTableWidgetACSLinks), CellOf(3, 1));
    EXPECT_EQ(Cell(acs, m_ui.m_pComboxAlarmSound), CellOf(2, 4));
    EXPECT_TRUE(m_ui.m_pACSAlarmConotainer->isAncestorOf(m_ui.m_pComboxAlarmSound));
    EXPECT_TRUE(m_ui.m_pTabWidgetPage2->isAncestorOf(m_ui.m_pWidgetPTZLink));
    EXPECT_EQ(m_ui.m_pcheckBox_AlarmIn->parentWidget(), m_ui.widget_6);
    EXPECT_EQ(m_ui.m_pRadioButtonNC->parentWidget(), m_ui.m_pFrameRadioBtn);
    EXPECT_EQ(m_ui.m_pRadioButtonNO->geometry(), QRect(0, 1, 130, 22));
    EXPECT_EQ(m_ui.m_pRadioButtonNC->geometry(), QRect(136, 1, 130, 22));
}

// A click on the button's indicator, where a user aims.
void ClickIndicator(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}

TEST_F(EventManagementFormTest, AlarmStatusIsOneChoiceWhilePtzActionsAreIndependent)
{
    m_ui.m_pTabWidget->setCurrentWidget(m_ui.m_pTabWidgetPage2);
    m_frame.resize(1600, 1000);
    m_frame.show();
    QApplication::processEvents();
    for (QWidget* status : {m_ui.m_pRadioButtonNO, m_ui.m_pRadioButtonNC}) {
        EXPECT_TRUE(m_ui.m_pFrameRadioBtn->rect().contains(status->geometry()))
            << qPrintable(status->objectName()) << " is cut by its frame";
    }
    EXPECT_FALSE(m_ui.m_pRadioButtonNO->isChecked());
    EXPECT_FALSE(m_ui.m_pRadioButtonNC->isChecked());

    ClickIndicator(m_ui.m_pRadioButtonNO);
    EXPECT_TRUE(m_ui.m_pRadioButtonNO->isChecked());
    ClickIndicator(m_ui.m_pRadioButtonNC);
    EXPECT_TRUE(m_ui.m_pRadioButtonNC->isChecked());
    EXPECT_FALSE(m_ui.m_pRadioButtonNO->isChecked());
    ClickIndicator(m_ui.m_pRadioButtonNO);
    EXPECT_FALSE(m_ui.m_pRadioButtonNC->isChecked());

    ClickIndicator(m_ui.m_pRadioBtn_Preset);
    ClickIndicator(m_ui.m_pRadioBtn_Pattern);
    EXPECT_TRUE(m_ui.m_pRadioBtn_Preset->isChecked()) << "choosing Pattern leaves Preset as it was";
    EXPECT_FALSE(m_ui.m_pRadioBtn_Patrol->isChecked());
    EXPECT_TRUE(m_ui.m_pRadioBtn_Pattern->isChecked());
    ClickIndicator(m_ui.m_pRadioBtn_Preset);
    EXPECT_FALSE(m_ui.m_pRadioBtn_Preset->isChecked()) << "a lone PTZ action can be cleared again";
    EXPECT_TRUE(m_ui.m_pRadioButtonNO->isChecked()) << "the PTZ actions never touch the alarm status";
}

// The headers naming the chosen camera, alarm input or access-control object:
// a long name is cut in the header, told whole in its tool tip, and the
// form needs no more room for it than for a short one.
TEST_F(EventManagementFormTest, ObjectHeadersCutLongNamesWithoutWideningTheForm)
{
    const QString name = "Loading Bay Gate Entrance Camera Facing The Street Towards The Visitor Car Park_"
                         "Headquarters Campus North Wing Network Video Recorder Event Configuration";
    for (CorvaGUIToolkit::CElideLabel* header :
         {m_ui.m_pLabelCameraEvent, m_ui.m_pLabelTitle_AlarmIn, m_ui.m_pLabelACS}) {
        SCOPED_TRACE(header->objectName().toStdString());
        for (int i = 0; i < m_ui.m_pTabWidget->count(); ++i) {
            if (m_ui.m_pTabWidget->widget(i)->isAncestorOf(header))
                m_ui.m_pTabWidget->setCurrentIndex(i);
        }
        ShowPage(m_ui.pageMotion);
        header->SetFullText("Gate_Lobby Recorder Event Configuration");
        QApplication::processEvents();
        const int least = m_frame.minimumSizeHint().width();
        ASSERT_LT(least, m_frame.width());

        header->SetFullText(name);
        QApplication::processEvents();
        EXPECT_EQ(m_frame.minimumSizeHint().width(), least);
        EXPECT_EQ(m_frame.width(), 1155);
        EXPECT_TRUE(header->text().endsWith(QChar(0x2026))) << header->text().toStdString();
        EXPECT_LE(header->fontMetrics().horizontalAdvance(header->text()), header->contentsRect().width());
        EXPECT_EQ(header->toolTip(), name);
        EXPECT_EQ(header->GetFullText(), name);
    }
}

TEST_F(EventManagementFormTest, RetranslatingRestoresSmartRuleAndDeviceTabCaptions)
{
    m_ui.m_pbtnDrawLoitering->setText("stale");
    m_ui.m_pbtnDrawLoitering->setToolTip("stale");
    m_ui.m_plabelTPDirection->setText("stale");
    m_ui.m_pRadioBtn_Patrol->setText("stale");
    m_ui.m_pLableEventType->setText("stale");
    m_ui.m_pLabelTitle_AlarmIn->setText("Door 1 Event Configuration");
    m_ui.m_pTabWidget->setTabText(m_ui.m_pTabWidget->indexOf(m_ui.m_pTabWidgetPage5), "ACS Event");
    m_ui.retranslateUi(&m_frame);
    EXPECT_TRUE(m_ui.m_pbtnDrawLoitering->text().isEmpty());
    EXPECT_EQ(m_ui.m_pbtnDrawLoitering->toolTip(), "Draw Region");
    EXPECT_EQ(m_ui.m_plabelTPDirection->text(), "Direction:");
    EXPECT_EQ(m_ui.m_pRadioBtn_Patrol->text(), "Patrol");
    EXPECT_EQ(m_ui.m_pLableEventType->text(), "Select Event Type:");
    EXPECT_TRUE(m_ui.m_pLabelTitle_AlarmIn->text().isEmpty());
    EXPECT_TRUE(m_ui.m_pTabWidget->tabText(m_ui.m_pTabWidget->indexOf(m_ui.m_pTabWidgetPage5)).isEmpty());
}

TEST_F(EventManagementFormTest, FocusRunsThroughTheSmartRuleAlarmInputAndAccessControlControlsInTheirOrder)
{
    const QStringList order = FocusOrder(m_ui.m_pTabWidget, OutsideTheFocusChain(m_ui));
    const QStringList tail{"m_pbtnDraw%1",
                           "m_pbtnSelect%1",
                           "m_pBtnDeleteOne%1",
                           "m_pBtnDeleteAll_%1",
                           "m_pTableWidget_%1_Alarmout",
                           "m_pTableWidget_%1_Record",
                           "m_pTableWidget_%1_Other"};
    struct Run
    {
        QStringList names;
        const char* next;  // the first member after the run
    };
    auto stemmed = [&tail](const QString& stem, QStringList head) {
        head << tail;
        for (QString& name : head)
            name.replace(QLatin1String("%1"), stem);
        return head;
    };
    const Run runs[] = {
        {{"m_pTableWidgetFaceOther",
          "m_pcheckBox_TPlane",
          "m_pCheckBox_DualVCA_TPlane",
          "m_pBtnLockPtz_plane",
          "m_pcomboBox_TPlaneSchedule",
          "m_pBtnTemplate_TPlane",
          "m_pCmb_TPlane_TriggerCamera",
          "m_pComboxTPlaneSound",
          "m_pcomboBoxTPlaneLID",
          "m_pBtnPTZ_Plane",
          "m_pcomboBoxTPDirection",
          "m_pSlider_TPlane_Sensitivity",
          "m_pLineEdit_TPlane_Sensitivity",
          "m_pbtnDrawLine",
          "m_pbtnSelectLine",
          "m_pBtnDeleteOneTPlane",
          "m_pBtnDeleteAll_TPlane",
          "m_pTableWidget_TPlane_Alarmout",
          "m_pTableWidget_TPlane_Record",
          "m_pTableWidget_TPlane_Other"},
         "m_pcheckBox_Intrusion"},
        {stemmed("Loitering",
                 {"m_pcheckBox_%1", "m_pCheckBox_DualVCA_%1", "m_pBtnLockPtz_%1", "m_pComboxLoiteringSound",
                  "m_pcomboBox_%1Schedule", "m_pBtnTemplate_%1", "m_pCmb_%1_TriggerCamera", "m_pcomboBox_LoRegionID",
                  "m_pBtnPTZ_%1", "m_plineEdit%1Dur", "m_pSlider_%1_Sensitivity", "m_pLineEdit_%1_Sensitivity"}),
         "m_pcheckBox_Rapid"},
        {stemmed("Rapid",
                 {"m_pcheckBox_%1", "m_pCheckBox_DualVCA_%1", "m_pBtnLockPtz_%1", "m_pcomboBox_%1Schedule",
                  "m_pBtnTemplate_%1", "m_pCmb_%1_TriggerCamera", "m_pComboxRapidSound", "m_pcomboBox_RaRegionID",
                  "m_pBtnPTZ_%1", "m_pSlider_%1_Sensitivity", "m_pLineEdit_%1_Sensitivity"}),
         "m_pcheckBox_Group"},
        {stemmed("Parking",
                 {"m_pcheckBox_%1", "m_pCheckBox_DualVCA_%1", "m_pBtnLockPtz_%1", "m_pComboxParkingSound",
                  "m_pcomboBox_%1Schedule", "m_pBtnTemplate_%1", "m_pCmb_%1_TriggerCamera", "m_pcomboBox_PrRegionID",
                  "m_pBtnPTZ_%1", "m_plineEdit%1Dur", "m_pSlider_%1_Sensitivity", "m_pLineEdit_%1_Sensitivity"}),
         "m_pcheckBox_Baggage"},
        {stemmed("UnBaggage",
                 {"m_pcheckBox_%1", "m_pCheckBox_DualVCA_%1", "m_pBtnLockPtz_%1", "m_pcomboBox_%1Schedule",
                  "m_pBtnTemplate_%1", "m_pCmb_%1_TriggerCamera", "m_pcomboBox_uBaRegionID", "m_pBtnPTZ_%1",
                  "m_pComboxUnBagSound", "m_plineEdit%1Dur", "m_pSlider_%1_Sensitivity", "m_pLineEdit_%1_Sensitivity"}),
         "m_pcheckBox_Scene"},
        {{"m_pBtnCameraEventSave",
          "m_pcheckBox_AlarmIn",
          "m_pEdit_AlarmIn_Name",
          "m_pRadioButtonNO",
          "m_pRadioButtonNC",
          "m_pcomboBox_AlarmInSchedule",
          "m_pBtnTemplate_AlarmIn",
          "m_pComboBox_AlarmIn_TriggerCamera",
          "m_pComboxAlarmInputSound",
          "m_pTableWidget_AlarmIn_Alarmout",
          "m_pTableWidget_AlarmIn_Record",
          "m_pCheckLinkPTZ",
          "m_pcomboBox_PTZCamera",
          "m_pRadioBtn_Preset",
          "m_pspinBox_Preset",
          "m_pRadioBtn_Patrol",
          "m_pspinBox_Patrol",
          "m_pRadioBtn_Pattern",
          "m_pspinBox_Pattern",
          "m_pTableWidget_AlarmIn_Other",
          "m_pBtnCopyto_AlarmIn",
          "m_pBtnAlarmInSave"},
         nullptr},
        {{"m_pComboBoxACSMinorEventType", "m_pComboBox_TriggerCamera", "m_pComboxAlarmSound", "m_pTableWidgetACSLinks",
          "m_pBtnACSCopyto", "m_pBtnACSSave"},
         nullptr},
    };
    for (const Run& run : runs) {
        QStringList expected = run.names;
        if (run.next)
            expected << run.next;
        const int at = order.indexOf(expected.first());
        ASSERT_GE(at, 0) << qPrintable(expected.first());
        EXPECT_EQ(order.mid(at, expected.size()).join(", ").toStdString(), expected.join(", ").toStdString());
    }
    EXPECT_LT(order.indexOf("m_pBtnAlarmInSave"), order.indexOf("m_pComboBoxACSMinorEventType"));
}

// A look at the frame when asked for: CORVANE_FORM_SHOTS names the folder.
void SaveShotWhenAsked(QWidget& frame, const QString& name)
{
    const QString shots = qEnvironmentVariable("CORVANE_FORM_SHOTS");
    if (!shots.isEmpty())
        frame.grab().save(shots + "/h5-" + name + ".png");
}

// Every shown caption of the widget, one-line label or button, has room for its text.
void ExpectCaptionsShowWhole(QWidget* parent)
{
    ExpectLabelsShowWhole(parent);
    for (QAbstractButton* button : parent->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        EXPECT_LE(button->sizeHint().width(), button->width()) << qPrintable(button->objectName()) << " is clipped";
    }
}

// The visible controls of area lie inside bounds, and none overlaps another
// unless one holds the other.
void ExpectLaidOutApart(QWidget* frame, QWidget* area, const QRect& bounds)
{
    QList<QWidget*> controls;
    for (QWidget* child : area->findChildren<QWidget*>()) {
        const QString name = child->objectName();
        if ((name.startsWith("m_p") || name.startsWith("label")) && child->isVisible())
            controls << child;
    }
    ASSERT_GT(controls.size(), 10) << qPrintable(area->objectName());
    auto rect = [frame](QWidget* w) { return QRect(w->mapTo(frame, QPoint(0, 0)), w->size()); };
    for (int i = 0; i < controls.size(); ++i) {
        QWidget* a = controls[i];
        EXPECT_TRUE(bounds.contains(rect(a))) << qPrintable(a->objectName()) << " is clipped";
        EXPECT_GE(a->height(), 10) << qPrintable(a->objectName()) << " is squeezed";
        for (int j = i + 1; j < controls.size(); ++j) {
            QWidget* b = controls[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            EXPECT_FALSE(rect(a).intersects(rect(b)))
                << qPrintable(a->objectName()) << " overlaps " << qPrintable(b->objectName());
        }
    }
}

TEST_F(EventManagementFormTest, SmartRulePagesShowTheirTextWholeInTheClientFontWithFixedPreviews)
{
    const ClientFont font;
    Corvane::FitEventFormToText(m_frame);
    QWidget* pages[] = {m_ui.pageTPlane, m_ui.pageLoitering, m_ui.pageRapid, m_ui.pageParking, m_ui.pageUnBaggage};
    for (QWidget* page : pages) {
        const QString stem = page->objectName().mid(4);
        QFrame* previewFrame = m_frame.findChild<QFrame*>("m_pPreviewWnd_" + stem);
        QWidget* record = Find(qPrintable("m_pTableWidget_" + stem + "_Record"));
        ASSERT_NE(previewFrame, nullptr);
        ASSERT_NE(record, nullptr);

        ShowPage(page);
        const int smallHeight = record->height();
        m_frame.resize(1600, 1000);
        QApplication::processEvents();
        SCOPED_TRACE(qPrintable(page->objectName()));
        ExpectCaptionsShowWhole(page);
        ExpectLaidOutApart(&m_frame, page,
                           QRect(m_ui.m_pStackedWidgetCameraEvent->mapTo(&m_frame, QPoint(0, 0)),
                                 m_ui.m_pStackedWidgetCameraEvent->size()));
        EXPECT_EQ(previewFrame->size(), QSize(352, 288));
        EXPECT_EQ(record->width(), 240);
        EXPECT_GT(record->height(), smallHeight) << "the linkage tables take the spare height";
        SaveShotWhenAsked(m_frame, page->objectName());
        m_frame.hide();
    }
}

TEST_F(EventManagementFormTest, AlarmInputAndAccessControlTabsShowTheirTextWholeBesideFixedTreePanels)
{
    const ClientFont font;
    Corvane::FitEventFormToText(m_frame);
    m_frame.resize(1600, 1000);
    m_frame.show();
    const struct
    {
        QWidget* tab;
        QWidget* treePanel;
        QWidget* workPanel;
    } tabs[] = {{m_ui.m_pTabWidgetPage2, m_ui.widget, m_ui.widget_6},
                {m_ui.m_pTabWidgetPage5, m_ui.widget_17, m_ui.widget_5}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(qPrintable(t.tab->objectName()));
        m_ui.m_pTabWidget->setCurrentWidget(t.tab);
        QApplication::processEvents();
        ExpectCaptionsShowWhole(t.tab);
        ExpectLaidOutApart(&m_frame, t.workPanel,
                           QRect(t.workPanel->mapTo(&m_frame, QPoint(0, 0)), t.workPanel->size()));
        EXPECT_EQ(t.treePanel->width(), 228);
        EXPECT_GT(t.workPanel->width(), 1600 - 2 * 228) << "the work panel takes the spare width";
        SaveShotWhenAsked(m_frame, t.tab->objectName());
    }
    EXPECT_EQ(m_ui.m_pTableWidget_AlarmIn_Record->width(), 210);
    EXPECT_LT(m_ui.frame_2->height(), 50) << "the header keeps the height of its controls";
    EXPECT_GT(m_ui.m_pTableWidgetACSLinks->height(), 600) << "the lists take the rest";
}

}  // namespace event_management_form_test
