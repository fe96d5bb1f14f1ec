// The camera event page cycle: load on the pool behind the wait dialog, show,
// read the widgets back, compare, save to the camera and the copy targets,
// report one result. Failures are keyed by login and channel, so cameras of
// equal names never mask each other's failure. This file holds the load, the
// device data, the comparison, the page's other operations and its resource;
// the show and read-back, the save and copy, and the grouped records have
// files of their own.

#include "ui/EventManagement/CameraEventConfigBase.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/Slider.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "CorvaPlayWindow/ui/EventPlayWindow/EventPlayWindow.h"
#include "CorvaPlayWindow/ui/PublicWidget/CombinationModelWithClearItem.h"
#include "CorvaPlayWindow/ui/PublicWidget/GroupComboBox.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/LogicModel.h"
#include "Dataloom/PublicClientController.h"
#include "NuvexSDK/EventRecords.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/EventManagement/AlarmDeviceOutputs.h"
#include "ui/EventManagement/CameraEventConfigShared.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/EventPageController.h"
#include "ui/EventManagement/EventPreview.h"
#include "ui/EventManagement/LinkedCameraCombo.h"
#include "ui/Public/PublicWidget/ResourceTreeParam.h"
#include "ui/Public/WaitAnimation.h"
#include "ui/RecordSchedule/DeviceCfgBusiness.h"
#include "ui/RecordSchedule/ScheduleTemplate.h"
#include "ui/RecordSchedule/StreamCfgBusiness.h"
#include "ui_EventManagement.h"

namespace {

// Whether the camera row, or a camera row below it, carries the ID.
bool HoldsCamera(const QAbstractItemModel* model, const QModelIndex& index, unsigned int cameraID)
{
    if (!index.isValid())
        return false;
    const QVariant id = index.data(CorvaGUIToolkit::CameraIDRole);
    if (id.isValid() && id.toUInt() == cameraID)
        return true;
    for (int row = 0; row < model->rowCount(index); ++row) {
        if (HoldsCamera(model, model->index(row, 0, index), cameraID))
            return true;
    }
    return false;
}

}  // namespace

// What GUI signals asked for while a worker step ran.
struct CCameraEventConfigBase::Deferred
{
    bool bUpdate = false;
    bool bSound = false;
    bool bCameraRemoved = false;
};

CCameraEventConfigBase::CCameraEventConfigBase(Ui::CEventManagement& form, QWidget* parent, const Widgets& widgets,
                                               const Traits& traits)
    : CBaseEventConfig(form, parent), m_widgets(widgets), m_traits(traits),
      m_pStreamCfg(new Corvane::CStreamCfgBusiness), m_pDeviceCfg(new Corvane::CDeviceCfgBusiness),
      m_pDevice(new DeviceWide), m_pDeferred(new Deferred)
{
    m_struLinkage = m_struLinkageBackup = FreshLinkage();
    if (m_traits.bOwnCameraModel) {
        m_pEncodeGroupModel = new Dataloom::CEncodeLogicModel(
            ResourceTreeParam::GroupManager(), this, ResourceTreeParam::Listing(Dataloom::LogicNodeParam::CameraSlot));
    } else if (CPublicClientController* controller = EventPageController()) {
        m_pEncodeGroupModel = controller->GetEncodeGroupMgrModel();
    }
    if (m_pEncodeGroupModel) {
        connect(m_pEncodeGroupModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CCameraEventConfigBase::OnRowsAboutToBeRemoved);
    }
    if (m_widgets.pEnable)
        connect(m_widgets.pEnable, &QCheckBox::stateChanged, this, &CCameraEventConfigBase::OnCheckStateChanged);
    if (m_widgets.pLinkCamera) {
        connect(m_widgets.pLinkCamera, &CGroupComboBox::SignalPressed, this,
                &CCameraEventConfigBase::OnComboBoxTriggerCameraPressed);
        auto* cameras = new CCombinationModelWithClearItem(this);
        if (m_pEncodeGroupModel)
            cameras->AddModel(m_pEncodeGroupModel);
        m_widgets.pLinkCamera->SetLocationModel(cameras);
        m_widgets.pLinkCamera->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        Corvane::KeepChosenCameraOnArrival(*this, *m_widgets.pLinkCamera,
                                           [this] { return HasCamera() ? m_struLinkage.LinkCameraID : -1; });
    }
    m_pScheduleTemplate = new Corvane::CScheduleTemplate(m_pParent);
    connect(m_pScheduleTemplate, &Corvane::CScheduleTemplate::SignalUpdateTempName, this,
            &CCameraEventConfigBase::OnUpdateTempName);
    if (m_widgets.pTemplateEdit)
        connect(m_widgets.pTemplateEdit, &QAbstractButton::clicked, this, &CCameraEventConfigBase::OnEditTemplate);
    if (m_widgets.pSchedule) {
        connect(m_widgets.pSchedule, QOverload<int>::of(&QComboBox::activated), this,
                &CCameraEventConfigBase::OnScheduleComboBoxIndexChanged);
    }
    if (m_widgets.pAlarmOut)
        m_widgets.pAlarmOut->SetHeaderLabel(0, tr("Alarm Output Linkage"));
    if (m_widgets.pRecord)
        m_widgets.pRecord->SetHeaderLabel(0, tr("Channel Record Linkage"));
    if (m_widgets.pOther)
        m_widgets.pOther->SetHeaderLabel(0, tr("Client Action Linkage"));
    CCameraEventConfigBase::SetConfigable(false);
}

