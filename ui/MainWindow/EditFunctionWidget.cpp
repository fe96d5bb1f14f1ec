#include "ui/MainWindow/EditFunctionWidget.h"

#include <algorithm>

#include <QPushButton>

#include "ui/MainWindow/ControlPanelManager.h"
#include "ui/Public/ClientObjects.h"
#include "ui_EditFunctionWidget.h"

// Outside any namespace, as Qt's resource initialisation requires.
static void InitEditFunctionQrc()
{
    Q_INIT_RESOURCE(EditFunction);
}

namespace Corvane {

namespace {

using Config = Dataloom::CClientConfigManager;
using M = CControlPanelManager;
using Form = Ui::CEditFunctionWidget;

// One box: the page's flag in ShowPanelType and the key its choice is kept
// under. A box of the first kind stores "false" only to withdraw an offer,
// so that a page with a default keeps it while no choice was ever made.
struct ChoiceRow
{
    CorvaGUIToolkit::CCheckBox* Form::*box;
    M::PanelFlag flag;
    Config::ConfigKey key;
    bool alwaysStoresFalse;
};

// In the order the choices are stored.
const std::array<ChoiceRow, M::PanelFlagCount>& ChoiceTable()
{
    static const std::array<ChoiceRow, M::PanelFlagCount> table = {{
        {&Form::m_pChkFace, M::FaceDetectionFlag, Config::FaceDetectionShow, false},
        {&Form::m_pChkBehavior, M::BehaviorAnalyseFlag, Config::BehaviorAnalyseShow, false},
        {&Form::m_pChkVechicalPlate, M::VechicalDetectionFlag, Config::VechicalDetectionShow, false},
        {&Form::m_pChkCounting, M::CountingFlag, Config::CountingShow, false},
        {&Form::m_pChkHeatMap, M::HeatMapFlag, Config::HeatMapShow, false},
        {&Form::m_pChkPeopleCounting, M::PeopleCountingFlag, Config::PeopleCountingShow, false},
        {&Form::m_pChkRoadTraffic, M::RoadTrafficFlag, Config::RoadTrafficShow, false},
        {&Form::m_pChFaceCapture, M::FaceCaptureFlag, Config::FaceCaptureShow, false},
        {&Form::m_pChkThermometryMap, M::ThermometryMapFlag, Config::ThermometryMapShow, false},
        {&Form::m_pChkMainview, M::MainViewFlag, Config::MainViewShow, false},
        {&Form::m_pChkPlayback, M::PlaybackFlag, Config::PlaybackShow, false},
        {&Form::m_pChkAccessAndIntercom, M::AccessAndIntercomFlag, Config::AccessAndIntercomShow, false},
        {&Form::m_pChkAccessRealtimeControl, M::AccessRealtimeControlFlag, Config::AccessRealtimeControlShow, false},
        {&Form::m_pChkWorkAttendance, M::WorkAttendanceFlag, Config::WorkAttendanceShow, false},
        {&Form::m_pChkAlarmHost, M::AlarmHostFlag, Config::AlarmHostShow, false},
        {&Form::m_pCheckBox_Ferrant, M::FerrantNodeFlag, Config::FerrantNodeShow, false},
        {&Form::m_pChkRealtimeAlarm, M::RealtimeAlarmFlag, Config::RealtimeAlarmShow, false},
        {&Form::m_pChkAlarmEvent, M::AlarmEventFlag, Config::AlarmEventShow, false},
        {&Form::m_pChkVideoWall, M::VideoWallFlag, Config::VideoWallShow, false},
        {&Form::m_pChkEMap, M::EMapFlag, Config::EMapShow, false},
        {&Form::m_pChkHuman, M::HumanDetectionFlag, Config::HumanDetectionShow, false},
        {&Form::m_pChkVechicalQVIX, M::VehicleQVIXDetectionFlag, Config::VehicleQVIXDetectionShow, false},
        {&Form::m_pChkFaceContrastAlarm, M::AlarmFaceContrastFlag, Config::AlarmFaceContrastShow, true},
        {&Form::m_pChkAlarmHumanSnap, M::AlarmHumanSnapFlag, Config::AlarmHumanSnapShow, true},
        {&Form::m_pChkWaitInLine, M::WaitInLineDetectionFlag, Config::WaitInLineDetectionShow, true},
        {&Form::m_pChkMixedTargetAlarm, M::MixedTargetDetAlarmFlag, Config::MixedTargetDetAlarmShow, true},
        {&Form::m_pChkFaceCheckIn, M::FaceCheckInFlag, Config::FaceCheckInShow, true},
        {&Form::m_pChkFaceHighFreAlarm, M::FaceHighFrequencyAlarmFlag, Config::FaceHighFrequencyAlarmShow, true},
    }};
    return table;
}

CorvaGUIToolkit::CCheckBox* BoxOf(const Form& form, const ChoiceRow& row)
{
    return form.*row.box;
}

// The client language number of Chinese.
constexpr int kChineseLanguage = 1;

}  // namespace

void InitEditFunctionImages()
{
    static const bool s_bRegistered = (InitEditFunctionQrc(), true);
    Q_UNUSED(s_bRegistered);
}

CEditFunctionWidget::CEditFunctionWidget(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Form>())
{
    InitEditFunctionImages();
    m_pUi->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    SetTitle(tr("Edit Function"));
    Init();
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnEditCommonFunction()));
    if (CPublicClientController* controller = PublicController())
        connect(this, &CEditFunctionWidget::SignalEditCommonFunction, controller,
                &CPublicClientController::SignalSupportDeviceTypeUpdated);
    m_pUi->m_pChkMainview->setFocus(Qt::OtherFocusReason);

    m_pUi->m_pChkThermometryMap->hide();
    if (ClientConfig()->GetClientLanguage() == kChineseLanguage) {
        m_pUi->m_pCheckBox_Ferrant->hide();
    } else {
        m_pUi->m_pChFaceCapture->hide();
        m_pUi->m_pChkMixedTargetAlarm->hide();
        m_pUi->m_pChkAlarmHumanSnap->hide();
        m_pUi->m_pChkFaceHighFreAlarm->hide();
    }
    // 560 x 560 unless the boxes' texts need more: none is cut.
    setFixedSize(QSize(560, 560).expandedTo(sizeHint()));
}

