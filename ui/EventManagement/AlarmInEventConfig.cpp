// The alarm-input page's records by the input's type: a device input's own
// record (6181) with its holiday day, or one wireless or the call-help record
// of the camera's auxiliary alarms. The cycle of the camera pages runs them;
// this file maps its hooks onto the record of the loaded type.

#include "ui/EventManagement/AlarmInEventConfig.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegExp>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/RegExpValidator.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/AlarmInputLogicModel.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Featrix/EventCapability.h"
#include "Linkbay/DeviceAbilityMgr.h"
#include "NuvexSDK/AlarmInputRecords.h"
#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Singleton.h"
#include "logical/PublicInterface/IAlarmInput.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/ClientActionRows.h"
#include "ui/EventManagement/DeviceTextField.h"
#include "ui/EventManagement/EventPageController.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/Public/PublicWidget/CheckedAlarmInModel.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"
#include "ui/RecordSchedule/DeviceCfgBusiness.h"
#include "ui/RecordSchedule/StreamCfgBusiness.h"
#include "ui_EventManagement.h"

namespace alarm_in_page {

constexpr int kCurrent = 0;
constexpr int kBaseline = 1;
constexpr int kFlagOutputs = NVX_MAX_ALARMOUT_V30;    // outputs a camera alarm's flags name
constexpr int kFlagChannels = NVX_MAX_CHANNUM_GROUP;  // channels a camera alarm's flags name
constexpr int kRowsWithoutMonitor = 4;
constexpr int kAutoPreviewRow = 3;
constexpr int kMonitorRow = 4;
constexpr char kTypeFilterAll[] = "^4$";

using Copy = Dataloom::CLogicModel::AlarmInputCopy;

Dataloom::CInformationMgr* Information()
{
    return CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
}

// Inputs of types 0 and 1 are alike to the page.
int KindOf(int type)
{
    return type == CAlarmInEventConfig::DeviceInputEx ? CAlarmInEventConfig::DeviceInput : type;
}

// The wireless record with the ID among the wireless entries: a later entry's
// match replaces an earlier one's; all zero when none has it.
tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG FindWireless(const tagNVX_IPC_AUX_ALARMCFG& block, int id)
{
    tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG found{};
    for (const NVX_IPC_AUX_ALARM& alarm : block.struAlarm) {
        if (alarm.byAlarmType != NVX_AUX_ALARM_WIRELESS)
            continue;
        for (int i = 0; i < NVX_MAX_WIRELESS_ALARMS; ++i) {
            tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG record{};
            std::memcpy(&record, alarm.byAlarm + i * sizeof(record), sizeof(record));
            if (record.byID == id) {
                found = record;
                break;
            }
        }
    }
    return found;
}

// The first call-help record; all zero when the block has none.
tagNVX_IPC_CALLHELP_ALARMCFG FindCallHelp(const tagNVX_IPC_AUX_ALARMCFG& block)
{
    tagNVX_IPC_CALLHELP_ALARMCFG found{};
    for (const NVX_IPC_AUX_ALARM& alarm : block.struAlarm) {
        if (alarm.byAlarmType == NVX_AUX_ALARM_CALLHELP) {
            std::memcpy(&found, alarm.byAlarm, sizeof(found));
            break;
        }
    }
    return found;
}

bool Same(const void* a, const void* b, std::size_t size)
{
    return std::memcmp(a, b, size) == 0;
}

// Whether the row (or a row below it) is the alarm input's.
bool HoldsAlarmInput(const QAbstractItemModel& model, const QModelIndex& index, unsigned int id)
{
    if (!index.isValid())
        return false;
    const QVariant value = index.data(CorvaGUIToolkit::AlarmInputIDRole);
    if (value.isValid() && value.toUInt() == id)
        return true;
    for (int row = 0; row < model.rowCount(index); ++row) {
        if (HoldsAlarmInput(model, model.index(row, 0, index), id))
            return true;
    }
    return false;
}

CCameraEventConfigBase::Widgets PageWidgets(Ui::CEventManagement& form)
{
    CCameraEventConfigBase::Widgets widgets;
    widgets.pEnable = form.m_pcheckBox_AlarmIn;
    widgets.pContainer = form.m_pFrameContainer_AlarmIn;
    widgets.pScheduleLabel = form.m_pLabelSchedule_AlarmIn;
    widgets.pSchedule = form.m_pcomboBox_AlarmInSchedule;
    widgets.pTemplateEdit = form.m_pBtnTemplate_AlarmIn;
    widgets.pLinkCamera = form.m_pComboBox_AlarmIn_TriggerCamera;
    widgets.pSound = form.m_pComboxAlarmInputSound;
    widgets.pAlarmOut = form.m_pTableWidget_AlarmIn_Alarmout;
    widgets.pRecord = form.m_pTableWidget_AlarmIn_Record;
    widgets.pOther = form.m_pTableWidget_AlarmIn_Other;
    return widgets;
}

CCameraEventConfigBase::Traits PageTraits()
{
    using Action = CCameraEventConfigBase::ClientAction;
    CCameraEventConfigBase::Traits traits;
    traits.iEventCode = CAlarmInEventConfig::kEventCode;
    traits.eScheduleType = CScheduleDbMgr::AlarmInput;
    traits.iCopyEventType = CEventParamCopy::SwitchAlarmInputEvent;
    // The device-level form puts the e-map row before auto-preview.
    traits.vecActionRows = {Action::Audio, Action::Email, Action::EMap, Action::AutoPreview, Action::Monitor};
    return traits;
}

}  // namespace alarm_in_page

namespace aip = alarm_in_page;