CCameraEventConfigBase::~CCameraEventConfigBase()
{
    delete m_pScheduleTemplate;
    delete m_pStreamCfg;
    delete m_pDeviceCfg;
}

// ---------------------------------------------------------------- load

bool CCameraEventConfigBase::Load(unsigned int id)
{
    const BusyScope busy(this);
    Clear();
    SetConfigable(false);
    m_uCameraID = id;
    m_bRecordsRead = false;
    if (id == static_cast<unsigned int>(-1))
        return false;
    TargetInfo info;
    if (!FindTarget(id, info))
        return false;
    m_strCurName = info.strName;
    m_iChannel = info.iChannel;
    if (m_iChannel == -1)
        return false;
    m_iDeviceLoginID = info.iLoginID;
    if (m_iDeviceLoginID == -1)
        StartLogin(info.strDeviceGUID);
    m_bAlarmDevice = m_traits.bAlarmDeviceRows && alarm_device_outputs::IsAlarmDeviceCamera(m_pEncodeGroupModel, id);

    m_bIPGroupFailed = false;
    RunWorker(&CCameraEventConfigBase::GetRemoteParameters);
    if (m_bIPGroupFailed) {
        const QString text =
            EventPageController() ? EventPageController()->GetErrorInfoByCode(1, m_iIPGroupError) : QString();
        camera_event_cycle::Information()->ShowLastErrorInfo(text, QString(), QString(), m_pParent);
    }

    // The linkage is read afresh: none (no sound, no camera) until the camera
    // answers, so that a camera keeping none shows no change.
    m_struLinkage = FreshLinkage();
    m_struLinkageBackup = m_struLinkage;
    SetConfigable(true);
    if (m_iCurLoginID != -1 && !IsEventSupported()) {
        SetConfigable(false);
        return false;
    }
    if (FindTarget(id, info)) {
        ReadLinkage(id, m_struLinkage);
        m_struLinkageBackup = m_struLinkage;
    }
    ShowEventCfg();
    return true;
}

void CCameraEventConfigBase::GetRemoteParameters()
{
    bool readDevice = false;
    if (m_bWaitLogin) {
        const int login = WaitLogin(-1);
        readDevice = login != -1 && login != m_iCurLoginID;
        m_iCurLoginID = login;
    } else if (m_iDeviceLoginID != m_iCurLoginID) {
        m_iCurLoginID = m_iDeviceLoginID;
        readDevice = m_iCurLoginID != -1;
    }
    // Without a login nothing of another device may stay on show.
    if (m_iCurLoginID == -1)
        m_pDevice->Reset();
    if (readDevice)
        ReadDeviceWide();
    QueryCapabilities();
    m_bRecordsRead = ReadEventRecords();
}

