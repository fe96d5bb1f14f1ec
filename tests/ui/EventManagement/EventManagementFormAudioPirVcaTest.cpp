// The audio exception, PIR and VCA exception pages of the shared event form
// as the set-up leaves them: members, kinds, captions, sizes, parents and
// the focus chain through each page.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QSlider>

#include "ui/EventManagement/EventManagementImages.h"
#include "ui_EventManagement.h"

namespace event_management_form_audio_pir_vca_test {

const int kInf = QWIDGETSIZE_MAX;

struct Member
{
    const char* name;
    const char* kind;
    const char* caption;  // nullptr: none to check
    QSize min;            // -1: not checked
    QSize max;
};

struct Page
{
    const char* page;
    const char* container;
    std::vector<Member> members;
    std::vector<const char*> focus;  // from the enable box to the next page's
};

const Page kPages[] = {
    {"pageAudio",
     "m_pFrameContainer_Audio",
     {
         {"m_pcheckBox_Audio", "CorvaGUIToolkit::CCheckBox", "Enable Audio Input Exception", {-1, -1}, {-1, -1}},
         {"m_pcheckBoxAudioAbn", "CorvaGUIToolkit::CCheckBox", "Sound Intensity Steep Rise", {-1, -1}, {-1, -1}},
         {"m_plabelAudioSen", "QLabel", "Sensitivity:", {130, 24}, {130, 24}},
         {"m_pHSliderAudioSen", "CorvaGUIToolkit::CSlider", nullptr, {150, 24}, {150, 24}},
         {"m_plabelAudioThr", "QLabel", "Threshold:", {130, 24}, {130, 24}},
         {"m_pHSliderAudioThr", "CorvaGUIToolkit::CSlider", nullptr, {150, 24}, {150, 24}},
         {"m_pcheckBoxAudioAbnDrop", "CorvaGUIToolkit::CCheckBox", "Sound intensity Steep Drop", {-1, -1}, {-1, -1}},
         {"m_plabelDropSen", "QLabel", "Sensitivity:", {-1, -1}, {-1, -1}},
         {"m_pHSliderAudioSenDrop", "CorvaGUIToolkit::CSlider", nullptr, {150, 24}, {150, kInf}},
         {"m_pWidgetAudioShow", "CAudioShowWidget", nullptr, {480, 150}, {480, 150}},
         {"m_plabelAudioSchedule", "QLabel", "Arm Schedule:", {130, 24}, {130, 24}},
         {"m_pcomboBox_AudioSchedule", "CorvaGUIToolkit::CComboBox", nullptr, {150, 24}, {150, 24}},
         {"m_pBtnTemplate_Audio", "CorvaGUIToolkit::CPushButton", "Templates Edit", {130, 24}, {130, kInf}},
         {"label_38", "QLabel", "Camera Linkage:", {-1, -1}, {-1, -1}},
         {"m_pCmb_Audio_TriggerCamera", "CGroupComboBox", nullptr, {290, 24}, {290, 24}},
         {"m_pComboxAudioSound", "CorvaGUIToolkit::CComboBox", nullptr, {-1, -1}, {-1, -1}},
         {"m_pTableWidgetAudioAOut", "CCheckTableWidget", nullptr, {240, 0}, {240, kInf}},
         {"m_pTableWidgetAudioRecord", "CCheckTableWidget", nullptr, {240, 0}, {240, kInf}},
         {"m_pTableWidgetAudioOther", "CCheckTableWidgetEx", nullptr, {240, 0}, {240, kInf}},
     },
     {"m_pcheckBox_Audio", "m_pcheckBoxAudioAbn", "m_pHSliderAudioSen", "m_pHSliderAudioThr",
      "m_pcheckBoxAudioAbnDrop", "m_pHSliderAudioSenDrop", "m_pcomboBox_AudioSchedule", "m_pBtnTemplate_Audio",
      "m_pCmb_Audio_TriggerCamera", "m_pComboxAudioSound", "m_pTableWidgetAudioAOut", "m_pTableWidgetAudioRecord",
      "m_pTableWidgetAudioOther", "m_pcheckBox_Defocus"}},
    {"pagePir",
     "m_pFrameContainer_Pir",
     {
         {"m_pcheckBox_PIRAlarm", "CorvaGUIToolkit::CCheckBox", "Enable", {-1, -1}, {-1, -1}},
         {"label_23", "QLabel", "Alarm Name:", {-1, -1}, {-1, -1}},
         {"m_pEdit_Pir_Name", "CorvaGUIToolkit::CValidateLineEdit", nullptr, {280, 24}, {kInf, 24}},
         {"m_pLabelSchedule_PIR", "QLabel", "Arm Schedule:", {-1, -1}, {-1, -1}},
         {"m_pcomboBox_PIRSchedule", "CorvaGUIToolkit::CComboBox", nullptr, {150, 24}, {kInf, 24}},
         {"m_pBtnTemplate_PIR", "CorvaGUIToolkit::CPushButton", "Templates Edit", {130, 24}, {kInf, 24}},
         {"label_35", "QLabel", "Camera Linkage:", {-1, -1}, {-1, -1}},
         {"m_pCmb_Pir_TriggerCamera", "CGroupComboBox", nullptr, {280, 24}, {kInf, 24}},
         {"m_pComboxPirSound", "CorvaGUIToolkit::CComboBox", nullptr, {-1, -1}, {-1, -1}},
         {"m_pTableWidget_Pir_Alarmout", "CCheckTableWidget", nullptr, {240, 0}, {240, kInf}},
         {"m_pTableWidget_Pir_Record", "CCheckTableWidget", nullptr, {240, 0}, {240, kInf}},
         {"m_pTableWidget_Pir_Other", "CCheckTableWidgetEx", nullptr, {240, 0}, {240, kInf}},
     },
     {"m_pcheckBox_PIRAlarm", "m_pEdit_Pir_Name", "m_pcomboBox_PIRSchedule", "m_pBtnTemplate_PIR",
      "m_pCmb_Pir_TriggerCamera", "m_pTableWidget_Pir_Alarmout", "m_pTableWidget_Pir_Record",
      "m_pTableWidget_Pir_Other", "m_pComboxPirSound", "m_pcheckBox_VideoLoss"}},
    {"pageVcaDete",
     "m_pFrameContainer_VCAD",
     {
         {"m_pcheckBox_VCADetection", "CorvaGUIToolkit::CCheckBox", "Enable", {-1, -1}, {-1, -1}},
         {"label_3", "QLabel", "Arm Schedule:", {-1, -1}, {-1, -1}},
         {"m_pcomboBox_VCADSchedule", "CorvaGUIToolkit::CComboBox", nullptr, {150, 24}, {kInf, kInf}},
         {"m_pBtnTemplate_VCADetection", "CorvaGUIToolkit::CPushButton", "Templates Edit", {130, 24}, {kInf, kInf}},
         {"label_50", "QLabel", "Camera Linkage:", {-1, -1}, {-1, -1}},
         {"m_pCmb_VcaDete_TriggerCamera", "CGroupComboBox", nullptr, {280, 24}, {kInf, 24}},
         {"m_pComboxVCADSound", "CorvaGUIToolkit::CComboBox", nullptr, {-1, -1}, {-1, -1}},
         {"m_pTableWidget_VCAD_Alarmout", "CCheckTableWidget", nullptr, {240, 0}, {240, kInf}},
         {"m_pTableWidget_VCAD_Record", "CCheckTableWidget", nullptr, {240, 0}, {240, kInf}},
         {"m_pTableWidget_VCAD_Other", "CCheckTableWidgetEx", nullptr, {240, 0}, {240, kInf}},
     },
     {"m_pcheckBox_VCADetection", "m_pcomboBox_VCADSchedule", "m_pBtnTemplate_VCADetection",
      "m_pCmb_VcaDete_TriggerCamera", "m_pTableWidget_VCAD_Alarmout", "m_pTableWidget_VCAD_Record",
      "m_pTableWidget_VCAD_Other", "m_pComboxVCADSound", "m_pBtnCameraEventCopyto"}},
};

class EventManagementFormAudioPirVcaTest : public ::testing::TestWithParam<Page>
{
protected:
    static void SetUpTestSuite() { InitEventManagementImages(); }
    void SetUp() override { m_ui.setupUi(&m_frame); }