struct CAlarmInEventConfig::Records
{
    tagNVX_ALARMINCFG_V40 input[2]{};
    tagNVX_HOLIDAY_HANDLE holiday[2]{};
    tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG wireless[2]{};
    tagNVX_IPC_CALLHELP_ALARMCFG callHelp[2]{};

    // The linkage flags of a camera alarm (types 2 and 3); null otherwise.
    std::uint8_t* OutputFlags(int kind, int which)
    {
        return kind == WirelessAlarm   ? wireless[which].byRelAlarmOut
               : kind == CallHelpAlarm ? callHelp[which].byRelAlarmOut
                                       : nullptr;
    }
    std::uint8_t* ChannelFlags(int kind, int which)
    {
        return kind == WirelessAlarm   ? wireless[which].byRelRecordChan
               : kind == CallHelpAlarm ? callHelp[which].byRelRecordChan
                                       : nullptr;
    }
};

CAlarmInEventConfig::CAlarmInEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CCameraEventConfigBase(form, parent, aip::PageWidgets(form), aip::PageTraits()), m_pRecords(new Records),
      m_pEventAbility(new Featrix::EventAbility(std::string())),
      m_pBasicCapability(new Featrix::BasicCapability(std::string()))
{
    m_ui.m_pWidgetPTZLink->hide();
    // Camera rows leaving the camera tree are no business of an alarm-input page.
    if (m_pEncodeGroupModel) {
        disconnect(m_pEncodeGroupModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                   &CCameraEventConfigBase::OnRowsAboutToBeRemoved);
    }

    CPublicClientController* controller = EventPageController();
    m_pAlarmInModel = controller ? controller->GetAlarmInputGroupMgrModel() : nullptr;
    if (m_pAlarmInModel) {
        connect(m_pAlarmInModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CAlarmInEventConfig::OnRowsAboutToBeRemoved);
        auto* groups = new CorvaGUIToolkit::CSecondarySortFilterModel(this);
        groups->setDynamicSortFilter(true);
        groups->setFilterRole(Dataloom::GroupThirdPartyRole);
        groups->setFilterRegExp(QRegExp(QStringLiteral("0")));
        groups->setSourceModel(m_pAlarmInModel);
        auto* types = new CorvaGUIToolkit::CSortFilterModel(this);
        types->setDynamicSortFilter(true);
        types->SetFilterMode(CorvaGUIToolkit::CSortFilterModel::FilterOutMatching);
        types->setFilterRole(CorvaGUIToolkit::AlarmInputTypeRole);
        types->setFilterRegExp(QRegExp(QString::fromLatin1(aip::kTypeFilterAll)));
        types->setSourceModel(groups);
        connect(m_ui.m_pAlarmInTreeViewWidget, &CTreeViewWidget::SignalCurrentIndexChanged, this,
                &CAlarmInEventConfig::OnTreeIndexChanged);
        m_ui.m_pAlarmInTreeViewWidget->SetModel(types);
    }
    m_ui.m_pAlarmInTreeViewWidget->SetTitle(tr("Alarm Input"));

    connect(m_ui.m_pBtnAlarmInSave, &QAbstractButton::clicked, this, &CAlarmInEventConfig::OnBtnSave);
    connect(m_ui.m_pBtnCopyto_AlarmIn, &QAbstractButton::clicked, this, &CAlarmInEventConfig::OnCopyto);
    m_ui.m_pEdit_AlarmIn_Name->setValidator(new CorvaGUIToolkit::CRegExpValidator(32, this));
    m_ui.m_pRadioButtonNO->setChecked(true);

    if (controller && m_pEncodeGroupModel) {
        connect(controller, &CPublicClientController::SignalSelfAlarmSoundChanged, this,
                &CAlarmInEventConfig::OnAlarmSoundChanged);
        OnAlarmSoundChanged();
    }
    SetConfigable(false);
}

CAlarmInEventConfig::~CAlarmInEventConfig() = default;

// ---------------------------------------------------------------- selection

void CAlarmInEventConfig::OnTreeIndexChanged(const QModelIndex& index)
{
    const QVariant value = index.isValid() ? index.data(CorvaGUIToolkit::AlarmInputIDRole) : QVariant();
    const unsigned int id = value.isValid() ? value.toUInt() : static_cast<unsigned int>(-1);
    if (CurrentAlarmInputID() != static_cast<unsigned int>(-1) && IsChanged() &&
        CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"), tr("Event config parameters have been modified, do you want to save?"), m_pParent) ==
            1) {
        OnBtnSave();
    }
    Clear();
    m_uCameraID = static_cast<unsigned int>(-1);
    m_bRemoved = false;
    m_strCurName.clear();
    if (id == static_cast<unsigned int>(-1)) {
        SetConfigable(false);
        return;
    }
    CPublicClientController* controller = EventPageController();
    const bool allowed = controller && controller->CheckOtherOperRight(UserPermission::EventConfig, m_pParent,
                                                                       Dataloom::NoPrivilegeNotice);
    EnableButtons(allowed);
    const aip::Copy input = m_pAlarmInModel ? m_pAlarmInModel->FindAlarmInputByAlarmInputID(id) : aip::Copy();
    if (!input)
        return;
    const QString name = QString::fromStdString(input->GetAlarmInputName());
    m_iAlarmInType = input->GetAlarmInputType();
    const bool loaded = Load(id);
    // After the load, which starts from an empty page.
    m_ui.m_pLabelTitle_AlarmIn->SetFullText(name + QStringLiteral(" ") + tr("Event Configuration"));
    if (!loaded) {
        SetConfigable(false);
        return;
    }
    if (m_iCurLoginID == -1) {
        SetConfigable(false);
        aip::Information()->ShowInfoAtRightBottomANDAddEvent(
            name + QStringLiteral(": ") + tr("Failed to connect to the device."), m_pParent);
    } else if (!input->IsOnline()) {
        SetConfigable(false);
        aip::Information()->ShowInfoAtRightBottomANDAddEvent(
            name + QStringLiteral(": ") + tr("Alarm input is offline."), m_pParent);
    } else {
        SetConfigable(allowed);
    }
}