void CCameraEventConfigBase::ReadDeviceWide()
{
    const int groups = m_traits.bFirstIPGroupOnly ? 1 : camera_event_cycle::kMaxIPGroups;
    if (!m_pDevice->Read(*m_pDeviceCfg, m_iCurLoginID, groups, m_iIPGroupError))
        m_bIPGroupFailed = true;
    m_iAlarmDeviceOutputs = m_bAlarmDevice ? alarm_device_outputs::OutputCount(m_iCurLoginID) : 0;
    ReadDeviceExtras();
}

// ---------------------------------------------------------------- device data

int CCameraEventConfigBase::LocalAlarmOutCount() const
{
    return m_pDevice->device.byAlarmOutPortNum;
}

int CCameraEventConfigBase::AnalogChannelCount() const
{
    return m_pDevice->device.byChanNum;
}

int CCameraEventConfigBase::FirstAnalogChannel() const
{
    return m_pDevice->device.byStartChan;
}

int CCameraEventConfigBase::IPChannelCount() const
{
    return m_pDevice->device.IPChannelCount();
}

int CCameraEventConfigBase::DeviceType() const
{
    return m_pDevice->device.wDevType;
}

bool CCameraEventConfigBase::LocalAlarmOutRead(int index) const
{
    return m_pDevice->LocalOutputRead(index);
}

int CCameraEventConfigBase::IPAlarmOutCount() const
{
    return m_pDevice->IPOutputCount();
}

int CCameraEventConfigBase::IPAlarmOutDeviceID(int index) const
{
    return static_cast<int>(m_pDevice->ipOutputs.struIPAlarmOutInfo[index].dwIPID);
}

QString CCameraEventConfigBase::IPAlarmOutName(int index) const
{
    return m_pDevice->IPOutputName(index);
}

QString CCameraEventConfigBase::OlderIPAlarmOutName(const NVX_IPALARMOUTINFO& entry) const
{
    return m_pDevice->OlderIPOutputName(entry);
}

// ---------------------------------------------------------------- compare

// Records read from the device need a login; once read they stay comparable
// even when the login of a save failed, so the change is still pending.
bool CCameraEventConfigBase::CanCompare() const
{
    return m_uCameraID != static_cast<unsigned int>(-1) && m_bRecordsRead && IsEventSupported();
}

bool CCameraEventConfigBase::CanRefresh() const
{
    TargetInfo info;
    return CCameraEventConfigBase::CanCompare() && FindTarget(m_uCameraID, info) && info.bOnline &&
           info.iChannelType != 2;
}

bool CCameraEventConfigBase::IsChanged()
{
    if (!CanCompare())
        return false;
    GetConfigParameters();
    const corvane::TriggerActionStruct& a = m_struLinkage;
    const corvane::TriggerActionStruct& b = m_struLinkageBackup;
    // A stored camera the list lacks shows as none: untouched, it is no change.
    const std::int32_t storedCamera =
        m_widgets.pLinkCamera ? Corvane::ShownCameraID(*m_widgets.pLinkCamera, b.LinkCameraID) : b.LinkCameraID;
    const bool linkageChanged = a.AudioWarning != b.AudioWarning || a.AlarmSoundID != b.AlarmSoundID ||
                                a.EmailLinkage != b.EmailLinkage || a.MapAlarm != b.MapAlarm ||
                                a.AlarmAutoPreview != b.AlarmAutoPreview || a.MonitorWarning != b.MonitorWarning ||
                                a.LinkCameraID != storedCamera;
    return EventRecordsChanged() || !m_vecCopyTargetIDs.empty() || linkageChanged;
}

bool CCameraEventConfigBase::CheckInputValid() const
{
    return true;
}

// ---------------------------------------------------------------- other operations

void CCameraEventConfigBase::Restore()
{
    RevertEventRecords();
    m_struLinkage = m_struLinkageBackup;
    m_vecCopyTargetIDs.clear();
    ShowEventCfg();
}

