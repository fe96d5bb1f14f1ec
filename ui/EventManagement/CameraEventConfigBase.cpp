// The camera event page cycle: load on the pool behind the wait dialog, show,
// read the widgets back, compare, save to the camera and the copy targets,
// report one result. Failures are keyed by login and channel, so cameras of
// equal names never mask each other's failure.

#include "ui/EventManagement/CameraEventConfigBase.h"

#include <algorithm>
#include <cstring>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRegExp>
#include <QSignalBlocker>
#include <QStackedWidget>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/Slider.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "CorvaPlayWindow/ui/PublicWidget/CombinationModelWithClearItem.h"
#include "CorvaPlayWindow/ui/PublicWidget/GroupComboBox.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/LogicModel.h"
#include "Dataloom/PublicClientController.h"
#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/NuvexSDK.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/EventManagement/AlarmDeviceOutputs.h"
#include "ui/EventManagement/ArmScheduleCombo.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/DeviceWideRecords.h"
#include "ui/EventManagement/EventPageController.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/Public/PublicWidget/CheckedEncodeGroupModel.h"
#include "ui/Public/PublicWidget/ResourceTreeParam.h"
#include "ui/RecordSchedule/DeviceCfgBusiness.h"
#include "ui/RecordSchedule/ScheduleSlots.h"
#include "ui/RecordSchedule/ScheduleTemplate.h"
#include "ui/RecordSchedule/StreamCfgBusiness.h"
#include "ui_EventManagement.h"

