#include "ui/MainWindow/Title/Guide/AttendanceGuide.h"

#include <QLabel>
#include <QStackedWidget>
#include <algorithm>

#include "CorvaGUIToolkit/CheckBox.h"
#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/IntValidator.h"
#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/RegExpValidator.h"
#include "CorvaGUIToolkit/TimeEdit.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/ValidateLineEdit.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/PublicClientController.h"
#include "ui/MainWindow/Title/Guide/GuideAnySetpWidget.h"

// Outside any namespace, as Qt's resource initialisation requires.
static void InitAttendanceGuideResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(AttendanceGuide);
        return true;
    }();
    (void)registered;
}

namespace Corvane {

namespace {

constexpr int kMaxShiftNameLength = 64;
constexpr int kMaxToleranceMinutes = 1440;
// The limits the attendance module names when it refuses a schedule.
constexpr int kMaxShifts = 64;
constexpr int kMaxTimeFrames = 32;
// How far the proposed windows reach around a frame's start and end.
constexpr int kWindowMinutes = 30;
const QTime kDayFirst(0, 0);
const QTime kDayLast(23, 59);

CPublicClientController* AttendanceController()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

bool IsChinese()
{
    return CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->GetClientLanguage() == 1;
}

QTime AddMinutes(const QTime& time, int minutes)
{
    return time.addSecs(60 * minutes);
}

// Moved within the day: never before 00:00 or past 23:59.
QTime EarlierClamped(const QTime& time, int minutes)
{
    return CAttendanceGuide::GetSubtract(time, kDayFirst) < minutes ? kDayFirst : AddMinutes(time, -minutes);
}

QTime LaterClamped(const QTime& time, int minutes)
{
    return CAttendanceGuide::GetSubtract(kDayLast, time) < minutes ? kDayLast : AddMinutes(time, minutes);
}

void SetColouredFont(QWidget* widget, const QFont& font, const QColor& colour)
{
    widget->setFont(font);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, colour);
    widget->setPalette(palette);
}

int Minutes(const CorvaGUIToolkit::CLineEdit* field)
{
    return field->text().trimmed().toInt();
}

// One check of the third step: when it fails, the message goes to the widget.
struct StepRule
{
    bool failed;
    QWidget* at;
    const char* message;
};

const char kOutOfRange[] = QT_TRANSLATE_NOOP("Corvane::CAttendanceGuide", "value is out of range");
const char kTooSmall[] = QT_TRANSLATE_NOOP("Corvane::CAttendanceGuide", "value too small");

}  // namespace

CAttendanceGuide::CAttendanceGuide(QWidget* parent) : CBaseDialog(parent)
{
    InitAttendanceGuideResources();
    m_ui.setupUi(GetSetUpUiWidget());
    SetTitle(tr("Attendance Guide"));
    SetCloseBtnVisible(true);
    InitSetpUI();
    InitAttdanceGuideUI();
    InitHomeGuideUI();
    InitFinishUI();
    m_ui.m_stackedWidget->setCurrentIndex(0);
    connect(m_ui.m_PreviousBtn, &QPushButton::clicked, this, &CAttendanceGuide::OnPrevious);
    connect(m_ui.m_NextBtn, &QPushButton::clicked, this, &CAttendanceGuide::OnNext);
    connect(m_ui.m_HomeBtn, &QPushButton::clicked, this, &CAttendanceGuide::OnHome);
    connect(m_ui.m_looktext_link, &CorvaGUIToolkit::CLabel::SignalMouseClicked, this,
            &CAttendanceGuide::OnOpenAttendance);
    connect(m_ui.checkBox_mustIn, &QCheckBox::stateChanged, this, &CAttendanceGuide::OnRefreshUI);
    connect(m_ui.checkBox_mustIn_3, &QCheckBox::stateChanged, this, &CAttendanceGuide::OnRefreshUI);
    setFixedSize(1000, 732);
    if (CPublicClientController* controller = AttendanceController())
        m_pAttendanceManager = controller->GetAttendanceManager();
}

CAttendanceGuide::~CAttendanceGuide() = default;

int CAttendanceGuide::GetSubtract(const QTime& a, const QTime& b)
{
    return (a.hour() - b.hour()) * 60 + (a.minute() - b.minute());
}