void CCameraEventConfigBase::Clear()
{
    if (m_widgets.pEnable)
        m_widgets.pEnable->setChecked(false);
    if (m_widgets.pLinkCamera)
        m_widgets.pLinkCamera->ClearCurrentIndex();
    if (m_widgets.pAlarmOut)
        m_widgets.pAlarmOut->Clear();
    if (m_widgets.pRecord)
        m_widgets.pRecord->Clear();
    if (m_widgets.pOther)
        m_widgets.pOther->ClearCheckState();
    if (m_widgets.pSensitivity)
        m_widgets.pSensitivity->setValue(0);
    ClearPageFields();
    m_vecCopyTargetIDs.clear();
}

void CCameraEventConfigBase::SetConfigable(bool configable)
{
    m_bConfigable = configable;
    if (m_widgets.pEnable)
        m_widgets.pEnable->setEnabled(configable);
    OnCheckStateChanged();
    m_bConfigable = true;
}

void CCameraEventConfigBase::OnCheckStateChanged()
{
    if (!m_widgets.pContainer)
        return;
    const bool allowed = HasPermission();
    const bool enable = m_bConfigable && m_widgets.pEnable && m_widgets.pEnable->isChecked() && allowed;
    for (QObject* child : m_widgets.pContainer->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget != m_widgets.pSound)
            widget->setEnabled(enable);
    }
}

void CCameraEventConfigBase::Update()
{
    if (m_iBusy) {
        m_pDeferred->bUpdate = true;
        return;
    }
    if (!CanRefresh())
        return;
    SetConfigable(HasPermission());
    ShowEventCfg();
}

void CCameraEventConfigBase::UpdateAlarmSound()
{
    if (m_iBusy) {
        m_pDeferred->bSound = true;
        return;
    }
    if (QComboBox* sound = m_widgets.pSound)
        sound->setCurrentIndex(sound->findData(m_struLinkage.AlarmSoundID, Qt::UserRole));
}

void CCameraEventConfigBase::OnRowsAboutToBeRemoved(QModelIndex miParent, int iFirst, int iLast)
{
    if (!m_pEncodeGroupModel || m_uCameraID == static_cast<unsigned int>(-1))
        return;
    for (int row = iFirst; row <= iLast; ++row) {
        if (!HoldsCamera(m_pEncodeGroupModel, m_pEncodeGroupModel->index(row, 0, miParent), m_uCameraID))
            continue;
        if (m_iBusy)
            m_pDeferred->bCameraRemoved = true;
        else
            m_uCameraID = static_cast<unsigned int>(-1);
        return;
    }
}

void CCameraEventConfigBase::ApplyDeferred()
{
    const Deferred pending = *m_pDeferred;
    *m_pDeferred = Deferred();
    if (pending.bCameraRemoved)
        m_uCameraID = static_cast<unsigned int>(-1);
    if (pending.bSound)
        UpdateAlarmSound();
    if (pending.bUpdate)
        Update();
}

void CCameraEventConfigBase::OnComboBoxTriggerCameraPressed(QModelIndex miIndex)
{
    if (miIndex.data(CorvaGUIToolkit::ClearItemRole).toString() != QLatin1String("Clear"))
        return;
    m_widgets.pLinkCamera->ClearCurrentIndex();
    m_widgets.pLinkCamera->HidePupup();
}

void CCameraEventConfigBase::OnEditTemplate()
{
    if (!m_widgets.pSchedule)
        return;
    int type = m_widgets.pSchedule->currentData().toInt();
    if (type == CorvaGUIToolkit::kCustomTemplate && sender() == m_widgets.pTemplateEdit)
        type = 0;
    m_pScheduleTemplate->ShowScheduleTemplateDlg(m_traits.eScheduleType, type, IsHolidayEnabled(),
                                                 IsEventSupported() ? SegmentsPerDay() : 8);
}

void CCameraEventConfigBase::OnScheduleComboBoxIndexChanged(int iIndex)
{
    if (m_widgets.pSchedule->itemData(iIndex).toInt() == CorvaGUIToolkit::kCustomTemplate)
        OnEditTemplate();
}

void CCameraEventConfigBase::OnUpdateTempName(CScheduleDbMgr::ScheduleType)
{
    UpdateTemplateName();
}

// ---------------------------------------------------------------- resource