bool CAlarmInEventConfig::Load(unsigned int id)
{
    m_iReadError = 0;
    TargetInfo info;
    m_iRelatedChannel = FindTarget(id, info) ? info.iSubID : -1;
    const bool loaded = CCameraEventConfigBase::Load(id);
    ShowReadError();
    return loaded;
}

void CAlarmInEventConfig::ShowReadError()
{
    if (m_iReadError == 0)
        return;
    const QString text = EventPageController() ? EventPageController()->GetErrorInfoByCode(1, m_iReadError) : QString();
    aip::Information()->ShowLastErrorInfo(text, QString(), QString(), m_pParent);
    m_iReadError = 0;
}

void CAlarmInEventConfig::OnRowsAboutToBeRemoved(QModelIndex miParent, int iFirst, int iLast)
{
    const unsigned int id = CurrentAlarmInputID();
    if (!m_pAlarmInModel || id == static_cast<unsigned int>(-1))
        return;
    for (int row = iFirst; row <= iLast; ++row) {
        if (aip::HoldsAlarmInput(*m_pAlarmInModel, m_pAlarmInModel->index(row, 0, miParent), id)) {
            m_uCameraID = static_cast<unsigned int>(-1);
            m_bRemoved = true;
            return;
        }
    }
}

void CAlarmInEventConfig::OnAlarmSoundChanged()
{
    QComboBox* sound = m_ui.m_pComboxAlarmInputSound;
    sound->clear();
    corvane::CSystemConfig* config = Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetSystemConfig();
    if (!config)
        return;
    sound->addItem(tr("Alarm Input Sound"), kAlarmInputSound);
    std::vector<corvane::SelfAlarmSound> sounds;
    config->GetAllAlarmSound(sounds);
    for (const corvane::SelfAlarmSound& custom : sounds)
        sound->addItem(QString::fromStdString(custom.Name), static_cast<unsigned int>(custom.ID));
    UpdateAlarmSound();
}

// ---------------------------------------------------------------- the resource

bool CAlarmInEventConfig::FindTarget(unsigned int id, TargetInfo& info) const
{
    const aip::Copy input = m_pAlarmInModel ? m_pAlarmInModel->FindAlarmInputByAlarmInputID(id) : aip::Copy();
    if (!input)
        return false;
    info.strName = QString::fromStdString(input->GetAlarmInputName());
    info.strDeviceGUID = input->GetDeviceGUID();
    info.bOnline = input->IsOnline();
    // An input of another kind keeps no device address: its device copy fails.
    if (aip::KindOf(input->GetAlarmInputType()) != aip::KindOf(m_iAlarmInType)) {
        info.iChannel = info.iLoginID = info.iSubID = -1;
        return true;
    }
    info.iChannel = input->GetAlarmInputNo();
    info.iLoginID = input->GetUserID();
    info.iSubID = input->GetRelatedChannelNo();
    return true;
}

bool CAlarmInEventConfig::ReadLinkage(unsigned int id, corvane::TriggerActionStruct& action) const
{
    const aip::Copy input = m_pAlarmInModel ? m_pAlarmInModel->FindAlarmInputByAlarmInputID(id) : aip::Copy();
    return input && input->GetEvent(action, static_cast<corvane::Event::EventType>(kEventCode));
}

bool CAlarmInEventConfig::WriteLinkage(unsigned int id, const corvane::TriggerActionStruct& action)
{
    const aip::Copy input = m_pAlarmInModel ? m_pAlarmInModel->FindAlarmInputByAlarmInputID(id) : aip::Copy();
    return input && input->SetEvent(static_cast<corvane::Event::EventType>(kEventCode), action);
}

void CAlarmInEventConfig::WriteConfigLog(unsigned int id)
{
    const aip::Copy input = m_pAlarmInModel ? m_pAlarmInModel->FindAlarmInputByAlarmInputID(id) : aip::Copy();
    if (input && EventPageController())
        EventPageController()->WriteAlarmInputEventConfigLog(input->ToStruct());
}

// The tab carries its own buttons: a click comes from the page on show.
bool CAlarmInEventConfig::IsShown() const
{
    return true;
}

bool CAlarmInEventConfig::IsDeviceInput() const
{
    return aip::KindOf(m_iAlarmInType) == DeviceInput;
}

bool CAlarmInEventConfig::IsTransDevice() const
{
    const auto type = static_cast<unsigned short>(DeviceType());
    const lbx::CDeviceAbilityMgr* abilities = Foundry::CSingleton<lbx::CDeviceAbilityMgr>::Instance();
    return abilities->IsDecoderDevice(type) || abilities->IsMatrixDecDev(type) || abilities->IsTranscoderDevice(type);
}

// ---------------------------------------------------------------- records (worker)

void CAlarmInEventConfig::ResetEventRecords()
{
    *m_pRecords = Records();
}