void CAttendanceGuide::InitSetpUI()
{
    m_strListStepNames << tr("Create shift schedule") << tr("Shift settings") << tr("Configure attendance parameters")
                       << tr("Finished");
    m_iStepCount = m_strListStepNames.size();
    QStringList reached;
    QStringList pending;
    for (int step = 1; step <= m_iStepCount; ++step) {
        reached << QStringLiteral("AlarmGuide/StepCurrent%1.png").arg(step);
        pending << QStringLiteral("AlarmGuide/StepBg%1.png").arg(step);
    }
    m_ui.m_GuidSetp->SetSetps(m_strListStepNames, reached, pending);
}

QFont CAttendanceGuide::TitleFont(int pixelSize) const
{
    QFont font;
    font.setFamily(IsChinese() ? QStringLiteral("微软雅黑") : QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    return font;
}

void CAttendanceGuide::InitAttdanceGuideUI()
{
    for (QLabel* title : {m_ui.m_pCreateScheduleTitle, m_ui.m_pShiftSettingTitle, m_ui.m_pConfigerTitle})
        SetColouredFont(title, TitleFont(16), QColor(102, 102, 102));
    m_tmMorningStart = QTime(8, 30);
    m_tmMorningEnd = QTime(12, 0);
    m_tmAfternoonStart = QTime(13, 30);
    m_tmAfternoonEnd = QTime(18, 0);
    m_tmDayStart = QTime(8, 30);
    m_tmDayEnd = QTime(18, 0);
    InitFirstSetpUI();
    InitThirdSetpUI();
}

void CAttendanceGuide::InitHomeGuideUI()
{
    SetColouredFont(m_ui.m_HomeText, TitleFont(24), QColor(102, 102, 102));
    m_ui.m_HomeText->setText(tr("Welcome to use Attendance Guide"));
    m_ui.m_HomeIcon->setStyleSheet(
        QStringLiteral("background-image:url(:/Corvane/Guide/Images/Guide/AlarmGuide/%1);min-width:440px;"
                       "max-width:440px;max-height:230px;min-height:230px;")
            .arg(IsChinese() ? QStringLiteral("AttendanceGuideCh.png") : QStringLiteral("AttendanceGuideEn.png")));
    QFont font;
    font.setPixelSize(14);
    m_ui.m_HomeBtn->setFont(font);
    m_ui.m_HomeBtn->setText(tr("Enter Wizard"));
}

void CAttendanceGuide::InitFinishUI()
{
    m_ui.m_finishicon->setStyleSheet(
        QStringLiteral("background-image:url(:/Corvane/Guide/Images/Guide/AlarmGuide/Succeed.png);min-width:40px;"
                       "max-width:40px;max-height:40px;min-height:40px;"));
    QFont large;
    large.setPixelSize(18);
    SetColouredFont(m_ui.m_finishtext, large, QColor(51, 51, 51));
    m_ui.m_finishtext->setText(tr("Done."));
    QFont small;
    small.setPixelSize(12);
    SetColouredFont(m_ui.m_looktext, small, QColor(85, 85, 85));
    m_ui.m_looktext->setText(tr("Go and have a look at"));
    SetColouredFont(m_ui.m_looktext_link, small, QColor(54, 113, 234));
    m_ui.m_looktext_link->setText(tr("Attendance"));
}

void CAttendanceGuide::InitFirstSetpUI()
{
    m_ui.m_pScheduleComobx->clear();
    m_ui.m_pScheduleComobx->addItem(tr("Please select the type of attendance"));
    m_ui.m_pScheduleComobx->addItem(tr("Morning and evening attendance"));
    m_ui.m_pScheduleComobx->addItem(tr("Attendance at the afternoon"));
    m_ui.m_pScheduleComobx->setCurrentIndex(0);
    m_ui.m_pScheduleName->setPlaceholderText(tr("Please enter the name of the shift"));
    m_ui.m_pScheduleName->setToolTip(tr("The length range is %1 to %2 characters.").arg(1).arg(kMaxShiftNameLength));
    m_ui.m_pScheduleName->setValidator(new CorvaGUIToolkit::CRegExpValidator(kMaxShiftNameLength, this));
    m_iArrangeType = 0;
}

void CAttendanceGuide::InitThirdSetpUI()
{
    for (CorvaGUIToolkit::CLineEdit* minutes : {m_ui.lineEdit_6, m_ui.lineEdit_7}) {
        minutes->setToolTip(tr("range %1 to %2").arg(0).arg(kMaxToleranceMinutes));
        minutes->setValidator(new CorvaGUIToolkit::CIntValidator(0, kMaxToleranceMinutes, this));
    }
    CPublicClientController* controller = AttendanceController();
    IOrganizationExManager* organizations = controller ? controller->GetOrgnizationExManager() : nullptr;
    OrganizationStruct root;
    if (organizations)
        organizations->GetRootOrganization(root);
    m_ui.checkBox_mustIn_5->setEnabled(organizations && !root.strName.empty());
}

bool CAttendanceGuide::SetCurrentStep(int delta)
{
    const int step = m_iCurStep + delta;
    if (step <= 0 || step > m_iStepCount)
        return false;
    m_iCurStep = step;
    m_ui.m_GuidSetp->SetCurrentSetp(step);
    const bool last = step == m_iStepCount;
    m_ui.m_bottonwidget->setVisible(!last);
    m_ui.m_PreviousBtn->setVisible(step > 1);
    m_ui.m_NextBtn->setText(tr("Next"));
    m_ui.m_stackedWidget->setCurrentIndex(1);
    m_ui.m_pStackWidget->setCurrentIndex(step - 1);
    return true;
}

void CAttendanceGuide::OnHome()
{
    SetCurrentStep(+1);
}

void CAttendanceGuide::OnPrevious()
{
    SetCurrentStep(-1);
}

void CAttendanceGuide::OnNext()
{
    if (CheckUI() == 0)
        SetCurrentStep(+1);
}

void CAttendanceGuide::OnRefreshUI()
{
    m_ui.lineEdit_6->setEnabled(m_ui.checkBox_mustIn->checkState() == Qt::Checked);
    m_ui.lineEdit_7->setEnabled(m_ui.checkBox_mustIn_3->checkState() == Qt::Checked);
}

int CAttendanceGuide::Report(QWidget* at, const QString& message)
{
    at->setFocus(Qt::OtherFocusReason);
    CorvaGUIToolkit::CToolTip::ShowText(at->mapToGlobal(QPoint(0, 0)), message, nullptr);
    return -1;
}

int CAttendanceGuide::CheckUI()
{
    switch (m_iCurStep) {
        case 1:
            return CheckFirstSetp();
        case 2:
            return CheckSecondSetp();
        case 3:
            return CheckThirdSetp() == 0 ? 0 : -1;
        default:
            return 0;
    }
}

int CAttendanceGuide::CheckFirstSetp()
{
    const QString name = m_ui.m_pScheduleName->text().trimmed();
    if (name.isEmpty() || name == tr("Please enter the name of the shift"))
        return Report(m_ui.m_pScheduleName, tr("Name cannot be empty."));
    if (m_pAttendanceManager && m_pAttendanceManager->IsShiftNameExist(name.toUtf8().toStdString()))
        return Report(m_ui.m_pScheduleName, tr("Name cannot be repetition."));
    if (m_ui.m_pScheduleComobx->currentIndex() == 0)
        return Report(m_ui.m_pScheduleComobx, tr("Please select the type of attendance."));
    m_strShiftName = name;
    SetArrrangeClass(m_ui.m_pScheduleComobx->currentIndex());
    return 0;
}

int CAttendanceGuide::CheckSecondSetp()
{
    const QTime first = m_ui.m_pTimeDuty1->time();
    const QTime second = m_ui.m_pTimeDuty2->time();
    const QTime third = m_ui.m_pTimeDuty3->time();
    const QTime fourth = m_ui.m_pTimeDuty4->time();
    if (first >= second)
        return Report(m_ui.m_pTimeDuty2, tr("Work time is not earlier than working hours"));
    if (m_iArrangeType == 2 && second >= third)
        return Report(m_ui.m_pTimeDuty3,
                      tr("Working hours in the afternoon can not be earlier than the morning hours"));
    if (m_iArrangeType == 2 && third >= fourth)
        return Report(m_ui.m_pTimeDuty4, tr("Afternoon work time can not be earlier than the afternoon time"));
    if (m_iArrangeType == 1) {
        m_tmDayStart = first;
        m_tmDayEnd = second;
    } else {
        m_tmMorningStart = first;
        m_tmMorningEnd = second;
        m_tmAfternoonStart = third;
        m_tmAfternoonEnd = fourth;
    }
    if (m_iArrangeType != m_iAppliedType) {
        m_iAppliedType = m_iArrangeType;
        FillDefaultWindows(m_iArrangeType);
    }
    return 0;
}

void CAttendanceGuide::SetArrrangeClass(int type)
{
    if (type != 1 && type != 2)
        return;
    const bool two = type == 2;
    for (QWidget* second : {static_cast<QWidget*>(m_ui.m_pTimeWorkLabel2), static_cast<QWidget*>(m_ui.m_pTimeDuty3),
                            static_cast<QWidget*>(m_ui.label_7), static_cast<QWidget*>(m_ui.m_pTimeDuty4)})
        second->setVisible(two);
    m_ui.widget->setVisible(!two);
    m_ui.widget_4->setVisible(!two);
    m_ui.widget_2->setVisible(two);
    m_ui.widget_5->setVisible(two);
    if (two) {
        m_ui.m_pTimeWorkLabel1->setText(tr("Morning commute time") + tr(":"));
        m_ui.m_pTimeWorkLabel2->setText(tr("Afternoon commute time") + tr(":"));
        m_ui.m_pTimeDuty1->setTime(m_tmMorningStart);
        m_ui.m_pTimeDuty2->setTime(m_tmMorningEnd);
        m_ui.m_pTimeDuty3->setTime(m_tmAfternoonStart);
        m_ui.m_pTimeDuty4->setTime(m_tmAfternoonEnd);
    } else {
        m_ui.m_pTimeWorkLabel1->setText(tr("Time to Work") + tr(":"));
        m_ui.m_pTimeDuty1->setTime(m_tmDayStart);
        m_ui.m_pTimeDuty2->setTime(m_tmDayEnd);
    }
    m_iArrangeType = type;
}

void CAttendanceGuide::FillDefaultWindows(int type)
{
    if (type == 1) {
        m_ui.timeEdit_onDuty_1->setTime(EarlierClamped(m_tmDayStart, kWindowMinutes));
        m_ui.timeEdit_onDuty_2->setTime(AddMinutes(m_tmDayStart, kWindowMinutes));
        m_ui.timeEdit_onDuty_9->setTime(AddMinutes(m_tmDayEnd, -kWindowMinutes));
        m_ui.timeEdit_onDuty_10->setTime(LaterClamped(m_tmDayEnd, kWindowMinutes));
        return;
    }
    const QTime& mS = m_tmMorningStart;
    const QTime& mE = m_tmMorningEnd;
    const QTime& aS = m_tmAfternoonStart;
    const QTime& aE = m_tmAfternoonEnd;
    // The lunch break is shared out so that the morning's windows end before the afternoon's open.
    const int gap = std::min(kWindowMinutes, (GetSubtract(aS, mE) - 1) / 2);
    m_ui.timeEdit_onDuty_3->setTime(EarlierClamped(mS, kWindowMinutes));
    m_ui.timeEdit_onDuty_4->setTime(GetSubtract(mE, mS) + gap >= kWindowMinutes ? AddMinutes(mS, kWindowMinutes)
                                                                                : AddMinutes(mE, gap));
    m_ui.timeEdit_onDuty_7->setTime(AddMinutes(aS, -gap));
    m_ui.timeEdit_onDuty_8->setTime(LaterClamped(aS, kWindowMinutes));
    m_ui.timeEdit_onDuty_11->setTime(EarlierClamped(mE, kWindowMinutes));
    m_ui.timeEdit_onDuty_12->setTime(AddMinutes(mE, gap));
    m_ui.timeEdit_onDuty_13->setTime(GetSubtract(aE, aS) + gap >= kWindowMinutes ? AddMinutes(aE, -kWindowMinutes)
                                                                                 : AddMinutes(aE, -gap));
    m_ui.timeEdit_onDuty_14->setTime(LaterClamped(aE, kWindowMinutes));
}

int CAttendanceGuide::CheckThirdSetp()
{
    const bool in = m_ui.checkBox_mustIn->isChecked();
    const bool out = m_ui.checkBox_mustIn_3->isChecked();
    const auto& u = m_ui;
    if (in && u.lineEdit_6->text().trimmed().isEmpty())
        return Report(u.lineEdit_6, tr("Input cannot be empty."));
    if (out && u.lineEdit_7->text().trimmed().isEmpty())
        return Report(u.lineEdit_7, tr("Input cannot be empty."));
    const int late = Minutes(u.lineEdit_6);
    const int early = Minutes(u.lineEdit_7);
    const auto t = [](const CorvaGUIToolkit::CTimeEdit* field) { return field->time(); };
    const QTime& S = m_tmDayStart;
    const QTime& E = m_tmDayEnd;
    const QTime& mS = m_tmMorningStart;
    const QTime& mE = m_tmMorningEnd;
    const QTime& aS = m_tmAfternoonStart;
    const QTime& aE = m_tmAfternoonEnd;
    // In order, the first failure reported. The tolerances are measured at other window edges for
    // one frame (opening of sign-in, closing of sign-out) than for two (closing of sign-in, opening of sign-out).
    const std::vector<StepRule> rules = m_iArrangeType == 1 ? std::vector<StepRule>{
        {in && t(u.timeEdit_onDuty_1) > S, u.timeEdit_onDuty_1, kOutOfRange},
        {in && t(u.timeEdit_onDuty_2) < S, u.timeEdit_onDuty_2, kTooSmall},
        {out && t(u.timeEdit_onDuty_9) > E, u.timeEdit_onDuty_9, kOutOfRange},
        {out && t(u.timeEdit_onDuty_10) < E, u.timeEdit_onDuty_10, kTooSmall},
        {t(u.timeEdit_onDuty_10) < t(u.timeEdit_onDuty_2), u.timeEdit_onDuty_2, kOutOfRange},
        {t(u.timeEdit_onDuty_9) < t(u.timeEdit_onDuty_1), u.timeEdit_onDuty_9, kTooSmall},
        {in && GetSubtract(S, t(u.timeEdit_onDuty_1)) < late, u.lineEdit_6, kOutOfRange},
        {out && GetSubtract(t(u.timeEdit_onDuty_10), E) < early, u.lineEdit_7, kOutOfRange},
    } : std::vector<StepRule>{
        {in && t(u.timeEdit_onDuty_3) > mS, u.timeEdit_onDuty_3, kOutOfRange},
        {in && t(u.timeEdit_onDuty_4) < mS, u.timeEdit_onDuty_4, kTooSmall},
        {out && t(u.timeEdit_onDuty_11) > mE, u.timeEdit_onDuty_11, kOutOfRange},
        {out && t(u.timeEdit_onDuty_12) < mE, u.timeEdit_onDuty_12, kTooSmall},
        {in && t(u.timeEdit_onDuty_7) > aS, u.timeEdit_onDuty_7, kOutOfRange},
        {in && t(u.timeEdit_onDuty_8) < aS, u.timeEdit_onDuty_8, kTooSmall},
        {out && t(u.timeEdit_onDuty_13) > aE, u.timeEdit_onDuty_13, kOutOfRange},
        {out && t(u.timeEdit_onDuty_14) < aE, u.timeEdit_onDuty_14, kTooSmall},
        {t(u.timeEdit_onDuty_7) < t(u.timeEdit_onDuty_12), u.timeEdit_onDuty_7, kTooSmall},
        {t(u.timeEdit_onDuty_12) < t(u.timeEdit_onDuty_4), u.timeEdit_onDuty_4, kOutOfRange},
        {t(u.timeEdit_onDuty_14) < t(u.timeEdit_onDuty_8), u.timeEdit_onDuty_8, kOutOfRange},
        {t(u.timeEdit_onDuty_11) < t(u.timeEdit_onDuty_3), u.timeEdit_onDuty_11, kTooSmall},
        {t(u.timeEdit_onDuty_13) < t(u.timeEdit_onDuty_7), u.timeEdit_onDuty_13, kTooSmall},
        {in && GetSubtract(t(u.timeEdit_onDuty_4), mS) < late, u.lineEdit_6, kOutOfRange},
        {in && GetSubtract(t(u.timeEdit_onDuty_8), aS) < late, u.lineEdit_6, kOutOfRange},
        {out && GetSubtract(mE, t(u.timeEdit_onDuty_11)) < early, u.lineEdit_7, kOutOfRange},
        {out && GetSubtract(aE, t(u.timeEdit_onDuty_13)) < early, u.lineEdit_7, kOutOfRange},
    };
    const auto failed = std::find_if(rules.begin(), rules.end(), [](const StepRule& rule) { return rule.failed; });
    if (failed != rules.end())
        return Report(failed->at, tr(failed->message));
    m_stSchedule.bMustClockIn = in;
    m_stSchedule.bMustClockOut = out;
    m_stSchedule.bDefaultForAllDepartments = u.checkBox_mustIn_5->isChecked();
    m_stSchedule.iLateMinutes = late;
    m_stSchedule.iEarlyMinutes = early;
    m_stSchedule.strName = m_strShiftName.toUtf8().toStdString();
    m_stSchedule.vecTimeFrames = BuildTimeFrames();
    return 0;
}

std::vector<ShiftTimeFrameStruct> CAttendanceGuide::BuildTimeFrames() const
{
    const struct
    {
        QString name;
        QTime start;
        QTime end;
        const CorvaGUIToolkit::CTimeEdit* signInFrom;
        const CorvaGUIToolkit::CTimeEdit* signInTo;
        const CorvaGUIToolkit::CTimeEdit* signOutFrom;
        const CorvaGUIToolkit::CTimeEdit* signOutTo;
    } oneFrame[] = {{tr("Morning and evening commute time"), m_tmDayStart, m_tmDayEnd, m_ui.timeEdit_onDuty_1,
                     m_ui.timeEdit_onDuty_2, m_ui.timeEdit_onDuty_9, m_ui.timeEdit_onDuty_10}},
      twoFrames[] = {{tr("Morning commute time"), m_tmMorningStart, m_tmMorningEnd, m_ui.timeEdit_onDuty_3,
                      m_ui.timeEdit_onDuty_4, m_ui.timeEdit_onDuty_11, m_ui.timeEdit_onDuty_12},
                     {tr("Afternoon commute time"), m_tmAfternoonStart, m_tmAfternoonEnd, m_ui.timeEdit_onDuty_7,
                      m_ui.timeEdit_onDuty_8, m_ui.timeEdit_onDuty_13, m_ui.timeEdit_onDuty_14}};
    std::vector<ShiftTimeFrameStruct> frames;
    const auto add = [&frames](const auto& row) {
        ShiftTimeFrameStruct frame;
        frame.iSignInBefore = GetSubtract(row.start, row.signInFrom->time());
        frame.iSignInAfter = GetSubtract(row.signInTo->time(), row.start);
        frame.iSignOutBefore = GetSubtract(row.end, row.signOutFrom->time());
        frame.iSignOutAfter = GetSubtract(row.signOutTo->time(), row.end);
        frame.tmStart = row.start;
        frame.tmEnd = row.end;
        frame.strName = row.name.toUtf8().toStdString();
        frames.push_back(std::move(frame));
    };
    if (m_iArrangeType == 1)
        std::for_each(std::begin(oneFrame), std::end(oneFrame), add);
    else
        std::for_each(std::begin(twoFrames), std::end(twoFrames), add);
    return frames;
}

void CAttendanceGuide::OnOpenAttendance()
{
    if (!m_pAttendanceManager) {
        accept();
        return;
    }
    const int result = m_pAttendanceManager->AddShiftSchedule(&m_stSchedule);
    if (result == IAttendanceManager::kAdded) {
        accept();
        return;
    }
    ReportRefusal(result);
}

void CAttendanceGuide::ReportRefusal(int result)
{
    const bool limit = result == IAttendanceManager::kShiftLimit || result == IAttendanceManager::kTimeFrameLimit;
    // The name may have been taken since step 1 looked it up.
    if (!limit && m_pAttendanceManager->IsShiftNameExist(m_stSchedule.strName.str())) {
        SetCurrentStep(1 - m_iCurStep);
        Report(m_ui.m_pScheduleName, tr("Name cannot be repetition."));
        return;
    }
    QString message = tr("Adding the shift schedule failed.");
    if (result == IAttendanceManager::kShiftLimit)
        message = tr("Up to %1 numbers of shift can be added.").arg(kMaxShifts);
    else if (result == IAttendanceManager::kTimeFrameLimit)
        message = tr("Up to %1 numbers of time frame can be added.").arg(kMaxTimeFrames);
    CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(message, this, false, false, false);
    SetCurrentStep(-1);
}

bool RunAttendanceGuide(QWidget* parent)
{
    CPublicClientController* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (!controller ||
        !controller->CheckAcsOperRight(UserPermission::AccessControllerConfig, corvane::Permission::AttendanceConfig,
                                       parent, Dataloom::NoPrivilegeNotice))
        return false;
    CAttendanceGuide guide(parent);
    return guide.exec() == QDialog::Accepted;
}

}  // namespace Corvane