namespace {

constexpr char kLoadingAnimation[] = ":/Corvane/Dialog/Images/Public/Control/Dialog/Loading.gif";
constexpr int kLocalAlarmOuts = 32;
constexpr int kGroupChannels = 64;
// IP channel groups whose cameras fit the channel-record marks.
constexpr int kMaxIPGroups = CCameraEventConfigBase::kRecordChanMarks / kGroupChannels;
constexpr int kWeekDays = 7;
constexpr int kDaySlots = 8;
constexpr int kScheduleSlots = kWeekDays * kDaySlots;
constexpr int kHolidayDay = 7;  // the schedule editor's day after Sunday
constexpr int kClientActionMonitorRows = 5;

template <class T>
T ReadAt(const void* record, std::size_t offset)
{
    T value{};
    std::memcpy(&value, static_cast<const std::uint8_t*>(record) + offset, sizeof(T));
    return value;
}

template <class T>
void WriteAt(void* record, std::size_t offset, T value)
{
    std::memcpy(static_cast<std::uint8_t*>(record) + offset, &value, sizeof(T));
}

std::uint32_t HandleType(const CCameraEventConfigBase::RecordFields& fields)
{
    return ReadAt<std::uint32_t>(fields.pHandleType, 0);
}

void SetHandleType(const CCameraEventConfigBase::RecordFields& fields, std::uint32_t value)
{
    WriteAt(fields.pHandleType, 0, value);
}

int CeilGroups(std::uint64_t count)
{
    return static_cast<int>((count + kGroupChannels - 1) / kGroupChannels);
}

// The linkage flag a client-action row edits (Linkage: const or not).
template <class Linkage>
auto& ActionFlag(Linkage& linkage, CCameraEventConfigBase::ClientAction action)
{
    using Action = CCameraEventConfigBase::ClientAction;
    switch (action) {
        case Action::Audio:
            return linkage.AudioWarning;
        case Action::Email:
            return linkage.EmailLinkage;
        case Action::AutoPreview:
            return linkage.AlarmAutoPreview;
        case Action::EMap:
            return linkage.MapAlarm;
        case Action::Monitor:
            break;
    }
    return linkage.MonitorWarning;
}

Dataloom::CInformationMgr* Information()
{
    return CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
}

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

struct CCameraEventConfigBase::DeviceWide : DeviceWideRecords
{
};

// What GUI signals asked for while a worker step ran.
struct CCameraEventConfigBase::Deferred
{
    bool bUpdate = false;
    bool bSound = false;
    bool bCameraRemoved = false;
};

// Marks one load or save: GUI signals wait until the outermost one ends.
struct CCameraEventConfigBase::BusyScope
{
    explicit BusyScope(CCameraEventConfigBase* page) : m_pPage(page) { ++m_pPage->m_iBusy; }
    ~BusyScope()
    {
        if (--m_pPage->m_iBusy == 0)
            m_pPage->ApplyDeferred();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

    CCameraEventConfigBase* m_pPage;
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
        const QString text = EventPageController() ? EventPageController()->GetErrorInfoByCode(1, m_iIPGroupError) : QString();
        Information()->ShowLastErrorInfo(text, QString(), QString(), m_pParent);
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
    const int groups = m_traits.bFirstIPGroupOnly ? 1 : kMaxIPGroups;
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

// ---------------------------------------------------------------- show

void CCameraEventConfigBase::ShowEventCfg()
{
    const RecordFields fields = Fields(false);
    if (m_widgets.pEnable)
        m_widgets.pEnable->setChecked(*fields.pEnable != 0 && (HandleType(fields) & kHandleEnable) != 0);
    ShowPageFields();
    if (m_widgets.pSensitivity) {
        int minimum = 0;
        int maximum = 0;
        const bool present = SensitivityRange(minimum, maximum);
        if (m_widgets.pSensitivityLabel)
            m_widgets.pSensitivityLabel->setVisible(present);
        m_widgets.pSensitivity->setVisible(present);
        m_widgets.pSensitivity->SetToolTipVisible(present);
        if (present) {
            m_widgets.pSensitivity->setRange(minimum, maximum);
            if (fields.pSensitivity)
                m_widgets.pSensitivity->setValue(*fields.pSensitivity);
        }
    }
    const bool schedule = HasArmSchedule();
    for (QWidget* widget : {static_cast<QWidget*>(m_widgets.pScheduleLabel), static_cast<QWidget*>(m_widgets.pSchedule),
                            static_cast<QWidget*>(m_widgets.pTemplateEdit)}) {
        if (widget)
            widget->setVisible(schedule);
    }
    if (schedule)
        SetArmSchedule();
    if (m_widgets.pLinkCamera && m_struLinkage.LinkCameraID != -1) {
        if (QAbstractItemModel* model = m_widgets.pLinkCamera->LocationModel()) {
            const QModelIndexList hits =
                model->match(model->index(0, 0), CorvaGUIToolkit::CameraIDRole,
                             static_cast<unsigned int>(m_struLinkage.LinkCameraID), 1, Qt::MatchRecursive);
            if (!hits.isEmpty())
                m_widgets.pLinkCamera->SetCurrentIndex(hits.front());
        }
    }
    SetTriggerAlarmOut();
    SetTriggerChanRecord();
    SetOtherLinkage();
}

void CCameraEventConfigBase::UpdateTemplateName()
{
    if (m_widgets.pSchedule)
        Corvane::FillTemplateNames(*m_widgets.pSchedule, m_traits.eScheduleType);
}

void CCameraEventConfigBase::SetArmSchedule()
{
    if (!m_widgets.pSchedule)
        return;
    const RecordFields fields = Fields(false);
    CorvaGUIToolkit::ScheduleMap schedule;
    for (int day = 0; day < kWeekDays; ++day)
        Corvane::schedule_slots::AddEventDay(schedule, day, fields.pSchedule + day * kDaySlots, kDaySlots);
    if (IsHolidayEnabled() && fields.pHoliday)
        Corvane::schedule_slots::AddEventDay(schedule, kHolidayDay, fields.pHoliday, kDaySlots);
    Corvane::ShowArmSchedule(*m_widgets.pSchedule, m_traits.eScheduleType, schedule,
                             IsEventSupported() ? SegmentsPerDay() : 8);
}

void CCameraEventConfigBase::AddAlarmOutRow(const QString& text, int output)
{
    CCheckTableWidget* table = m_widgets.pAlarmOut;
    const int row = table->AddBottomLevelItem();
    table->SetText(row, 0, text);
    table->SetData(row, 0, output, Qt::UserRole);
    table->SetCheckState(row, 0, false);
}

void CCameraEventConfigBase::AddAlarmOutRows()
{
    if (m_bAlarmDevice) {
        for (int i = 0; i < m_iAlarmDeviceOutputs; ++i)
            AddAlarmOutRow(QString::asprintf("A->%d", i + 1), i);
        return;
    }
    for (int i = 0; i < kLocalAlarmOuts; ++i) {
        if (LocalAlarmOutRead(i))
            AddAlarmOutRow(QString::asprintf("A->%d", i + 1), i);
    }
    for (int k = 0; k < IPAlarmOutCount(); ++k) {
        if (IPAlarmOutDeviceID(k) > 0)
            AddAlarmOutRow(IPAlarmOutName(k), kLocalAlarmOuts + k);
    }
}

void CCameraEventConfigBase::SetTriggerAlarmOut()
{
    CCheckTableWidget* table = m_widgets.pAlarmOut;
    if (!table)
        return;
    const std::vector<bool> marks = AlarmOutMarks();
    table->Clear();
    AddAlarmOutRows();
    if ((HandleType(Fields(false)) & kHandleAlarmOut) == 0)
        return;
    // Rows are checked by the output they carry, the one their read-back writes.
    for (int row = 0; row < table->TopLevelItemCount(); ++row) {
        const int output = table->GetData(row, 0, Qt::UserRole).toInt();
        if (output >= 0 && output < static_cast<int>(marks.size()) && marks[output])
            table->SetCheckState(row, 0, true);
    }
}

void CCameraEventConfigBase::SetTriggerChanRecord()
{
    CCheckTableWidget* table = m_widgets.pRecord;
    if (!table)
        return;
    if (IsEventSupported() && !HasRecordLinkage()) {
        table->hide();
        return;
    }
    table->show();
    table->Clear();
    const std::vector<bool> marks = RecordChanMarks();
    auto addRow = [&](const QString& text, int channel) {
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0, text);
        table->SetData(row, 0, channel, Qt::UserRole);
        table->SetCheckState(row, 0, channel >= 0 && channel < static_cast<int>(marks.size()) && marks[channel]);
    };
    const int firstAnalog = m_traits.bAnalogRowsFromZero ? 0 : FirstAnalogChannel() - 1;
    for (int i = 0; i < AnalogChannelCount(); ++i)
        addRow(tr("Camera") + QString::asprintf("%02d", i + 1), firstAnalog + i);
    const std::vector<tagNVX_IPPARACFG_V40>& groups = m_pDevice->ipGroups;
    if (groups.empty())
        return;
    const int firstDigital = static_cast<int>(groups.front().firstIPChannel);
    const bool firstOnly = m_traits.bFirstIPGroupOnly;
    const int count =
        firstOnly ? 1 : static_cast<int>(std::min<std::size_t>(groups.front().group, groups.size()));
    const QString caption = firstOnly ? tr("IP Camera") : tr("IP Camera ");
    for (int g = 0; g < count; ++g) {
        for (int k = 0; k < kGroupChannels; ++k) {
            if (groups[g].streams[k].IPDeviceID() != 0) {
                addRow(caption + QString::asprintf("%02d", g * kGroupChannels + k + 1),
                       firstDigital - 1 + g * kGroupChannels + k);
            }
        }
    }
}

void CCameraEventConfigBase::SetOtherLinkage()
{
    if (CCheckTableWidgetEx* table = m_widgets.pOther) {
        const std::vector<ClientAction>& order = m_traits.vecActionRows;
        for (int row = 0; row < table->TopLevelItemCount() && row < static_cast<int>(order.size()); ++row)
            table->SetCheckState(row, 0, ActionFlag(m_struLinkage, order[row]));
    }
    if (QComboBox* sound = m_widgets.pSound)
        sound->setCurrentIndex(sound->findData(m_struLinkage.AlarmSoundID, Qt::UserRole));
}

// ---------------------------------------------------------------- read back

void CCameraEventConfigBase::GetConfigParameters()
{
    const RecordFields fields = Fields(false);
    if (m_widgets.pEnable && m_widgets.pEnable->isChecked()) {
        *fields.pEnable = 1;
        SetHandleType(fields, HandleType(fields) | kHandleEnable);
    } else if (*fields.pEnable != 0 && (HandleType(fields) & kHandleEnable) != 0) {
        *fields.pEnable = 0;
    }
    ReadPageFields();
    int minimum = 0;
    int maximum = 0;
    if (m_widgets.pSensitivity && fields.pSensitivity && SensitivityRange(minimum, maximum))
        *fields.pSensitivity = static_cast<std::uint8_t>(m_widgets.pSensitivity->value());
    if (HasArmSchedule() && m_widgets.pSchedule &&
        (m_widgets.pSchedule->currentIndex() != -1 || m_traits.bScheduleWithoutItem))
        ReadArmSchedule();
    ReadAlarmOutTable();
    ReadRecordTable();
    AfterReadBack();
    ReadOtherLinkage();
}

void CCameraEventConfigBase::ReadArmSchedule()
{
    const bool holiday = IsHolidayEnabled();
    const CorvaGUIToolkit::ScheduleMap schedule =
        Corvane::ChosenArmSchedule(*m_widgets.pSchedule, m_traits.eScheduleType, holiday);
    const RecordFields fields = Fields(false);
    for (int day = 0; day < kWeekDays; ++day)
        Corvane::schedule_slots::StoreEventDay(schedule, day, fields.pSchedule + day * kDaySlots, kDaySlots);
    if (holiday && fields.pHoliday)
        Corvane::schedule_slots::StoreEventDay(schedule, kHolidayDay, fields.pHoliday, kDaySlots);
}

void CCameraEventConfigBase::ReadAlarmOutTable()
{
    CCheckTableWidget* table = m_widgets.pAlarmOut;
    if (!table)
        return;
    std::vector<int> outputs;
    for (int row = 0; row < table->TopLevelItemCount(); ++row) {
        if (table->GetCheckState(row, 0))
            outputs.push_back(table->GetData(row, 0, Qt::UserRole).toInt());
    }
    StoreAlarmOuts(outputs);
    const RecordFields fields = Fields(false);
    if (!outputs.empty()) {
        SetHandleType(fields, HandleType(fields) | kHandleAlarmOut);
    } else if ((HandleType(Fields(true)) & kHandleAlarmOut) != 0) {
        if (!AlarmOutsAsBaseline())
            SetHandleType(fields, HandleType(fields) & ~kHandleAlarmOut);
    } else {
        RestoreAlarmOuts();
    }
}

void CCameraEventConfigBase::ReadRecordTable()
{
    std::vector<int> channels;
    CCheckTableWidget* table = m_widgets.pRecord;
    if (table && IsEventSupported() && HasRecordLinkage()) {
        for (int row = 0; row < table->TopLevelItemCount(); ++row) {
            if (table->GetCheckState(row, 0))
                channels.push_back(table->GetData(row, 0, Qt::UserRole).toInt());
        }
    }
    StoreRecordChans(channels);
}

void CCameraEventConfigBase::ReadOtherLinkage()
{
    if (CCheckTableWidgetEx* table = m_widgets.pOther) {
        const std::vector<ClientAction>& order = m_traits.vecActionRows;
        const int rows = std::min(table->TopLevelItemCount(), static_cast<int>(order.size()));
        for (int row = 0; row < rows; ++row) {
            // The monitor flag is kept unless the table has the monitor row.
            if (order[row] != ClientAction::Monitor || table->TopLevelItemCount() == kClientActionMonitorRows)
                ActionFlag(m_struLinkage, order[row]) = table->GetCheckState(row, 0);
        }
    }
    if (QComboBox* sound = m_widgets.pSound)
        m_struLinkage.AlarmSoundID = sound->currentIndex() == -1 ? -1 : sound->currentData(Qt::UserRole).toInt();
    if (m_widgets.pLinkCamera) {
        const QModelIndex index = m_widgets.pLinkCamera->GetCurrentIndex();
        const QVariant id = index.isValid() ? index.data(CorvaGUIToolkit::CameraIDRole) : QVariant();
        m_struLinkage.LinkCameraID = id.isValid() ? static_cast<std::int32_t>(id.toUInt()) : -1;
    }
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
    const bool linkageChanged = a.AudioWarning != b.AudioWarning || a.AlarmSoundID != b.AlarmSoundID ||
                                a.EmailLinkage != b.EmailLinkage || a.MapAlarm != b.MapAlarm ||
                                a.AlarmAutoPreview != b.AlarmAutoPreview || a.MonitorWarning != b.MonitorWarning ||
                                a.LinkCameraID != b.LinkCameraID;
    return EventRecordsChanged() || !m_vecCopyTargetIDs.empty() || linkageChanged;
}

bool CCameraEventConfigBase::CheckInputValid() const
{
    return true;
}

// ---------------------------------------------------------------- save

void CCameraEventConfigBase::OnBtnSave()
{
    if (!IsShown() || !MayConfigure())
        return;
    const BusyScope busy(this);
    const bool enabled = m_widgets.pEnable && m_widgets.pEnable->isChecked();
    const bool monitorRow = m_widgets.pOther && m_widgets.pOther->TopLevelItemCount() == kClientActionMonitorRows;
    // What a failed login or read left on show is no device state to write.
    if (HasCamera() && !m_bRecordsRead) {
        m_listFailedName.clear();
        m_listFailedKey.clear();
        AddFailure(ParameterStruct{m_iCurLoginID, m_iChannel, -1, m_strCurName});
        ReportSaveResult();
        return;
    }
    if (!HasCamera() || !IsChanged()) {
        if (enabled && !IsLinkageCamera(m_struLinkage, monitorRow))
            return;
        Information()->ShowInformationAtScreenRightBottom(tr("Save successful."), m_pParent, false, false, false);
        return;
    }
    if (enabled && !IsLinkageCamera(m_struLinkage, monitorRow))
        return;
    m_listFailedName.clear();
    m_listFailedKey.clear();
    Save();
    ReportSaveResult();
    if (!IsFailed(m_struCurTarget)) {
        CommitEventRecords();
        m_struLinkageBackup = m_struLinkage;
        WriteConfigLog(m_uCameraID);
    }
    for (int i = 0; i < m_listCopyTarget.size(); ++i) {
        TargetInfo info;
        if (!IsFailed(m_listCopyTarget[i]) && FindTarget(m_vecCopyTargetIDs[i], info))
            WriteConfigLog(m_vecCopyTargetIDs[i]);
    }
    AfterSave();
    m_vecCopyTargetIDs.clear();
}

void CCameraEventConfigBase::ReportSaveResult()
{
    if (m_listFailedName.isEmpty()) {
        Information()->ShowInformationAtScreenRightBottom(tr("Save successful."), m_pParent, false, false, false);
        return;
    }
    QString text = ConfigTitle() + QStringLiteral(" ") + tr("Save failed! Error item:");
    for (const QString& name : m_listFailedName)
        text += QStringLiteral("\n") + name;
    Information()->ShowInfoAtRightBottomANDAddEvent(text, m_pParent);
}

bool CCameraEventConfigBase::Save()
{
    const BusyScope busy(this);
    TargetInfo info;
    if (m_uCameraID == static_cast<unsigned int>(-1) || !FindTarget(m_uCameraID, info))
        return false;
    m_iCurLoginID = info.iLoginID;
    if (m_iCurLoginID == -1)
        StartLogin(info.strDeviceGUID);
    m_struCurTarget = ParameterStruct{m_iCurLoginID, m_iChannel, info.iSubID, m_strCurName};
    m_listCopyTarget.clear();
    std::vector<unsigned int> found;
    for (unsigned int id : m_vecCopyTargetIDs) {
        TargetInfo target;
        if (!FindTarget(id, target))
            continue;
        found.push_back(id);
        m_listCopyTarget.append(ParameterStruct{target.iLoginID, target.iChannel, target.iSubID, target.strName});
    }
    m_vecCopyTargetIDs = found;

    RunWorker(&CCameraEventConfigBase::SaveRemoteParameters);

    if (!IsFailed(m_struCurTarget) && FindTarget(m_uCameraID, info) && !WriteLinkage(m_uCameraID, m_struLinkage))
        AddFailure(m_struCurTarget, true);
    if (m_struCopyItems.bClientAction || m_struCopyItems.bLinkedCamera)
        CopyLocalParameters();
    return true;
}

void CCameraEventConfigBase::SaveRemoteParameters()
{
    m_iCurLoginID = WaitLogin(m_iCurLoginID);
    m_struCurTarget.iLoginID = m_iCurLoginID;
    if (m_iCurLoginID == -1) {
        AddFailure(m_struCurTarget);
        return;
    }
    if (!SaveDVRRemoteParameters(m_struCurTarget))
        AddFailure(m_struCurTarget);
    if (!m_listCopyTarget.isEmpty() && m_struCopyItems.AnyDevicePart())
        CopyRemoteParameters();
}

bool CCameraEventConfigBase::SaveDVRRemoteParameters(const ParameterStruct& target)
{
    return WriteEventRecords(target);
}

void CCameraEventConfigBase::CopyRemoteParameters()
{
    for (const ParameterStruct& target : m_listCopyTarget) {
        if (target.iLoginID == -1 || !CopyEventRecords(target))
            AddFailure(target);
    }
}

void CCameraEventConfigBase::CopyLocalParameters()
{
    for (int i = 0; i < m_listCopyTarget.size(); ++i) {
        const ParameterStruct& target = m_listCopyTarget[i];
        const unsigned int id = m_vecCopyTargetIDs[i];
        TargetInfo info;
        if (IsFailed(target) || !FindTarget(id, info))
            continue;
        // A camera that never kept a linkage for the event takes it over a
        // fresh one; one that cannot keep any fails at the write.
        corvane::TriggerActionStruct linkage = FreshLinkage();
        if (!ReadLinkage(id, linkage))
            linkage = FreshLinkage();
        if (m_struCopyItems.bLinkedCamera)
            linkage.LinkCameraID = m_struLinkage.LinkCameraID;
        if (m_struCopyItems.bClientAction) {
            linkage.AudioWarning = m_struLinkage.AudioWarning;
            linkage.AlarmSoundID = m_struLinkage.AlarmSoundID;
            linkage.EmailLinkage = m_struLinkage.EmailLinkage;
            linkage.MapAlarm = m_struLinkage.MapAlarm;
            linkage.AlarmAutoPreview = m_struLinkage.AlarmAutoPreview;
            linkage.MonitorWarning = m_struLinkage.MonitorWarning;
        }
        if (!WriteLinkage(id, linkage))
            AddFailure(target);
    }
}

void CCameraEventConfigBase::AddFailure(const ParameterStruct& target, bool first)
{
    const auto key = std::make_tuple(target.iLoginID, target.iChannel, target.iSubID);
    if (first) {
        m_listFailedKey.prepend(key);
        m_listFailedName.prepend(target.strName);
    } else {
        m_listFailedKey.append(key);
        m_listFailedName.append(target.strName);
    }
}

bool CCameraEventConfigBase::IsFailed(const ParameterStruct& target) const
{
    return m_listFailedKey.contains(std::make_tuple(target.iLoginID, target.iChannel, target.iSubID));
}

// ---------------------------------------------------------------- copy

void CCameraEventConfigBase::OnCopyto()
{
    if (!IsShown() || !MayConfigure())
        return;
    CCheckedEncodeGroupModel tree(nullptr);
    CorvaGUIToolkit::CSecondarySortFilterModel filter(this);
    filter.setDynamicSortFilter(true);
    filter.setFilterRole(Dataloom::GroupThirdPartyRole);
    filter.setFilterRegExp(m_traits.bThirdPartyCopyTargets ? QRegExp() : QRegExp(QString::number(0)));
    filter.SetSecondaryFilterRole(719);
    filter.SetSecondaryFilterRegExp(QRegExp(QString::number(0) + QStringLiteral("|") + QString::number(1)));
    filter.setSourceModel(&tree);
    CEventParamCopy dialog(static_cast<CEventParamCopy::Event_Type>(m_traits.iCopyEventType), m_strCurName, m_pParent,
                           CopyShowsSchedule());
    if (m_traits.bCopiesClientPartsOnly)
        dialog.OfferClientPartsOnly();
    dialog.SetCopyTreeModel(&filter, CorvaGUIToolkit::CameraIDRole,
                            QRegExp(QStringLiteral("^") + QString::number(m_uCameraID) + QStringLiteral("$"),
                                    Qt::CaseSensitive, QRegExp::RegExp));
    if (dialog.exec() != 1)
        return;
    const CopyItemStruct items = dialog.GetCopyItems();
    m_struCopyItems = CopyItems{items.bEnable,      items.bArmSchedule,  items.bArmRegions,
                                items.bSensitivity, items.bLocalLinkage, items.bLinkCamera};
    m_vecCopyTargetIDs = tree.GetCheckedCameras();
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
        m_pParent, QString::fromLatin1(kLoadingAnimation), tr("Processing..."), this, step);
}

// ================================================================ grouped records

CGroupedCameraEventConfig::CGroupedCameraEventConfig(Ui::CEventManagement& form, QWidget* parent,
                                                     const Widgets& widgets, const Traits& traits, const Layout& layout)
    : CCameraEventConfigBase(form, parent, widgets, traits), m_layout(layout)
{
    CGroupedCameraEventConfig::ResetEventRecords();
}

CGroupedCameraEventConfig::~CGroupedCameraEventConfig() = default;

CGroupedCameraEventConfig::Block CGroupedCameraEventConfig::FreshBlock() const
{
    Block block(m_layout.size, 0);
    std::memset(block.data() + m_layout.alarmOutList, 0xFF, kGroupChannels * sizeof(std::uint32_t));
    if (m_layout.recordList != kNone)
        std::memset(block.data() + m_layout.recordList, 0xFF, kGroupChannels * sizeof(std::uint32_t));
    return block;
}

void CGroupedCameraEventConfig::ResetEventRecords()
{
    m_vecCurrent.assign(1, FreshBlock());
    m_vecBaseline.assign(1, Block(m_layout.size, 0));
}

int CGroupedCameraEventConfig::AlarmOutGroups() const
{
    const std::int64_t extra = std::int64_t(ReadAt<std::uint32_t>(CurrentRecord(), m_layout.alarmOutMax)) -
                               LocalAlarmOutCount() - kLocalAlarmOuts;
    const int groups = extra <= 0 ? 1 : 1 + CeilGroups(static_cast<std::uint64_t>(extra));
    return std::min(groups, CeilGroups(kAlarmOutMarks));
}

int CGroupedCameraEventConfig::RecordGroups() const
{
    if (m_layout.recordMax == kNone)
        return 0;
    return std::min(CeilGroups(ReadAt<std::uint32_t>(CurrentRecord(), m_layout.recordMax)), kMaxIPGroups);
}

bool CGroupedCameraEventConfig::ReadEventRecords()
{
    const int login = m_iCurLoginID;
    Block first(m_layout.size, 0);
    const bool read = ReadGroup(login, m_iChannel, 0, first.data());
    m_vecCurrent.assign(1, first);
    m_vecBaseline.assign(1, first);
    if (!read)
        return false;
    bool all = true;
    const int groups = std::max(AlarmOutGroups(), RecordGroups());
    for (int group = 1; group < groups; ++group) {
        Block block = FreshBlock();
        // A group the device did not give stays unread: the page then writes nothing.
        all = ReadGroup(login, m_iChannel, group, block.data()) && all;
        m_vecCurrent.push_back(block);
        m_vecBaseline.push_back(block);
    }
    return all;
}

bool CGroupedCameraEventConfig::WriteEventRecords(const ParameterStruct& target)
{
    for (std::size_t group = 0; group < m_vecCurrent.size(); ++group) {
        if (!WriteGroup(target.iLoginID, target.iChannel, static_cast<int>(group), m_vecCurrent[group].data()))
            return false;
    }
    return true;
}

bool CGroupedCameraEventConfig::CopyEventRecords(const ParameterStruct& target)
{
    Block block(m_layout.size, 0);
    if (!ReadGroup(target.iLoginID, target.iChannel, 0, block.data()))
        return false;
    const std::uint8_t* source = CurrentRecord();
    if (m_struCopyItems.bEnable) {
        block[m_layout.enable] = source[m_layout.enable];
        if (block[m_layout.enable] != 0) {
            WriteAt(block.data(), m_layout.handleType,
                    ReadAt<std::uint32_t>(block.data(), m_layout.handleType) | kHandleEnable);
        }
    }
    if (m_struCopyItems.bSchedule && m_layout.schedule != kNone) {
        std::memcpy(block.data() + m_layout.schedule, source + m_layout.schedule,
                    sizeof(NVX_SCHEDTIME) * kScheduleSlots);
    }
    if (m_struCopyItems.bSensitivity && m_layout.sensitivity != kNone)
        block[m_layout.sensitivity] = source[m_layout.sensitivity];
    return WriteGroup(target.iLoginID, target.iChannel, 0, block.data());
}

bool CGroupedCameraEventConfig::EventRecordsChanged() const
{
    return m_vecCurrent != m_vecBaseline;
}

void CGroupedCameraEventConfig::CommitEventRecords()
{
    m_vecBaseline = m_vecCurrent;
}

void CGroupedCameraEventConfig::RevertEventRecords()
{
    m_vecCurrent = m_vecBaseline;
}

CCameraEventConfigBase::RecordFields CGroupedCameraEventConfig::Fields(bool baseline)
{
    std::uint8_t* record = baseline ? m_vecBaseline.front().data() : m_vecCurrent.front().data();
    RecordFields fields;
    fields.pEnable = record + m_layout.enable;
    fields.pHandleType = record + m_layout.handleType;
    fields.pSchedule =
        m_layout.schedule == kNone ? nullptr : reinterpret_cast<NVX_SCHEDTIME*>(record + m_layout.schedule);
    fields.pSensitivity = m_layout.sensitivity == kNone ? nullptr : record + m_layout.sensitivity;
    return fields;
}

std::uint8_t* CGroupedCameraEventConfig::CurrentRecord()
{
    return m_vecCurrent.front().data();
}

const std::uint8_t* CGroupedCameraEventConfig::CurrentRecord() const
{
    return m_vecCurrent.front().data();
}

std::vector<bool> CGroupedCameraEventConfig::Marks(int size, int groups, std::size_t listAt) const
{
    std::vector<bool> marks(static_cast<std::size_t>(size), false);
    const int count = std::min<int>(groups, static_cast<int>(m_vecCurrent.size()));
    for (int group = 0; group < count; ++group) {
        for (int i = 0; i < kGroupChannels; ++i) {
            const std::uint32_t value = ReadAt<std::uint32_t>(m_vecCurrent[group].data(), listAt + i * 4u);
            if (value != kEmptyEntry && value >= 1 && value <= static_cast<std::uint32_t>(size))
                marks[value - 1] = true;
        }
    }
    return marks;
}

std::vector<bool> CGroupedCameraEventConfig::AlarmOutMarks() const
{
    if (ReadAt<std::uint32_t>(CurrentRecord(), m_layout.alarmOutMax) == 0)
        return std::vector<bool>(kAlarmOutMarks, false);
    return Marks(kAlarmOutMarks, AlarmOutGroups(), m_layout.alarmOutList);
}

std::vector<bool> CGroupedCameraEventConfig::RecordChanMarks() const
{
    if (m_layout.recordList == kNone)
        return std::vector<bool>(kRecordChanMarks, false);
    return Marks(kRecordChanMarks, RecordGroups(), m_layout.recordList);
}

void CGroupedCameraEventConfig::StoreList(const std::vector<int>& entries, int groups, std::size_t countAt,
                                          std::size_t listAt)
{
    const int count = static_cast<int>(m_vecCurrent.size());
    std::vector<std::uint32_t> used(static_cast<std::size_t>(count), 0);
    for (int group = 0; group < count; ++group) {
        std::memset(m_vecCurrent[group].data() + listAt, 0xFF, kGroupChannels * sizeof(std::uint32_t));
        WriteAt<std::uint32_t>(m_vecCurrent[group].data(), countAt, 0);
    }
    for (int entry : entries) {
        const int group = entry / kGroupChannels;
        if (entry < 0 || group >= groups || group >= count)
            continue;
        std::uint8_t* record = m_vecCurrent[group].data();
        WriteAt<std::uint32_t>(record, listAt + used[group] * 4u, static_cast<std::uint32_t>(entry + 1));
        WriteAt<std::uint32_t>(record, countAt, ++used[group]);
    }
}

void CGroupedCameraEventConfig::StoreAlarmOuts(const std::vector<int>& outputs)
{
    StoreList(outputs, AlarmOutGroups(), m_layout.alarmOutCount, m_layout.alarmOutList);
}

void CGroupedCameraEventConfig::StoreRecordChans(const std::vector<int>& channels)
{
    if (m_layout.recordList == kNone)
        return;
    StoreList(channels, RecordGroups(), m_layout.recordCount, m_layout.recordList);
}

bool CGroupedCameraEventConfig::AlarmOutsAsBaseline() const
{
    if (m_vecCurrent.size() != m_vecBaseline.size())
        return false;
    const std::size_t length = kGroupChannels * sizeof(std::uint32_t);
    for (std::size_t group = 0; group < m_vecCurrent.size(); ++group) {
        const std::uint8_t* a = m_vecCurrent[group].data();
        const std::uint8_t* b = m_vecBaseline[group].data();
        if (std::memcmp(a + m_layout.alarmOutList, b + m_layout.alarmOutList, length) != 0 ||
            std::memcmp(a + m_layout.alarmOutCount, b + m_layout.alarmOutCount, 4) != 0)
            return false;
    }
    return true;
}

void CGroupedCameraEventConfig::RestoreAlarmOuts()
{
    const std::size_t length = kGroupChannels * sizeof(std::uint32_t);
    const std::size_t groups = std::min(m_vecCurrent.size(), m_vecBaseline.size());
    for (std::size_t group = 0; group < groups; ++group) {
        std::uint8_t* a = m_vecCurrent[group].data();
        const std::uint8_t* b = m_vecBaseline[group].data();
        std::memcpy(a + m_layout.alarmOutList, b + m_layout.alarmOutList, length);
        std::memcpy(a + m_layout.alarmOutCount, b + m_layout.alarmOutCount, 4);
    }
}

void CGroupedCameraEventConfig::AfterReadBack()
{
    // The other groups take what the widgets edit in group 0; their other
    // bytes stay as the device gave them.
    std::vector<std::pair<std::size_t, std::size_t>> owned = m_layout.ownedExtra;
    owned.emplace_back(m_layout.enable, 1);
    if (m_layout.schedule != kNone)
        owned.emplace_back(m_layout.schedule, sizeof(NVX_SCHEDTIME) * kScheduleSlots);
    if (m_layout.sensitivity != kNone)
        owned.emplace_back(m_layout.sensitivity, 1);
    const std::uint8_t* first = m_vecCurrent.front().data();
    const std::uint32_t ownedBits = kHandleEnable | kHandleAlarmOut;
    const std::uint32_t firstHandle = ReadAt<std::uint32_t>(first, m_layout.handleType) & ownedBits;
    for (std::size_t group = 1; group < m_vecCurrent.size(); ++group) {
        std::uint8_t* record = m_vecCurrent[group].data();
        for (const auto& span : owned)
            std::memcpy(record + span.first, first + span.first, span.second);
        const std::uint32_t handle = ReadAt<std::uint32_t>(record, m_layout.handleType);
        WriteAt(record, m_layout.handleType, (handle & ~ownedBits) | firstHandle);
    }
}