bool CAlarmInEventConfig::ReadEventRecords()
{
    ResetEventRecords();
    const int login = m_iCurLoginID;
    if (login == -1)
        return false;
    Records& records = *m_pRecords;
    m_pDeviceCfg->GetAlarmInputHolidayParameters(login, m_iChannel, &records.holiday[aip::kCurrent]);
    records.holiday[aip::kBaseline] = records.holiday[aip::kCurrent];
    const int kind = aip::KindOf(m_iAlarmInType);
    if (kind == DeviceInput) {
        const auto ipList = std::make_unique<tagNVX_IPALARMINCFG_V40>();
        const int read =
            m_pDeviceCfg->GetAlarmInputParameters(login, m_iChannel, &records.input[aip::kCurrent], ipList.get());
        records.input[aip::kBaseline] = records.input[aip::kCurrent];
        m_bHoliday = m_pStreamCfg->ParaseAllHolidayEnable(login);
        // A record the device did not give is no state to write back.
        if (read < 0 || records.input[aip::kCurrent].dwSize == 0) {
            m_iReadError = static_cast<int>(NVX_GetLastError());
            return false;
        }
        return true;
    }
    if (kind != WirelessAlarm && kind != CallHelpAlarm)
        return false;
    const auto block = std::make_unique<tagNVX_IPC_AUX_ALARMCFG>();
    if (m_pStreamCfg->GetAuxAlarmInfo(login, m_iRelatedChannel, block.get()) < 0) {
        m_iReadError = static_cast<int>(NVX_GetLastError());
        return false;
    }
    if (kind == WirelessAlarm)
        records.wireless[aip::kCurrent] = records.wireless[aip::kBaseline] = aip::FindWireless(*block, m_iChannel);
    else
        records.callHelp[aip::kCurrent] = records.callHelp[aip::kBaseline] = aip::FindCallHelp(*block);
    return true;
}

bool CAlarmInEventConfig::WriteEventRecords(const ParameterStruct& target)
{
    Records& records = *m_pRecords;
    int result = -1;
    switch (aip::KindOf(m_iAlarmInType)) {
        case DeviceInput:
            result =
                m_pDeviceCfg->SetAlarmInputParameters(target.iLoginID, target.iChannel, &records.input[aip::kCurrent]);
            break;
        case WirelessAlarm:
            result = m_pStreamCfg->SetSingleWirelessAlarm(target.iLoginID, target.iSubID, target.iChannel,
                                                          &records.wireless[aip::kCurrent]);
            break;
        case CallHelpAlarm:
            result = m_pStreamCfg->SetCallHelpAlarm(target.iLoginID, target.iSubID, &records.callHelp[aip::kCurrent]);
            break;
        default:
            return false;
    }
    if (result < 0)
        return false;
    return m_pDeviceCfg->SetAlarmInputHolidayParameters(target.iLoginID, target.iChannel,
                                                        &records.holiday[aip::kCurrent]) >= 0;
}

bool CAlarmInEventConfig::CopyEventRecords(const ParameterStruct& target)
{
    const int login = target.iLoginID;
    const Records& source = *m_pRecords;
    const int kind = aip::KindOf(m_iAlarmInType);
    if (kind == DeviceInput) {
        const auto record = std::make_unique<tagNVX_ALARMINCFG_V40>();
        const auto ipList = std::make_unique<tagNVX_IPALARMINCFG_V40>();
        // A target record the device did not give is not written over.
        if (m_pDeviceCfg->GetAlarmInputParameters(login, target.iChannel, record.get(), ipList.get()) < 0 ||
            record->dwSize == 0)
            return false;
        const tagNVX_ALARMINCFG_V40& mine = source.input[aip::kCurrent];
        if (m_struCopyItems.bEnable) {
            record->byAlarmInHandle = mine.byAlarmInHandle;
            if (record->byAlarmInHandle != 0)
                record->dwHandleType |= kHandleEnable;
        }
        if (m_struCopyItems.bSchedule) {
            std::memcpy(record->struAlarmTime, mine.struAlarmTime, sizeof(mine.struAlarmTime));
            NVX_DEVICECFG_V40 device{};
            tagNVX_HOLIDAY_HANDLE holiday = source.holiday[aip::kCurrent];
            if (m_pDeviceCfg->GetDeviceV40Parameters(login, &device) != -1)
                m_pDeviceCfg->SetAlarmInputHolidayParameters(login, target.iChannel, &holiday);
        }
        bool reboot = false;
        if (m_struCopyItems.bRegions && record->byAlarmType != mine.byAlarmType) {
            record->byAlarmType = mine.byAlarmType;
            Featrix::BasicCapability capability{std::string()};
            Featrix::CapabilityError error;
            error.iCode = -1;
            Featrix::BasicCapability::GetBasicCapability(capability, error, login);
            reboot = capability.AlarmStatusNeedsReboot();
        }
        if (m_pDeviceCfg->SetAlarmInputParameters(login, target.iChannel, record.get()) < 0)
            return false;
        // Only a status the device took waits for its reboot.
        if (reboot)
            m_listReboot.append(target);
        return true;
    }
    const auto block = std::make_unique<tagNVX_IPC_AUX_ALARMCFG>();
    if (m_pStreamCfg->GetAuxAlarmInfo(login, target.iSubID, block.get()) < 0)
        return false;
    if (kind == WirelessAlarm) {
        tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG record = aip::FindWireless(*block, target.iChannel);
        if (m_struCopyItems.bEnable) {
            record.byAlarmHandle = source.wireless[aip::kCurrent].byAlarmHandle;
            if (record.byAlarmHandle != 0)
                record.dwHandleType |= kHandleEnable;
        }
        return m_pStreamCfg->SetSingleWirelessAlarm(login, target.iSubID, target.iChannel, &record) >= 0;
    }
    if (kind == CallHelpAlarm) {
        tagNVX_IPC_CALLHELP_ALARMCFG record = aip::FindCallHelp(*block);
        if (m_struCopyItems.bEnable) {
            const tagNVX_IPC_CALLHELP_ALARMCFG& mine = source.callHelp[aip::kCurrent];
            record.byAlarmHandle = mine.byAlarmHandle;
            if (mine.byAlarmHandle != 0 && (mine.dwHandleType & kHandleEnable) != 0)
                record.dwHandleType |= kHandleEnable;
            else
                record.dwHandleType &= ~kHandleEnable;
        }
        return m_pStreamCfg->SetCallHelpAlarm(login, target.iSubID, &record) >= 0;
    }
    return false;
}