CEditFunctionWidget::~CEditFunctionWidget() = default;

void CEditFunctionWidget::Init()
{
    CControlPanelManager::ShowPanelType type;
    CControlPanelManager::Instance()->GetShowPanelType(type);
    m_arrInitialStates = type.Flags;
    for (const ChoiceRow& row : ChoiceTable())
        BoxOf(*m_pUi, row)->setChecked(m_arrInitialStates[row.flag]);
}

bool CEditFunctionWidget::IsChanged() const
{
    const auto& table = ChoiceTable();
    return std::any_of(table.begin(), table.end(), [this](const ChoiceRow& row) {
        return BoxOf(*m_pUi, row)->isChecked() != m_arrInitialStates[row.flag];
    });
}

bool CEditFunctionWidget::SetCheckStateToConfig()
{
    Config* config = ClientConfig();
    bool allStored = true;
    for (const ChoiceRow& row : ChoiceTable()) {
        if (BoxOf(*m_pUi, row)->isChecked())
            allStored = config->SaveConfigXml(row.key, QStringLiteral("true"), true) && allStored;
        else if (row.alwaysStoresFalse || m_arrInitialStates[row.flag])
            allStored = config->SaveConfigXml(row.key, QStringLiteral("false"), true) && allStored;
    }
    return allStored;
}

void CEditFunctionWidget::OnEditCommonFunction()
{
    if (IsChanged()) {
        SetCheckStateToConfig();
        emit SignalEditCommonFunction();
    }
    accept();
}

}  // namespace Corvane