bool CCameraEventConfigBase::FindTarget(unsigned int id, TargetInfo& info) const
{
    const auto* model = dynamic_cast<const Dataloom::CLogicModel*>(m_pEncodeGroupModel);
    corvane::ICamera* camera = model ? model->FindCameraByCameraID(id) : nullptr;
    if (!camera)
        return false;
    info.strName = CorvaGUIToolkit::ConvertToUnicode(camera->GetCameraName());
    info.iChannel = camera->GetChannelNo();
    info.iLoginID = camera->GetUserID();
    info.strDeviceGUID = camera->GetDeviceGUID();
    info.bOnline = camera->IsOnline();
    info.iChannelType = camera->GetChannelType();
    return true;
}

bool CCameraEventConfigBase::HasTarget() const
{
    TargetInfo info;
    return m_uCameraID != static_cast<unsigned int>(-1) && FindTarget(m_uCameraID, info);
}

bool CCameraEventConfigBase::StartTargetPreview(CEventPlayWindow& window)
{
    TargetInfo info;
    if (m_uCameraID == static_cast<unsigned int>(-1) || !FindTarget(m_uCameraID, info) || !info.bOnline)
        return false;
    return event_preview::Start(window, m_uCameraID, info.strName, this);
}

void CCameraEventConfigBase::StopTargetPreview(CEventPlayWindow& window, bool onlyRunning) const
{
    if (m_uCameraID != static_cast<unsigned int>(-1) && (!onlyRunning || window.IsLiveViewWorking()))
        window.StopLiveView();
}

bool CCameraEventConfigBase::ReadLinkage(unsigned int id, corvane::TriggerActionStruct& action) const
{
    const auto* model = dynamic_cast<const Dataloom::CLogicModel*>(m_pEncodeGroupModel);
    corvane::ICamera* camera = model ? model->FindCameraByCameraID(id) : nullptr;
    return camera && camera->GetEvent(action, static_cast<corvane::Event::EventType>(m_traits.iEventCode));
}

bool CCameraEventConfigBase::WriteLinkage(unsigned int id, const corvane::TriggerActionStruct& action)
{
    const auto* model = dynamic_cast<const Dataloom::CLogicModel*>(m_pEncodeGroupModel);
    corvane::ICamera* camera = model ? model->FindCameraByCameraID(id) : nullptr;
    return camera && camera->SetEvent(static_cast<corvane::Event::EventType>(m_traits.iEventCode), action);
}

void CCameraEventConfigBase::WriteConfigLog(unsigned int id)
{
    const auto* model = dynamic_cast<const Dataloom::CLogicModel*>(m_pEncodeGroupModel);
    corvane::ICamera* camera = model ? model->FindCameraByCameraID(id) : nullptr;
    if (camera && EventPageController())
        EventPageController()->WriteCameraEventConfigLog(camera->ToStruct());
}

// ---------------------------------------------------------------- helpers

corvane::TriggerActionStruct CCameraEventConfigBase::FreshLinkage()
{
    return corvane::TriggerActionStruct{};
}

bool CCameraEventConfigBase::HasCamera() const
{
    TargetInfo info;
    return m_uCameraID != static_cast<unsigned int>(-1) && FindTarget(m_uCameraID, info);
}

bool CCameraEventConfigBase::IsShown() const
{
    return m_ui.m_pStackedWidgetCameraEvent && m_ui.m_pStackedWidgetCameraEvent->currentIndex() == m_traits.iStackIndex;
}

// Asked when the operator saves or copies, whatever the widgets show; a
// refusal is told to the operator.
bool CCameraEventConfigBase::MayConfigure() const
{
    CPublicClientController* controller = EventPageController();
    return controller &&
           controller->CheckOtherOperRight(UserPermission::EventConfig, m_pParent, Dataloom::NoPrivilegeNotice);
}

void CCameraEventConfigBase::RunWorker(void (CCameraEventConfigBase::*step)())
{
    const BusyScope busy(this);
    CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->Run(
        m_pParent, QString::fromLatin1(Corvane::kWaitAnimationPath), tr("Processing..."), this, step);
}

// ================================================================ grouped records
