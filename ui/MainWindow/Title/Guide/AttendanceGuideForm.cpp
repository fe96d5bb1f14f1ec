#include "ui/MainWindow/Title/Guide/AttendanceGuideForm.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/CheckBox.h"
#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/TimeEdit.h"
#include "CorvaGUIToolkit/ValidateLineEdit.h"
#include "ui/MainWindow/Title/Guide/GuideAnySetpWidget.h"

namespace {

QString FormText(const char* text)
{
    return QCoreApplication::translate("CAttendanceGuideClass", text);
}

template <class Widget>
Widget* Named(QWidget* parent, const char* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

CorvaGUIToolkit::CTimeEdit* TimeField(QWidget* parent, const char* name)
{
    auto* field = Named<CorvaGUIToolkit::CTimeEdit>(parent, name);
    field->setFixedWidth(80);
    field->setMinimumHeight(24);
    return field;
}

QLabel* CentredTitle(QWidget* parent, const char* name)
{
    auto* title = Named<QLabel>(parent, name);
    title->setAlignment(Qt::AlignCenter);
    return title;
}

QSpacerItem* Stretch()
{
    return new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

QSpacerItem* WideStretch()
{
    return new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// One row of time fields: a caption (none in the one-frame panels), the two
// fields with a dash between them, and what the window is for (none on the
// second page).
struct WindowRowParts
{
    QLabel** caption;
    const char* captionName;
    CorvaGUIToolkit::CTimeEdit** from;
    const char* fromName;
    QLabel** dash;
    const char* dashName;
    CorvaGUIToolkit::CTimeEdit** to;
    const char* toName;
    QLabel** effect;
    const char* effectName;
};

// The rows share their columns, so that the fields line up.
template <std::size_t N>
void AddWindowRows(QGridLayout* grid, QWidget* parent, const WindowRowParts (&rows)[N], int column)
{
    grid->setHorizontalSpacing(10);
    for (int r = 0; r < int(N); ++r) {
        const WindowRowParts& parts = rows[r];
        if (parts.caption)
            grid->addWidget(*parts.caption = Named<QLabel>(parent, parts.captionName), r, column);
        grid->addWidget(*parts.from = TimeField(parent, parts.fromName), r, column + 1);
        grid->addWidget(*parts.dash = Named<QLabel>(parent, parts.dashName), r, column + 2);
        grid->addWidget(*parts.to = TimeField(parent, parts.toName), r, column + 3);
        if (parts.effect)
            grid->addWidget(*parts.effect = Named<QLabel>(parent, parts.effectName), r, column + 4);
    }
}

template <std::size_t N>
QWidget* WindowPanel(QWidget* page, const char* name, const WindowRowParts (&rows)[N])
{
    auto* panel = Named<QWidget>(page, name);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    AddWindowRows(grid, panel, rows, 0);
    grid->setColumnStretch(5, 1);
    return panel;
}

}  // namespace

void Ui_CAttendanceGuideClass::setupUi(QWidget* form)
{
    form->setObjectName(QStringLiteral("CAttendanceGuideClass"));
    form->resize(1006, 757);
    gridLayout = new QGridLayout(form);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    m_stackedWidget = Named<QStackedWidget>(form, "m_stackedWidget");
    gridLayout->addWidget(m_stackedWidget, 0, 0);
    SetupHome();
    SetupWizard();
    SetTabOrder(form);
    retranslateUi(form);
    m_stackedWidget->setCurrentIndex(1);
    m_pStackWidget->setCurrentIndex(0);
}

void Ui_CAttendanceGuideClass::SetupHome()
{
    m_pHome = Named<QWidget>(m_stackedWidget, "m_pHome");
    auto* column = new QVBoxLayout(m_pHome);
    column->addItem(Stretch());
    m_HomeText = Named<QLabel>(m_pHome, "m_HomeText");
    m_HomeText->setAlignment(Qt::AlignCenter);
    column->addWidget(m_HomeText);
    column->addItem(Stretch());
    m_HomeIcon = Named<QLabel>(m_pHome, "m_HomeIcon");
    m_HomeIcon->setFixedSize(440, 230);
    column->addWidget(m_HomeIcon, 0, Qt::AlignHCenter);
    column->addItem(Stretch());
    m_HomeBtn = Named<CorvaGUIToolkit::CPushButton>(m_pHome, "m_HomeBtn");
    m_HomeBtn->setFixedSize(140, 34);
    m_HomeBtn->setLayoutDirection(Qt::LeftToRight);
    m_HomeBtn->setStyleSheet(QString());
    column->addWidget(m_HomeBtn, 0, Qt::AlignHCenter);
    column->addItem(Stretch());
    m_stackedWidget->addWidget(m_pHome);
}

void Ui_CAttendanceGuideClass::SetupWizard()
{
    m_pAccessGuide = Named<QWidget>(m_stackedWidget, "m_pAccessGuide");
    auto* rows = new QGridLayout(m_pAccessGuide);
    m_GuidSetp = Named<CORVANE::CGuideAnySetpWidget>(m_pAccessGuide, "m_GuidSetp");
    m_GuidSetp->setFixedHeight(70);
    m_GuidSetp->setFrameShape(QFrame::StyledPanel);
    m_GuidSetp->setFrameShadow(QFrame::Raised);
    rows->addWidget(m_GuidSetp, 0, 0);
    m_pStackWidget = Named<QStackedWidget>(m_pAccessGuide, "m_pStackWidget");
    rows->addWidget(m_pStackWidget, 1, 0);
    m_bottonwidget = Named<QWidget>(m_pAccessGuide, "m_bottonwidget");
    auto* bar = new QGridLayout(m_bottonwidget);
    bar->setContentsMargins(0, 0, 0, 15);
    bar->addItem(WideStretch(), 0, 0);
    m_PreviousBtn = Named<CorvaGUIToolkit::CPushButton>(m_bottonwidget, "m_PreviousBtn");
    m_PreviousBtn->setMinimumSize(80, 24);
    bar->addWidget(m_PreviousBtn, 0, 1);
    m_NextBtn = Named<CorvaGUIToolkit::CPushButton>(m_bottonwidget, "m_NextBtn");
    m_NextBtn->setMinimumSize(80, 24);
    bar->addWidget(m_NextBtn, 0, 2);
    bar->addItem(WideStretch(), 0, 3);
    rows->addWidget(m_bottonwidget, 2, 0);
    SetupCreateSchedule();
    SetupShiftSetting();
    SetupConfigureAttendance();
    SetupFinish();
    m_stackedWidget->addWidget(m_pAccessGuide);
}

void Ui_CAttendanceGuideClass::SetupCreateSchedule()
{
    m_pCreateSchedule = Named<QWidget>(m_pStackWidget, "m_pCreateSchedule");
    auto* column = new QVBoxLayout(m_pCreateSchedule);
    column->addItem(Stretch());
    m_pCreateScheduleTitle = CentredTitle(m_pCreateSchedule, "m_pCreateScheduleTitle");
    column->addWidget(m_pCreateScheduleTitle);
    column->addSpacing(25);
    m_pScheduleName = Named<CorvaGUIToolkit::CValidateLineEdit>(m_pCreateSchedule, "m_pScheduleName");
    m_pScheduleName->setFixedSize(250, 30);
    column->addWidget(m_pScheduleName, 0, Qt::AlignHCenter);
    column->addSpacing(25);
    m_pScheduleComobx = Named<CorvaGUIToolkit::CComboBox>(m_pCreateSchedule, "m_pScheduleComobx");
    // 250 wide unless an item's text needs more: no type is shown cut off.
    m_pScheduleComobx->setFixedHeight(30);
    m_pScheduleComobx->setMinimumWidth(250);
    m_pScheduleComobx->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    column->addWidget(m_pScheduleComobx, 0, Qt::AlignHCenter);
    column->addItem(Stretch());
    m_pStackWidget->addWidget(m_pCreateSchedule);
}

void Ui_CAttendanceGuideClass::SetupShiftSetting()
{
    m_pShiftSetting = Named<QWidget>(m_pStackWidget, "m_pShiftSetting");
    auto* column = new QVBoxLayout(m_pShiftSetting);
    column->addItem(Stretch());
    m_pShiftSettingTitle = CentredTitle(m_pShiftSetting, "m_pShiftSettingTitle");
    column->addWidget(m_pShiftSettingTitle);
    column->addSpacing(25);
    auto* grid = new QGridLayout();
    grid->setVerticalSpacing(25);
    const WindowRowParts rows[] = {
        {&m_pTimeWorkLabel1, "m_pTimeWorkLabel1", &m_pTimeDuty1, "m_pTimeDuty1", &label_6, "label_6", &m_pTimeDuty2,
         "m_pTimeDuty2", nullptr, nullptr},
        {&m_pTimeWorkLabel2, "m_pTimeWorkLabel2", &m_pTimeDuty3, "m_pTimeDuty3", &label_7, "label_7", &m_pTimeDuty4,
         "m_pTimeDuty4", nullptr, nullptr},
    };
    AddWindowRows(grid, m_pShiftSetting, rows, 1);
    for (QLabel* label : {m_pTimeWorkLabel1, m_pTimeWorkLabel2})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(5, 1);
    column->addLayout(grid);
    column->addItem(Stretch());
    m_pStackWidget->addWidget(m_pShiftSetting);
}

void Ui_CAttendanceGuideClass::SetupConfigureAttendance()
{
    QWidget* page = m_pConfigureAttendance = Named<QWidget>(m_pStackWidget, "m_pConfigureAttendance");
    auto* column = new QVBoxLayout(page);
    column->addItem(Stretch());
    m_pConfigerTitle = CentredTitle(page, "m_pConfigerTitle");
    column->addWidget(m_pConfigerTitle);
    column->addSpacing(25);

    auto* grid = new QGridLayout();
    grid->setVerticalSpacing(15);
    grid->setHorizontalSpacing(10);
    auto* tolerances = new QHBoxLayout();
    tolerances->setSpacing(10);
    label_9 = Named<QLabel>(page, "label_9");
    lineEdit_6 = Named<CorvaGUIToolkit::CLineEdit>(page, "lineEdit_6");
    label_10 = Named<QLabel>(page, "label_10");
    label_11 = Named<QLabel>(page, "label_11");
    lineEdit_7 = Named<CorvaGUIToolkit::CLineEdit>(page, "lineEdit_7");
    label_12 = Named<QLabel>(page, "label_12");
    for (CorvaGUIToolkit::CLineEdit* minutes : {lineEdit_6, lineEdit_7})
        minutes->setMaximumSize(50, 20);
    for (QWidget* item : std::initializer_list<QWidget*>{label_9, lineEdit_6, label_10, label_11, lineEdit_7, label_12})
        tolerances->addWidget(item);
    tolerances->insertSpacing(3, 30);
    tolerances->addStretch();
    grid->addLayout(tolerances, 0, 0, 1, 2);

    checkBox_mustIn = Named<CorvaGUIToolkit::CCheckBox>(page, "checkBox_mustIn");
    checkBox_mustIn_3 = Named<CorvaGUIToolkit::CCheckBox>(page, "checkBox_mustIn_3");
    checkBox_mustIn_5 = Named<CorvaGUIToolkit::CCheckBox>(page, "checkBox_mustIn_5");
    for (CorvaGUIToolkit::CCheckBox* box : {checkBox_mustIn, checkBox_mustIn_3}) {
        box->setMinimumSize(140, 24);
        box->setChecked(true);
    }

    const WindowRowParts oneSignIn[] = {{nullptr, nullptr, &timeEdit_onDuty_1, "timeEdit_onDuty_1", &label_13,
                                         "label_13", &timeEdit_onDuty_2, "timeEdit_onDuty_2", &label_25, "label_25"}};
    const WindowRowParts twoSignIns[] = {{&label_17, "label_17", &timeEdit_onDuty_3, "timeEdit_onDuty_3", &label_18,
                                          "label_18", &timeEdit_onDuty_4, "timeEdit_onDuty_4", &label_26, "label_26"},
                                         {&label_19, "label_19", &timeEdit_onDuty_7, "timeEdit_onDuty_7", &label_20,
                                          "label_20", &timeEdit_onDuty_8, "timeEdit_onDuty_8", &label_27, "label_27"}};
    const WindowRowParts oneSignOut[] = {{nullptr, nullptr, &timeEdit_onDuty_9, "timeEdit_onDuty_9", &label_15,
                                          "label_15", &timeEdit_onDuty_10, "timeEdit_onDuty_10", &label_31,
                                          "label_31"}};
    const WindowRowParts twoSignOuts[] = {
        {&label_34, "label_34", &timeEdit_onDuty_11, "timeEdit_onDuty_11", &label_37, "label_37", &timeEdit_onDuty_12,
         "timeEdit_onDuty_12", &label_35, "label_35"},
        {&label_32, "label_32", &timeEdit_onDuty_13, "timeEdit_onDuty_13", &label_36, "label_36", &timeEdit_onDuty_14,
         "timeEdit_onDuty_14", &label_33, "label_33"}};
    widget = WindowPanel(page, "widget", oneSignIn);
    widget_2 = WindowPanel(page, "widget_2", twoSignIns);
    widget_4 = WindowPanel(page, "widget_4", oneSignOut);
    widget_5 = WindowPanel(page, "widget_5", twoSignOuts);

    grid->addWidget(checkBox_mustIn, 1, 0, Qt::AlignTop);
    grid->addWidget(widget, 1, 1);
    grid->addWidget(widget_2, 2, 1);
    grid->addWidget(checkBox_mustIn_3, 3, 0, Qt::AlignTop);
    grid->addWidget(widget_4, 3, 1);
    grid->addWidget(widget_5, 4, 1);
    grid->addWidget(checkBox_mustIn_5, 5, 0, 1, 2);

    auto* centred = new QHBoxLayout();
    centred->addItem(WideStretch());
    centred->addLayout(grid);
    centred->addItem(WideStretch());
    column->addLayout(centred);
    column->addItem(Stretch());
    m_pStackWidget->addWidget(page);
}

void Ui_CAttendanceGuideClass::SetupFinish()
{
    m_finish = Named<QWidget>(m_pStackWidget, "m_finish");
    auto* column = new QVBoxLayout(m_finish);
    column->addItem(Stretch());
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(12);
    m_finishicon = Named<QLabel>(m_finish, "m_finishicon");
    m_finishicon->setFixedSize(40, 40);
    m_finishtext = Named<QLabel>(m_finish, "m_finishtext");
    m_looktext = Named<QLabel>(m_finish, "m_looktext");
    m_looktext_link = Named<CorvaGUIToolkit::CLabel>(m_finish, "m_looktext_link");
    m_looktext_link->setCursor(Qt::PointingHandCursor);
    auto* look = new QHBoxLayout();
    look->setSpacing(4);
    look->addWidget(m_looktext);
    look->addWidget(m_looktext_link);
    look->addStretch();
    grid->addItem(WideStretch(), 0, 0, 2, 1);
    grid->addWidget(m_finishicon, 0, 1, 2, 1);
    grid->addWidget(m_finishtext, 0, 2);
    grid->addLayout(look, 1, 2);
    grid->addItem(WideStretch(), 0, 3, 2, 1);
    column->addLayout(grid);
    column->addItem(Stretch());
    m_pStackWidget->addWidget(m_finish);
}

void Ui_CAttendanceGuideClass::SetTabOrder(QWidget* form)
{
    const QWidget* const order[] = {m_HomeBtn,          m_pScheduleName,    m_pScheduleComobx,  m_pTimeDuty1,
                                    m_pTimeDuty2,       m_pTimeDuty3,       m_pTimeDuty4,       lineEdit_6,
                                    lineEdit_7,         checkBox_mustIn,    timeEdit_onDuty_1,  timeEdit_onDuty_2,
                                    timeEdit_onDuty_3,  timeEdit_onDuty_4,  timeEdit_onDuty_7,  timeEdit_onDuty_8,
                                    checkBox_mustIn_3,  timeEdit_onDuty_9,  timeEdit_onDuty_10, timeEdit_onDuty_11,
                                    timeEdit_onDuty_12, timeEdit_onDuty_13, timeEdit_onDuty_14, checkBox_mustIn_5,
                                    m_PreviousBtn,      m_NextBtn};
    for (std::size_t i = 1; i < std::size(order); ++i)
        form->setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
}

void Ui_CAttendanceGuideClass::retranslateUi(QWidget* /*form*/)
{
    m_pCreateScheduleTitle->setText(FormText("Please Create a new schedule"));
    m_pShiftSettingTitle->setText(FormText("please set shift time"));
    m_pTimeWorkLabel1->setText(FormText("Time to work"));
    m_pTimeWorkLabel2->setText(FormText("Time to work"));
    for (QLabel* dash : {label_6, label_7, label_13, label_18, label_20, label_15, label_37, label_36})
        dash->setText(FormText("-"));
    m_pConfigerTitle->setText(FormText("Configure attendance parameters"));
    label_9->setText(FormText("More than"));
    lineEdit_6->setText(FormText("1"));
    label_10->setText(FormText("min remember to be late"));
    label_11->setText(FormText("Advance"));
    lineEdit_7->setText(FormText("1"));
    label_12->setText(FormText("min remember to leave early"));
    checkBox_mustIn->setText(FormText("Must Clock In"));
    checkBox_mustIn_3->setText(FormText("Must Clock Out"));
    checkBox_mustIn_5->setText(FormText("Set default for all departments"));
    for (QLabel* morning : {label_17, label_34})
        morning->setText(FormText("morning"));
    for (QLabel* afternoon : {label_19, label_32})
        afternoon->setText(FormText("Afternoon"));
    for (QLabel* signIn : {label_25, label_26, label_27})
        signIn->setText(FormText("sign in effect"));
    for (QLabel* signOut : {label_31, label_35, label_33})
        signOut->setText(FormText("sign out effect"));
    m_PreviousBtn->setText(FormText("Previous"));
    m_NextBtn->setText(FormText("Next"));
    const QString format = FormText("HH:mm");
    for (CorvaGUIToolkit::CTimeEdit* field :
         {m_pTimeDuty1, m_pTimeDuty2, m_pTimeDuty3, m_pTimeDuty4, timeEdit_onDuty_1, timeEdit_onDuty_2,
          timeEdit_onDuty_3, timeEdit_onDuty_4, timeEdit_onDuty_7, timeEdit_onDuty_8, timeEdit_onDuty_9,
          timeEdit_onDuty_10, timeEdit_onDuty_11, timeEdit_onDuty_12, timeEdit_onDuty_13, timeEdit_onDuty_14})
        field->setDisplayFormat(format);
}