bool CAlarmInEventConfig::EventRecordsChanged() const
{
    const Records& r = *m_pRecords;
    bool changed = !aip::Same(&r.holiday[aip::kCurrent], &r.holiday[aip::kBaseline], sizeof(r.holiday[aip::kCurrent]));
    switch (aip::KindOf(m_iAlarmInType)) {
        case DeviceInput:
            return changed ||
                   !aip::Same(&r.input[aip::kCurrent], &r.input[aip::kBaseline], sizeof(r.input[aip::kCurrent]));
        case WirelessAlarm:
            return changed || !aip::Same(&r.wireless[aip::kCurrent], &r.wireless[aip::kBaseline],
                                         sizeof(r.wireless[aip::kCurrent]));
        case CallHelpAlarm:
            return changed || !aip::Same(&r.callHelp[aip::kCurrent], &r.callHelp[aip::kBaseline],
                                         sizeof(r.callHelp[aip::kCurrent]));
        default:
            return changed;
    }
}

void CAlarmInEventConfig::CommitEventRecords()
{
    Records& r = *m_pRecords;
    r.input[aip::kBaseline] = r.input[aip::kCurrent];
    r.holiday[aip::kBaseline] = r.holiday[aip::kCurrent];
    r.wireless[aip::kBaseline] = r.wireless[aip::kCurrent];
    r.callHelp[aip::kBaseline] = r.callHelp[aip::kCurrent];
}

void CAlarmInEventConfig::RevertEventRecords()
{
    Records& r = *m_pRecords;
    r.input[aip::kCurrent] = r.input[aip::kBaseline];
    r.holiday[aip::kCurrent] = r.holiday[aip::kBaseline];
    r.wireless[aip::kCurrent] = r.wireless[aip::kBaseline];
    r.callHelp[aip::kCurrent] = r.callHelp[aip::kBaseline];
}

CCameraEventConfigBase::RecordFields CAlarmInEventConfig::Fields(bool baseline)
{
    Records& r = *m_pRecords;
    const int which = baseline ? aip::kBaseline : aip::kCurrent;
    RecordFields fields;
    // Camera alarms keep no schedule here: the input record's stays unused.
    fields.pSchedule = &r.input[which].struAlarmTime[0][0];
    switch (aip::KindOf(m_iAlarmInType)) {
        case WirelessAlarm:
            fields.pEnable = &r.wireless[which].byAlarmHandle;
            fields.pHandleType = reinterpret_cast<std::uint8_t*>(&r.wireless[which].dwHandleType);
            break;
        case CallHelpAlarm:
            fields.pEnable = &r.callHelp[which].byAlarmHandle;
            fields.pHandleType = reinterpret_cast<std::uint8_t*>(&r.callHelp[which].dwHandleType);
            break;
        default:
            fields.pEnable = &r.input[which].byAlarmInHandle;
            fields.pHandleType = reinterpret_cast<std::uint8_t*>(&r.input[which].dwHandleType);
            fields.pHoliday = r.holiday[which].struAlarmTime;
            break;
    }
    return fields;
}

// ---------------------------------------------------------------- linkage lists

std::vector<bool> CAlarmInEventConfig::AlarmOutMarks() const
{
    std::vector<bool> marks(kAlarmOutMarks, false);
    const int kind = aip::KindOf(m_iAlarmInType);
    if (const std::uint8_t* flags = m_pRecords->OutputFlags(kind, aip::kCurrent)) {
        for (int i = 0; i < aip::kFlagOutputs; ++i)
            marks[i] = flags[i] != 0;
        return marks;
    }
    const tagNVX_ALARMINCFG_V40& record = m_pRecords->input[aip::kCurrent];
    for (std::uint32_t entry : record.dwRelAlarmOut) {
        if (entry == kEmptyEntry)
            break;
        if (entry < static_cast<std::uint32_t>(kAlarmOutMarks))
            marks[entry] = true;
    }
    return marks;
}

void CAlarmInEventConfig::StoreAlarmOuts(const std::vector<int>& outputs)
{
    const int kind = aip::KindOf(m_iAlarmInType);
    if (std::uint8_t* flags = m_pRecords->OutputFlags(kind, aip::kCurrent)) {
        std::memset(flags, 0, aip::kFlagOutputs);
        for (int output : outputs) {
            if (output >= 0 && output < aip::kFlagOutputs)
                flags[output] = 1;
        }
        return;
    }
    tagNVX_ALARMINCFG_V40& record = m_pRecords->input[aip::kCurrent];
    std::fill(std::begin(record.dwRelAlarmOut), std::end(record.dwRelAlarmOut), kEmptyEntry);
    std::uint32_t count = 0;
    for (int output : outputs) {
        if (output >= 0 && output < kAlarmOutMarks)
            record.dwRelAlarmOut[count++] = static_cast<std::uint32_t>(output);
    }
    record.dwRelAlarmOutNum = count;
}

bool CAlarmInEventConfig::AlarmOutsAsBaseline() const
{
    Records& r = *m_pRecords;
    const int kind = aip::KindOf(m_iAlarmInType);
    if (const std::uint8_t* flags = r.OutputFlags(kind, aip::kCurrent))
        return aip::Same(flags, r.OutputFlags(kind, aip::kBaseline), aip::kFlagOutputs);
    return aip::Same(r.input[aip::kCurrent].dwRelAlarmOut, r.input[aip::kBaseline].dwRelAlarmOut,
                     sizeof(r.input[0].dwRelAlarmOut));
}

