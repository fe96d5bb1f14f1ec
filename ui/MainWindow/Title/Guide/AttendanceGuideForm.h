#pragma once

#include <QString>

class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QStackedWidget;
class QWidget;

namespace CorvaGUIToolkit {
class CCheckBox;
class CComboBox;
class CLabel;
class CLineEdit;
class CPushButton;
class CTimeEdit;
class CValidateLineEdit;
}  // namespace CorvaGUIToolkit

namespace CORVANE {
class CGuideAnySetpWidget;
}

// The attendance wizard's form: a welcome page and the wizard page, whose
// inner stack holds the four steps. Texts are translated in the context
// "CAttendanceGuideClass".
class Ui_CAttendanceGuideClass
{
public:
    QGridLayout* gridLayout = nullptr;
    QStackedWidget* m_stackedWidget = nullptr;

    QWidget* m_pHome = nullptr;
    QLabel* m_HomeText = nullptr;
    QLabel* m_HomeIcon = nullptr;
    CorvaGUIToolkit::CPushButton* m_HomeBtn = nullptr;

    QWidget* m_pAccessGuide = nullptr;
    CORVANE::CGuideAnySetpWidget* m_GuidSetp = nullptr;
    QStackedWidget* m_pStackWidget = nullptr;
    QWidget* m_bottonwidget = nullptr;
    CorvaGUIToolkit::CPushButton* m_PreviousBtn = nullptr;
    CorvaGUIToolkit::CPushButton* m_NextBtn = nullptr;

    QWidget* m_pCreateSchedule = nullptr;
    QLabel* m_pCreateScheduleTitle = nullptr;
    CorvaGUIToolkit::CValidateLineEdit* m_pScheduleName = nullptr;
    CorvaGUIToolkit::CComboBox* m_pScheduleComobx = nullptr;

    QWidget* m_pShiftSetting = nullptr;
    QLabel* m_pShiftSettingTitle = nullptr;
    QLabel* m_pTimeWorkLabel1 = nullptr;
    CorvaGUIToolkit::CTimeEdit* m_pTimeDuty1 = nullptr;
    QLabel* label_6 = nullptr;
    CorvaGUIToolkit::CTimeEdit* m_pTimeDuty2 = nullptr;
    QLabel* m_pTimeWorkLabel2 = nullptr;
    CorvaGUIToolkit::CTimeEdit* m_pTimeDuty3 = nullptr;
    QLabel* label_7 = nullptr;
    CorvaGUIToolkit::CTimeEdit* m_pTimeDuty4 = nullptr;

    QWidget* m_pConfigureAttendance = nullptr;
    QLabel* m_pConfigerTitle = nullptr;
    QLabel* label_9 = nullptr;
    CorvaGUIToolkit::CLineEdit* lineEdit_6 = nullptr;
    QLabel* label_10 = nullptr;
    QLabel* label_11 = nullptr;
    CorvaGUIToolkit::CLineEdit* lineEdit_7 = nullptr;
    QLabel* label_12 = nullptr;
    CorvaGUIToolkit::CCheckBox* checkBox_mustIn = nullptr;
    QWidget* widget = nullptr;
    CorvaGUIToolkit::CTimeEdit* timeEdit_onDuty_1 = nullptr;
    QLabel* label_13 = nullptr;
    CorvaGUIToolkit::CTimeEdit* timeEdit_onDuty_2 = nullptr;
    QLabel* label_25 = nullptr;
    QWidget* widget_2 = nullptr;
    QLabel* label_17 = nullptr;
    CorvaGUIToolkit::CTimeEdit* timeEdit_onDuty_3 = nullptr;
    QLabel* label_18 = nullptr;
    CorvaGUIToolkit::CTimeEdit* timeEdit_onDuty_4 = nullptr;
    QLabel* label_26 = nullptr;
    QLabel* label_19 = nullptr;
    CorvaGUIToolkit::CTimeEdit* timeEdit_onDuty_7 = nullptr;
    QLabel* label_20 = nullptr;
    CorvaGUIToolkit::CTimeEdit* timeEdit_onDuty_8 = nullptr;
    QLabel* label_27 = nullptr;
    CorvaGUIToolkit::CCheckBox* checkBox_mustIn_3 = nullptr;
    QWidget* widget_4 = nullptr;
    CorvaGUIToolkit::CTimeEdit* timeEdit_onDuty_9 = nullptr;
    QLabel* label_15 = nullptr;
    CorvaGUIToolkit::CTimeEdit* timeEdit_onDuty_10 = nullptr;
    QLabel* label_31 = nullptr;
    QWidget* widget_5 = nullptr;
    QLabel* label_34 = nullptr;
    CorvaGUIToolkit::CTimeEdit* timeEdit_onDuty_11 = nullptr;
    QLabel* label_37 = nullptr;
    CorvaGUIToolkit::CTimeEdit* timeEdit_onDuty_12 = nullptr;
    QLabel* label_35 = nullptr;
    QLabel* label_32 = nullptr;
    CorvaGUIToolkit::CTimeEdit* timeEdit_onDuty_13 = nullptr;
    QLabel* label_36 = nullptr;
    CorvaGUIToolkit::CTimeEdit* timeEdit_onDuty_14 = nullptr;
    QLabel* label_33 = nullptr;
    CorvaGUIToolkit::CCheckBox* checkBox_mustIn_5 = nullptr;

    QWidget* m_finish = nullptr;
    QLabel* m_finishicon = nullptr;
    QLabel* m_finishtext = nullptr;
    QLabel* m_looktext = nullptr;
    CorvaGUIToolkit::CLabel* m_looktext_link = nullptr;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);

private:
    void SetupHome();
    void SetupWizard();
    void SetupCreateSchedule();
    void SetupShiftSetting();
    void SetupConfigureAttendance();
    void SetupFinish();
    void SetTabOrder(QWidget* form);
};

namespace Ui {
class CAttendanceGuideClass : public Ui_CAttendanceGuideClass
{
};
}  // namespace Ui