    QWidget* Find(const char* name) const { return m_frame.findChild<QWidget*>(QLatin1String(name)); }

    QFrame m_frame;
    Ui::CEventManagement m_ui;
};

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

TEST_P(EventManagementFormAudioPirVcaTest, MembersHaveTheirKindsCaptionsSizesAndFrame)
{
    const Page& page = GetParam();
    QWidget* container = Find(page.container);
    ASSERT_NE(container, nullptr);
    for (const Member& m : page.members) {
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
        // The enable box stands outside the frame; everything else inside it.
        const bool enableBox = &m == &page.members.front();
        EXPECT_EQ(widget->parentWidget() == container, !enableBox) << m.name;
        if (auto* slider = qobject_cast<QSlider*>(widget)) {
            EXPECT_EQ(slider->orientation(), Qt::Horizontal) << m.name;
        }
    }
}

TEST_P(EventManagementFormAudioPirVcaTest, FocusRunsThroughThePageInItsOrder)
{
    const Page& page = GetParam();
    QStringList order;
    QWidget* widget = Find(page.focus.front());
    ASSERT_NE(widget, nullptr);
    while (order.size() < static_cast<int>(page.focus.size())) {
        if (widget->objectName().startsWith("m_p") && (widget->focusPolicy() & Qt::TabFocus) &&
            !order.contains(widget->objectName()))
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    }
    QStringList expected;
    for (const char* name : page.focus)
        expected << QString::fromLatin1(name);
    EXPECT_EQ(order.join(", ").toStdString(), expected.join(", ").toStdString());
}

INSTANTIATE_TEST_SUITE_P(Pages, EventManagementFormAudioPirVcaTest, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<Page>& info) { return std::string(info.param.page); });

}  // namespace event_management_form_audio_pir_vca_test