void CAlarmInEventConfig::RestoreAlarmOuts()
{
    Records& r = *m_pRecords;
    const int kind = aip::KindOf(m_iAlarmInType);
    if (std::uint8_t* flags = r.OutputFlags(kind, aip::kCurrent)) {
        std::memcpy(flags, r.OutputFlags(kind, aip::kBaseline), aip::kFlagOutputs);
        return;
    }
    std::memcpy(r.input[aip::kCurrent].dwRelAlarmOut, r.input[aip::kBaseline].dwRelAlarmOut,
                sizeof(r.input[0].dwRelAlarmOut));
    r.input[aip::kCurrent].dwRelAlarmOutNum = r.input[aip::kBaseline].dwRelAlarmOutNum;
}

std::vector<bool> CAlarmInEventConfig::RecordChanMarks() const
{
    std::vector<bool> marks(kRecordChanMarks, false);
    const int kind = aip::KindOf(m_iAlarmInType);
    if (const std::uint8_t* flags = m_pRecords->ChannelFlags(kind, aip::kCurrent)) {
        for (int c = 0; c < aip::kFlagChannels; ++c)
            marks[c] = flags[c] != 0;
        return marks;
    }
    for (std::uint32_t entry : m_pRecords->input[aip::kCurrent].dwRelRecordChan) {
        if (entry == 0 || entry == kEmptyEntry)
            break;
        if (entry <= static_cast<std::uint32_t>(kRecordChanMarks))
            marks[entry - 1] = true;
    }
    return marks;
}

void CAlarmInEventConfig::StoreRecordChans(const std::vector<int>& channels)
{
    // Decoding devices show no record table: their lists stay as read.
    if (!HasRecordLinkage())
        return;
    const int kind = aip::KindOf(m_iAlarmInType);
    if (std::uint8_t* flags = m_pRecords->ChannelFlags(kind, aip::kCurrent)) {
        std::memset(flags, 0, aip::kFlagChannels);
        for (int channel : channels) {
            if (channel >= 0 && channel < aip::kFlagChannels)
                flags[channel] = 1;
        }
        return;
    }
    tagNVX_ALARMINCFG_V40& record = m_pRecords->input[aip::kCurrent];
    std::fill(std::begin(record.dwRelRecordChan), std::end(record.dwRelRecordChan), kEmptyEntry);
    std::uint32_t count = 0;
    for (int channel : channels) {
        if (channel >= 0 && channel < kRecordChanMarks)
            record.dwRelRecordChan[count++] = static_cast<std::uint32_t>(channel + 1);
    }
    record.dwRelRecordChanNum = count;
}

// ---------------------------------------------------------------- capabilities

void CAlarmInEventConfig::QueryCapabilities()
{
    if (m_iCurLoginID == m_iCapabilityLogin)
        return;
    m_iCapabilityLogin = m_iCurLoginID;
    m_pEventAbility.reset(new Featrix::EventAbility(std::string()));
    m_pBasicCapability.reset(new Featrix::BasicCapability(std::string()));
    if (m_iCurLoginID == -1)
        return;
    unsigned int word = static_cast<unsigned int>(-1);
    Featrix::EventAbility::GetEventAbility(*m_pEventAbility, word, m_iCurLoginID, 1);
    Featrix::CapabilityError error;
    error.iCode = -1;
    Featrix::BasicCapability::GetBasicCapability(*m_pBasicCapability, error, m_iCurLoginID);
}

// Every device input is an event of its own: the page shows what was read.
bool CAlarmInEventConfig::IsEventSupported() const
{
    return true;
}

bool CAlarmInEventConfig::SensitivityRange(int&, int&) const
{
    return false;
}

int CAlarmInEventConfig::SegmentsPerDay() const
{
    return m_pEventAbility->alarmIn.iMaxSegmentsPerDay;
}

bool CAlarmInEventConfig::HasRecordLinkage() const
{
    return !IsTransDevice();
}

bool CAlarmInEventConfig::HasArmSchedule() const
{
    return aip::KindOf(m_iAlarmInType) != WirelessAlarm && aip::KindOf(m_iAlarmInType) != CallHelpAlarm;
}

bool CAlarmInEventConfig::IsHolidayEnabled() const
{
    return m_bHoliday;
}

bool CAlarmInEventConfig::CanCompare() const
{
    TargetInfo info;
    return CCameraEventConfigBase::CanCompare() && m_iChannel != -1 && FindTarget(CurrentAlarmInputID(), info);
}

bool CAlarmInEventConfig::CanRefresh() const
{
    TargetInfo info;
    return CanCompare() && m_iCurLoginID != -1 && m_pEventAbility->alarmIn.bSchedule &&
           FindTarget(CurrentAlarmInputID(), info) && info.bOnline;
}

// ---------------------------------------------------------------- the page's own widgets

QString CAlarmInEventConfig::ConfigTitle() const
{
    return tr("Alarm Input Event Configuration");
}

void CAlarmInEventConfig::ShowPageFields()
{
    const int kind = aip::KindOf(m_iAlarmInType);
    const Records& r = *m_pRecords;
    const bool named = kind != CallHelpAlarm;
    m_ui.m_pLabelAlarmName_AlarmIn->setVisible(named);
    m_ui.m_pEdit_AlarmIn_Name->setVisible(named);
    QString name;
    if (kind == DeviceInput)
        name = Corvane::ReadGBKField(r.input[aip::kCurrent].sAlarmInName, sizeof(r.input[aip::kCurrent].sAlarmInName));
    else if (kind == WirelessAlarm)
        name =
            Corvane::ReadGBKField(r.wireless[aip::kCurrent].byAlarmName, sizeof(r.wireless[aip::kCurrent].byAlarmName));
    if (named)
        m_ui.m_pEdit_AlarmIn_Name->setText(name);

    const bool status = HasArmSchedule();
    for (QWidget* widget : {static_cast<QWidget*>(m_ui.m_LabelAlarmStatus),
                            static_cast<QWidget*>(m_ui.m_pRadioButtonNC), static_cast<QWidget*>(m_ui.m_pRadioButtonNO)})
        widget->setVisible(status);
    if (status) {
        const bool closed = r.input[aip::kCurrent].byAlarmType == 1;
        m_ui.m_pRadioButtonNC->setChecked(closed);
        m_ui.m_pRadioButtonNO->setChecked(!closed);
    }
    ShowActionRows();
}

