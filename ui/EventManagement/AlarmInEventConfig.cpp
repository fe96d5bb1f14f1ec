// The alarm-input event page (tab m_pTabWidgetPage2): the input chosen in
// the tree, the resource lookups of the camera page cycle by alarm-input ID,
// the capabilities and the page's own widgets. The records, and the save and
// copy, have files of their own.

#include "ui/EventManagement/AlarmInEventConfig.h"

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
#include "CorvaGUIToolkit/RegExpValidator.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/AlarmInputLogicModel.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Featrix/EventCapability.h"
#include "Linkbay/DeviceAbilityMgr.h"
#include "NuvexSDK/AlarmInputRecords.h"
#include "libFoundry/Singleton.h"
#include "logical/PublicInterface/IAlarmInput.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/EventManagement/AlarmInEventShared.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/ClientActionRows.h"
#include "ui/EventManagement/DeviceTextField.h"
#include "ui/EventManagement/EventPageController.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"
#include "ui_EventManagement.h"

namespace alarm_in_page {

constexpr int kRowsWithoutMonitor = 4;
constexpr int kAutoPreviewRow = 3;
constexpr int kMonitorRow = 4;
constexpr char kTypeFilterAll[] = "^4$";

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