// Rows 3 and 4 follow the device: decoding devices preview nothing, and the
// monitor row needs a client that drives video walls.
void CAlarmInEventConfig::ShowActionRows()
{
    CCheckTableWidgetEx& table = *m_ui.m_pTableWidget_AlarmIn_Other;
    const bool videoWall = Corvane::SupportsMonitorWarning();
    if (IsTransDevice()) {
        if (videoWall)
            table.RemoveItem(aip::kMonitorRow);
        table.RemoveItem(aip::kAutoPreviewRow);
        return;
    }
    if (table.TopLevelItemCount() <= aip::kAutoPreviewRow) {
        const int row = table.AddBottomLevelItem();
        table.SetText(row, 0, tr("Alarm AutoPreview"));
        table.SetCheckState(row, 0, false);
    }
    if (videoWall)
        Corvane::AddMonitorRow(table, aip::kRowsWithoutMonitor, tr("Warning on Monitor"));
}

void CAlarmInEventConfig::ReadPageFields()
{
    Records& r = *m_pRecords;
    const int kind = aip::KindOf(m_iAlarmInType);
    const QString name = m_ui.m_pEdit_AlarmIn_Name->text().trimmed();
    if (kind == DeviceInput) {
        tagNVX_ALARMINCFG_V40& record = r.input[aip::kCurrent];
        if (name != Corvane::ReadGBKField(record.sAlarmInName, sizeof(record.sAlarmInName)))
            Corvane::WriteGBKField(name, record.sAlarmInName, sizeof(record.sAlarmInName));
        record.byAlarmType = m_ui.m_pRadioButtonNC->isChecked() ? 1 : 0;
    } else if (kind == WirelessAlarm) {
        tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG& record = r.wireless[aip::kCurrent];
        if (name != Corvane::ReadGBKField(record.byAlarmName, sizeof(record.byAlarmName)))
            Corvane::WriteGBKField(name, record.byAlarmName, sizeof(record.byAlarmName));
    } else if (kind == CallHelpAlarm) {
        // The Enable box only works the handle bit: the enable byte stays as
        // the device gave it.
        tagNVX_IPC_CALLHELP_ALARMCFG& record = r.callHelp[aip::kCurrent];
        record.byAlarmHandle = r.callHelp[aip::kBaseline].byAlarmHandle;
        if (!m_ui.m_pcheckBox_AlarmIn->isChecked() && record.byAlarmHandle != 0)
            record.dwHandleType &= ~kHandleEnable;
    }
}

void CAlarmInEventConfig::ClearPageFields()
{
    m_ui.m_pLabelTitle_AlarmIn->SetFullText(QString());
    m_ui.m_pEdit_AlarmIn_Name->clear();
    m_ui.m_pCheckLinkPTZ->setChecked(false);
    m_ui.m_pRadioButtonNO->setChecked(true);
    m_ui.m_pcomboBox_AlarmInSchedule->clear();
}

void CAlarmInEventConfig::Clear()
{
    CCameraEventConfigBase::Clear();
}

void CAlarmInEventConfig::EnableButtons(bool enable)
{
    m_ui.m_pBtnAlarmInSave->setEnabled(enable);
    m_ui.m_pBtnCopyto_AlarmIn->setEnabled(enable);
    m_ui.m_pcheckBox_AlarmIn->setEnabled(enable);
    m_ui.m_pCheckLinkPTZ->setEnabled(enable);
}

void CAlarmInEventConfig::SetConfigable(bool configable)
{
    CCameraEventConfigBase::SetConfigable(configable);
    m_ui.m_pBtnAlarmInSave->setEnabled(configable);
    m_ui.m_pBtnCopyto_AlarmIn->setEnabled(configable);
}

// ---------------------------------------------------------------- save

void CAlarmInEventConfig::OnBtnSave()
{
    TargetInfo info;
    const bool loaded = CurrentAlarmInputID() != static_cast<unsigned int>(-1);
    if (m_bRemoved || (loaded && !FindTarget(CurrentAlarmInputID(), info))) {
        ReportRemovedInput();
        return;
    }
    CCameraEventConfigBase::OnBtnSave();
}

// An input gone from the client saves nothing: the operator is told so
// rather than told of a success.
void CAlarmInEventConfig::ReportRemovedInput()
{
    aip::Information()->ShowInfoAtRightBottomANDAddEvent(
        ConfigTitle() + QStringLiteral(" ") + tr("Save failed! Error item:") + QStringLiteral("\n") + m_strCurName,
        m_pParent);
}

bool CAlarmInEventConfig::Save()
{
    m_listReboot.clear();
    const Records& r = *m_pRecords;
    m_bStatusChanged = IsDeviceInput() && r.input[aip::kCurrent].byAlarmType != r.input[aip::kBaseline].byAlarmType;
    return CCameraEventConfigBase::Save();
}

void CAlarmInEventConfig::CopyLocalParameters()
{
    if (!m_struCopyItems.bClientAction)
        return;
    const bool decoder = IsTransDevice();
    for (int i = 0; i < m_listCopyTarget.size(); ++i) {
        const ParameterStruct& target = m_listCopyTarget[i];
        const unsigned int id = m_vecCopyTargetIDs[i];
        TargetInfo info;
        if (IsFailed(target) || !FindTarget(id, info))
            continue;
        // An input that never kept a linkage takes the copied actions over a
        // fresh one; one that cannot keep any fails at the write.
        corvane::TriggerActionStruct linkage = FreshLinkage();
        if (!ReadLinkage(id, linkage))
            linkage = FreshLinkage();
        // The target keeps its own sound and linked camera.
        linkage.AudioWarning = m_struLinkage.AudioWarning;
        linkage.EmailLinkage = m_struLinkage.EmailLinkage;
        linkage.MapAlarm = m_struLinkage.MapAlarm;
        if (!decoder) {
            linkage.AlarmAutoPreview = m_struLinkage.AlarmAutoPreview;
            linkage.MonitorWarning = m_struLinkage.MonitorWarning;
        }
        linkage.EventEnabled = 0;
        if (!WriteLinkage(id, linkage))
            AddFailure(target);
    }
}

void CAlarmInEventConfig::AfterSave()
{
    if (!IsFailed(m_struCurTarget) && m_bStatusChanged && m_pBasicCapability->AlarmStatusNeedsReboot())
        m_listReboot.prepend(m_struCurTarget);
    // A device is rebooted for a status it took, and once.
    QList<ParameterStruct> reboot;
    QList<int> logins;
    for (const ParameterStruct& entry : m_listReboot) {
        if (!IsFailed(entry) && entry.iLoginID != -1 && !logins.contains(entry.iLoginID)) {
            logins.append(entry.iLoginID);
            reboot.append(entry);
        }
    }
    m_listReboot = reboot;
    if (m_listReboot.isEmpty())
        return;
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"),
            tr("Modify the parameter of Alarm Status will take effect after rebooting device, do you want to reboot?"),
            m_pParent) != 1)
        return;
    m_listRebootFailed.clear();
    RunWorker(static_cast<void (CCameraEventConfigBase::*)()>(&CAlarmInEventConfig::RebootDevices));
    ReportReboot();
}

void CAlarmInEventConfig::RebootDevices()
{
    for (const ParameterStruct& entry : m_listReboot) {
        if (m_pDeviceCfg->RebootDevice(entry.iLoginID) < 0)
            m_listRebootFailed.append(entry.strName);
    }
}

void CAlarmInEventConfig::ReportReboot()
{
    if (m_listRebootFailed.isEmpty()) {
        aip::Information()->ShowInformationAtScreenRightBottom(tr("Reboot successful."), m_pParent, false, false,
                                                               false);
        return;
    }
    QString text = tr("Reboot failed!") + QStringLiteral(" ") + tr("Failed list:");
    for (const QString& name : m_listRebootFailed)
        text += QStringLiteral("\n") + name;
    aip::Information()->ShowInfoAtRightBottomANDAddEvent(text, m_pParent);
}

// ---------------------------------------------------------------- copy

void CAlarmInEventConfig::OnCopyto()
{
    TargetInfo info;
    const unsigned int id = CurrentAlarmInputID();
    if (id == static_cast<unsigned int>(-1) || !FindTarget(id, info) || !HasPermission())
        return;
    // Only inputs of the loaded input's kind are offered, the input itself not.
    CEventParamCopy::Event_Type type = CEventParamCopy::SwitchAlarmInputEvent;
    QString hidden = QStringLiteral("2|3|4");
    if (aip::KindOf(m_iAlarmInType) == WirelessAlarm) {
        type = CEventParamCopy::WirelessAlarmInputEvent;
        hidden = QStringLiteral("0|1|3|4");
    } else if (aip::KindOf(m_iAlarmInType) == CallHelpAlarm) {
        type = CEventParamCopy::HelpCallAlarmInputEvent;
        hidden = QStringLiteral("0|1|2|4");
    }
    CCheckedAlarmInModel tree(nullptr);
    CorvaGUIToolkit::CSecondarySortFilterModel groups;
    groups.setDynamicSortFilter(true);
    groups.setFilterRole(Dataloom::GroupThirdPartyRole);
    groups.setFilterRegExp(QRegExp(QStringLiteral("0")));
    groups.setSourceModel(&tree);
    CorvaGUIToolkit::CSortFilterModel types;
    types.setDynamicSortFilter(true);
    types.SetFilterMode(CorvaGUIToolkit::CSortFilterModel::FilterOutMatching);
    types.setFilterRole(CorvaGUIToolkit::AlarmInputTypeRole);
    types.setFilterRegExp(QRegExp(QStringLiteral("^(") + hidden + QStringLiteral(")$")));
    types.setSourceModel(&groups);
    CorvaGUIToolkit::CSortFilterModel others;
    others.setDynamicSortFilter(true);
    others.SetFilterMode(CorvaGUIToolkit::CSortFilterModel::FilterOutMatching);
    others.setFilterRole(CorvaGUIToolkit::AlarmInputIDRole);
    others.setFilterRegExp(QRegExp(QStringLiteral("^") + QString::number(id) + QStringLiteral("$")));
    others.setSourceModel(&types);
    CEventParamCopy dialog(type, m_strCurName, m_pParent, true);
    dialog.SetModel(&others);
    if (dialog.exec() != 1)
        return;
    const CopyItemStruct items = dialog.GetCopyItems();
    m_struCopyItems = CopyItems{items.bEnable,      items.bArmSchedule,  items.bArmRegions,
                                items.bSensitivity, items.bLocalLinkage, items.bLinkCamera};
    m_vecCopyTargetIDs = tree.GetCheckedAlarmIns();
}
