#include "ui/EventManagement/DeviceEventConfig.h"

#include <algorithm>
#include <cstring>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegExp>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>

#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/DeviceNodeParam.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/NodeKind.h"
#include "Dataloom/PublicClientController.h"
#include "Featrix/EventCapability.h"
#include "NuvexSDK/DeviceParameterRecords.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/EventManagement/ArmScheduleCombo.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/ClientActionRows.h"
#include "ui/EventManagement/DeviceExceptionRecords.h"
#include "ui/EventManagement/DeviceWideRecords.h"
#include "ui/EventManagement/EventPageController.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/Public/PublicWidget/CheckedDeviceModel.h"
#include "ui/Public/PublicWidget/DeviceCombinationModel.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"
#include "ui/Public/WaitAnimation.h"
#include "ui/RecordSchedule/DeviceCfgBusiness.h"
#include "ui/RecordSchedule/ScheduleTemplate.h"
#include "ui_EventManagement.h"

namespace dx = device_exception;

namespace {

constexpr char kLogger[] = "EventManagement.DeviceException";
constexpr int kIPGroups = 64;
constexpr int kAudioRow = 0;
constexpr int kEmailRow = 1;
// Device exceptions keep their arm schedules with those of alarm inputs.
constexpr CScheduleDbMgr::ScheduleType kScheduleType = CScheduleDbMgr::AlarmInput;
constexpr int kScheduleSegments = 8;

// Devices this page does not configure.
bool IsUnsupportedType(int deviceType)
{
    return deviceType == 203 || deviceType == 2213 || deviceType == 603 || deviceType == 605 || deviceType == 861;
}

Dataloom::CInformationMgr* Information()
{
    return CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
}

bool SameLinkage(const corvane::TriggerActionStruct& a, const corvane::TriggerActionStruct& b)
{
    return a.AudioWarning == b.AudioWarning && a.AlarmSoundID == b.AlarmSoundID && a.EmailLinkage == b.EmailLinkage &&
           a.MapAlarm == b.MapAlarm && a.AlarmAutoPreview == b.AlarmAutoPreview &&
           a.MonitorWarning == b.MonitorWarning && a.LinkCameraID == b.LinkCameraID && a.EventEnabled == b.EventEnabled;
}

template <class Record>
bool SameBytes(const Record& a, const Record& b)
{
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

}  // namespace

// The records of the selected device, current and as loaded. Large: kept on the heap.
struct CDeviceEventConfig::Records
{
    DeviceWideRecords device;
    tagNVX_EXCEPTION_V40 exception{};
    tagNVX_EXCEPTION_V40 exceptionBackup{};
    tagNVX_VIDEOPLATFORMALARMCFG platform{};
    tagNVX_VIDEOPLATFORMALARMCFG platformBackup{};
    Featrix::EventAbility ability{std::string()};
    int ipGroupError = 0;
    bool ipGroupFailed = false;

    void Zero()
    {
        std::memset(&exception, 0, sizeof(exception));
        std::memset(&exceptionBackup, 0, sizeof(exceptionBackup));
        std::memset(&platform, 0, sizeof(platform));
        std::memset(&platformBackup, 0, sizeof(platformBackup));
    }
};

CDeviceEventConfig::CDeviceEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CBaseEventConfig(form, parent), m_pRecords(std::make_unique<Records>()),
      m_pDeviceCfg(std::make_unique<Corvane::CDeviceCfgBusiness>())
{
    Dataloom::MarbDeviceNodeParam nodes;
    nodes.bWithOffline = 1;
    m_pDeviceModel = new CDeviceCombinationModel(this, true, false, false, false, true, nodes, false, {});
    // Encoding and decoding devices, storage servers and video platforms.
    auto* proxy = new CorvaGUIToolkit::CSortFilterModel(this);
    proxy->setDynamicSortFilter(true);
    proxy->SetFilterMode(CorvaGUIToolkit::CSortFilterModel::FilterOwnText);
    proxy->setFilterRole(Dataloom::DeviceCategoryRole);
    proxy->setFilterRegExp(QRegExp(QStringLiteral("^0$|^1$|^2$|^%1$").arg(kVideoPlatformCategory)));
    proxy->setSourceModel(m_pDeviceModel);
    connect(m_pDeviceModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &CDeviceEventConfig::OnRowsAboutToBeRemoved);
    CTreeViewWidget* tree = m_ui.m_pDeviceTreeViewWidget;
    tree->SetTitle(tr("Device Group"));
    tree->SetModel(proxy);
    connect(tree, &CTreeViewWidget::SignalCurrentIndexChanged, this, &CDeviceEventConfig::OnTreeIndexChanged,
            Qt::QueuedConnection);
    tree->SetCurrentGroupViewIndex(QModelIndex());

    connect(m_ui.m_pcheckBox_Device, &QCheckBox::stateChanged, this, &CDeviceEventConfig::OnCheckStateChanged);
    connect(m_ui.m_pBtnDeviceSave, &QAbstractButton::clicked, this, &CDeviceEventConfig::OnBtnSave);
    connect(m_ui.m_pBtnCopyto_Device, &QAbstractButton::clicked, this, &CDeviceEventConfig::OnCopyto);
    connect(m_ui.m_pComboBoxType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDeviceEventConfig::OnExceptionTypeChanged);
    if (CPublicClientController* controller = EventPageController()) {
        connect(controller, &CPublicClientController::SignalSelfAlarmSoundChanged, this,
                &CDeviceEventConfig::OnAlarmSoundChanged);
    }

    auto* validator = new QDoubleValidator(-25, 85, 2, this);
    validator->setNotation(QDoubleValidator::StandardNotation);
    for (QLineEdit* edit :
         {static_cast<QLineEdit*>(m_ui.m_pLineEditMaxValue), static_cast<QLineEdit*>(m_ui.m_pLineEditMinValue)}) {
        edit->setValidator(validator);
        edit->setToolTip(tr("Value ranges from -25 to 85."));
    }
    m_ui.m_pTableWidget_Device_AlarmOutput->SetHeaderLabel(0, tr("Alarm Output Linkage"));
    CCheckTableWidgetEx& actions = *m_ui.m_pTableWidget_Device_Other;
    actions.SetHeaderLabel(0, tr("Client Action Linkage"));
    actions.Clear();
    actions.SetText(actions.AddBottomLevelItem(), 0, tr("Audio Warning"));
    Corvane::PlaceSoundChoice(actions, *m_ui.m_pComboxExceptionSound);
    actions.SetText(actions.AddBottomLevelItem(), 0, tr("Email Linkage"));
    actions.ClearCheckState();
    Corvane::FillTemplateNames(*m_ui.m_pComboBoxDeviceArmSchedule, kScheduleType);
    m_pScheduleTemplate = new Corvane::CScheduleTemplate(m_pParent);
    connect(m_pScheduleTemplate, &Corvane::CScheduleTemplate::SignalUpdateTempName, this,
            &CDeviceEventConfig::OnUpdateTempName);
    connect(m_ui.m_pBtnDeviceArmSchedule, &QAbstractButton::clicked, this, &CDeviceEventConfig::OnEditTemplate);
    connect(m_ui.m_pComboBoxDeviceArmSchedule, QOverload<int>::of(&QComboBox::activated), this,
            &CDeviceEventConfig::OnScheduleComboBoxIndexChanged);
    SetConfigable(false);
    OnAlarmSoundChanged();
}

CDeviceEventConfig::~CDeviceEventConfig() = default;

// ---------------------------------------------------------------- captions

QString CDeviceEventConfig::GetExceptionString(int type)
{
    return dx::ExceptionCaption(type);
}

QString CDeviceEventConfig::GetMatrixExceptionString(int type)
{
    return dx::MatrixCaption(type);
}

int CDeviceEventConfig::ExceptionTypeConvert(int type) const
{
    return dx::LinkageEventType(type, m_bVideoPlatform);
}

int CDeviceEventConfig::ClientExceptionTypeConvert(int type)
{
    return type == DeviceOffline ? 36 : dx::kNoEventType;
}

// ---------------------------------------------------------------- selection

corvane::IAbstractMarbDevice* CDeviceEventConfig::Device() const
{
    Dataloom::CIMarbDeviceManagerModel* devices = m_pDeviceModel->GetMarbDeviceMgrModel();
    return devices && !m_strCurGUID.empty() ? devices->FindDeviceObjectByDeviceGUID(m_strCurGUID) : nullptr;
}

bool CDeviceEventConfig::TakeDeviceLogin()
{
    corvane::IAbstractMarbDevice* device = Device();
    if (!device)
        return false;
    m_iDeviceLoginID = device->GetLoginUserID();
    if (m_iDeviceLoginID == -1)
        StartLogin(m_strCurGUID);
    return true;
}

void CDeviceEventConfig::OnTreeIndexChanged(QModelIndex miIndex)
{
    if (miIndex.row() < 0 || miIndex.column() < 0 || !miIndex.model())
        return;
    const std::string guid = miIndex.data(CorvaGUIToolkit::DeviceGUIDRole).toString().toStdString();
    const int category = miIndex.data(Dataloom::DeviceCategoryRole).toInt();
    if (!IsUnsupportedType(m_iDeviceType) && !m_strCurGUID.empty() && IsChanged() &&
        CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"), tr("Event config parameters have been modified, do you want to save?"), m_pParent) ==
            1) {
        OnBtnSave();
    }
    Clear();
    m_mapLinkage.clear();
    m_mapLinkageBackup.clear();
    m_strCurGUID.clear();
    m_iDeviceType = -1;
    if (guid.empty()) {
        SetConfigable(false);
        return;
    }
    CPublicClientController* controller = EventPageController();
    SetConfigable(controller &&
                  controller->CheckOtherOperRight(UserPermission::EventConfig, m_pParent, Dataloom::NoPrivilegeNotice));
    m_bVideoPlatform = category == kVideoPlatformCategory;
    const corvane::AbstractMarbDeviceStruct* device = m_pDeviceModel->GetDevice(guid);
    if (!device)
        return;
    m_strCurGUID = guid;
    m_iDeviceCategory = category;
    m_iDeviceType = device->DeviceType;
    m_strCurName = CorvaGUIToolkit::ConvertToUnicode(device->DeviceName);
    m_ui.m_pLabelTitle_Device->setText(m_strCurName + " " + tr("Event Configuration"));
    if (IsUnsupportedType(m_iDeviceType)) {
        m_pRecords->Zero();
        SetConfigable(false);
        if (m_pParent && m_pParent->isVisible() && m_ui.m_pTabWidget->currentIndex() == 2)
            Information()->ShowInfoAtRightBottomANDAddEvent(m_strCurName + ": " + tr("The device is not supported."),
                                                            m_pParent);
        return;
    }
    if (!Load(0xFFFFFFFF))
        return;
    {
        const QSignalBlocker blocker(m_ui.m_pComboBoxType);
        if (m_bVideoPlatform) {
            for (int type : dx::OfferedMatrixTypes())
                AddComboEntry(type, GetMatrixExceptionString(type));
        } else {
            const Featrix::ExceptionCapability& ability = m_pRecords->ability.exception;
            for (int type : dx::OfferedTypes(ability.bSupport, ability.vecTypes, category))
                AddComboEntry(type, GetExceptionString(type));
        }
    }
    CommitBackups();
    ShowDeviceExceptionEventCfg();
    if (m_iCurLoginID == -1) {
        SetConfigable(false);
        PostNotice(m_strCurName + ": " + tr("Failed to connect to the device."));
    } else if (m_bReadFailed) {
        SetConfigable(false);
        PostNotice(m_strCurName + ": " + tr("Failed to get the device's exception parameters."));
    }
}

void CDeviceEventConfig::PostNotice(const QString& text) const
{
    if (m_bVisible)
        Information()->ShowInfoAtRightBottomANDAddEvent(text, m_pParent);
}

void CDeviceEventConfig::AddComboEntry(int type, const QString& caption)
{
    corvane::IAbstractMarbDevice* device = Device();
    if (!device)
        return;
    m_ui.m_pComboBoxType->AddItem(caption, caption, type);
    corvane::TriggerActionStruct linkage;
    device->GetEvent(linkage, static_cast<corvane::Event::EventType>(ExceptionTypeConvert(type)));
    m_mapLinkage[type] = linkage;
}

void CDeviceEventConfig::OnRowsAboutToBeRemoved(QModelIndex miParent, int iFirst, int)
{
    const QModelIndex row = m_pDeviceModel->index(iFirst, 0, miParent);
    if (row.data(CorvaGUIToolkit::DeviceGUIDRole).toString().toStdString() == m_strCurGUID)
        m_strCurGUID.clear();
}

// ---------------------------------------------------------------- load

bool CDeviceEventConfig::Load(unsigned int)
{
    if (!TakeDeviceLogin())
        return false;
    CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->Run(
        m_pParent, QString::fromLatin1(Corvane::kWaitAnimationPath), tr("Processing..."), this,
        &CDeviceEventConfig::GetRemoteParameters);
    if (m_pRecords->ipGroupFailed && EventPageController()) {
        Information()->ShowLastErrorInfo(EventPageController()->GetErrorInfoByCode(1, m_pRecords->ipGroupError), QString(),
                                         QString(), this);
    }
    return true;
}

void CDeviceEventConfig::GetRemoteParameters()
{
    m_iCurLoginID = m_bWaitLogin ? WaitLogin(-1) : m_iDeviceLoginID;
    Records& records = *m_pRecords;
    records.ipGroupFailed = false;
    if (m_bVideoPlatform) {
        std::memset(&records.platform, 0, sizeof(records.platform));
        m_bReadFailed = m_pDeviceCfg->GetMatrixAlarm(m_iCurLoginID, &records.platform) < 0;
        if (m_bReadFailed)
            FOUNDRY_LOG_ERROR(kLogger,
                              "The video platform's exception record of login %d was not read; it is not saved.",
                              m_iCurLoginID);
        return;
    }
    records.ipGroupFailed = !records.device.Read(*m_pDeviceCfg, m_iCurLoginID, kIPGroups, records.ipGroupError);
    std::memset(&records.exception, 0, sizeof(records.exception));
    m_bReadFailed = m_pDeviceCfg->GetExceptionParameters(m_iCurLoginID, &records.exception, 0) < 0;
    if (m_bReadFailed)
        FOUNDRY_LOG_ERROR(kLogger, "The exception record of login %d was not read; it is not saved.", m_iCurLoginID);
    records.ability = Featrix::EventAbility(std::string());
    unsigned int word = 0xFFFFFFFF;
    Featrix::EventAbility::GetEventAbility(records.ability, word, m_iCurLoginID, 1);
}

// ---------------------------------------------------------------- show

int CDeviceEventConfig::CurrentType() const
{
    const QVariant data = m_ui.m_pComboBoxType->currentData();
    return data.isValid() ? data.toInt() : -1;
}

void CDeviceEventConfig::ShowDeviceExceptionEventCfg()
{
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui.m_pLabelDeviceArmSchedule),
          static_cast<QWidget*>(m_ui.m_pComboBoxDeviceArmSchedule), static_cast<QWidget*>(m_ui.m_pBtnDeviceArmSchedule),
          static_cast<QWidget*>(m_ui.m_pLabelMaxValue), static_cast<QWidget*>(m_ui.m_pLineEditMaxValue),
          static_cast<QWidget*>(m_ui.m_pLabelMinValue), static_cast<QWidget*>(m_ui.m_pLineEditMinValue)})
        widget->hide();
    if (m_ui.m_pComboBoxType->currentIndex() < 0)
        return;
    const int type = CurrentType();
    m_iCurExceptionType = type;
    const Records& records = *m_pRecords;
    const QSignalBlocker blocker(m_ui.m_pcheckBox_Device);
    CCheckTableWidget* outputs = m_ui.m_pTableWidget_Device_AlarmOutput;
    if (m_bVideoPlatform) {
        if (type == MatrixTemperature || type == MatrixHotPlug) {
            m_ui.m_pLabelDeviceArmSchedule->show();
            m_ui.m_pComboBoxDeviceArmSchedule->show();
            m_ui.m_pBtnDeviceArmSchedule->show();
        }
        if (type == MatrixTemperature) {
            for (QWidget* widget :
                 {static_cast<QWidget*>(m_ui.m_pLabelMaxValue), static_cast<QWidget*>(m_ui.m_pLineEditMaxValue),
                  static_cast<QWidget*>(m_ui.m_pLabelMinValue), static_cast<QWidget*>(m_ui.m_pLineEditMinValue)})
                widget->show();
            m_ui.m_pLineEditMaxValue->setText(
                QString::asprintf("%.2lf", dx::TemperatureLimit(records.platform, true) / 100.0));
            m_ui.m_pLineEditMinValue->setText(
                QString::asprintf("%.2lf", dx::TemperatureLimit(records.platform, false) / 100.0));
        }
        m_ui.m_pcheckBox_Device->setChecked(dx::MatrixEnabled(records.platform, type));
        SetArmSchedule();
        outputs->hide();
    } else if (type == DeviceOffline) {
        m_ui.m_pcheckBox_Device->setChecked(true);
        m_ui.m_pcheckBox_Device->setEnabled(false);
        outputs->setEnabled(false);
        outputs->hide();
    } else {
        const bool handled = dx::HandleType(records.exception, type) & dx::kHandled;
        m_ui.m_pcheckBox_Device->setChecked(handled);
        m_ui.m_pcheckBox_Device->setEnabled(m_bConfigable);
        outputs->show();
        SetTriggerAlarmOut();
    }
    SetOtherLinkage();
    OnCheckStateChanged();
}

void CDeviceEventConfig::SetTriggerAlarmOut()
{
    CCheckTableWidget& table = *m_ui.m_pTableWidget_Device_AlarmOutput;
    table.Clear();
    m_pRecords->device.AddOutputRows(table);
    const std::vector<std::uint32_t> marked = dx::MarkedOutputs(m_pRecords->exception, m_iCurExceptionType);
    for (int row = 0; row < table.TopLevelItemCount(); ++row) {
        const std::uint32_t output = table.GetData(row, 0, Qt::UserRole).toUInt();
        if (std::find(marked.begin(), marked.end(), output) != marked.end())
            table.SetCheckState(row, 0, true);
    }
}

void CDeviceEventConfig::SetArmSchedule()
{
    const int type = m_iCurExceptionType;
    if (type == MatrixTemperature || type == MatrixHotPlug)
        Corvane::ShowArmSchedule(*m_ui.m_pComboBoxDeviceArmSchedule, kScheduleType,
                                 dx::MatrixScheduleDays(m_pRecords->platform, type), kScheduleSegments);
}

// A schedule the operator left as loaded goes back byte for byte.
void CDeviceEventConfig::GetArmSchedule()
{
    const int type = m_iCurExceptionType;
    if (type != MatrixTemperature && type != MatrixHotPlug)
        return;
    Records& records = *m_pRecords;
    const CorvaGUIToolkit::ScheduleMap chosen =
        Corvane::ChosenArmSchedule(*m_ui.m_pComboBoxDeviceArmSchedule, kScheduleType, false);
    if (chosen == dx::MatrixScheduleDays(records.platformBackup, type))
        dx::SetMatrixSchedule(records.platform, type, dx::MatrixSchedule(records.platformBackup, type));
    else
        dx::SetMatrixScheduleDays(records.platform, type, chosen);
}

void CDeviceEventConfig::OnEditTemplate()
{
    QComboBox& combo = *m_ui.m_pComboBoxDeviceArmSchedule;
    int index = combo.currentData().toInt();
    if (index == CorvaGUIToolkit::kCustomTemplate && sender() == m_ui.m_pBtnDeviceArmSchedule)
        index = 0;
    m_pScheduleTemplate->ShowScheduleTemplateDlg(kScheduleType, index, false, kScheduleSegments);
}

void CDeviceEventConfig::OnScheduleComboBoxIndexChanged(int iIndex)
{
    if (m_ui.m_pComboBoxDeviceArmSchedule->itemData(iIndex).toInt() == CorvaGUIToolkit::kCustomTemplate)
        OnEditTemplate();
}

void CDeviceEventConfig::OnUpdateTempName(CScheduleDbMgr::ScheduleType)
{
    Corvane::FillTemplateNames(*m_ui.m_pComboBoxDeviceArmSchedule, kScheduleType);
}

void CDeviceEventConfig::SetOtherLinkage()
{
    const auto found = m_mapLinkage.find(m_iCurExceptionType);
    const corvane::TriggerActionStruct linkage =
        found != m_mapLinkage.end() ? found->second : corvane::TriggerActionStruct();
    CCheckTableWidgetEx& actions = *m_ui.m_pTableWidget_Device_Other;
    actions.SetCheckState(kAudioRow, 0, linkage.AudioWarning);
    actions.SetCheckState(kEmailRow, 0, linkage.EmailLinkage);
    // A sound the list does not hold (-1 included) selects nothing and stays as stored.
    m_ui.m_pComboxExceptionSound->setCurrentIndex(
        m_ui.m_pComboxExceptionSound->findData(static_cast<unsigned int>(linkage.AlarmSoundID)));
}

void CDeviceEventConfig::OnCheckStateChanged()
{
    const bool enabled = m_bConfigable && m_ui.m_pcheckBox_Device->isChecked() && HasPermission();
    for (QWidget* child : m_ui.m_pFrameContainer_Device->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setEnabled(enabled);
    if (m_iCurExceptionType == DeviceOffline && !m_bVideoPlatform)
        m_ui.m_pTableWidget_Device_AlarmOutput->setEnabled(false);
}

void CDeviceEventConfig::SetConfigable(bool configable)
{
    m_bConfigable = configable;
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui.m_pLabelExceptionType), static_cast<QWidget*>(m_ui.m_pComboBoxType),
          static_cast<QWidget*>(m_ui.m_pBtnDeviceSave), static_cast<QWidget*>(m_ui.m_pBtnCopyto_Device),
          static_cast<QWidget*>(m_ui.m_pcheckBox_Device)})
        widget->setEnabled(configable);
    if (m_iCurExceptionType == DeviceOffline && !m_bVideoPlatform)
        m_ui.m_pcheckBox_Device->setEnabled(false);
    OnCheckStateChanged();
}

void CDeviceEventConfig::OnAlarmSoundChanged()
{
    QComboBox* sound = m_ui.m_pComboxExceptionSound;
    sound->clear();
    corvane::CSystemConfig* config = Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetSystemConfig();
    if (!config)
        return;
    sound->addItem(tr("Device Exception Sound"), static_cast<unsigned int>(kExceptionSound));
    std::vector<corvane::SelfAlarmSound> sounds;
    config->GetAllAlarmSound(sounds);
    for (const corvane::SelfAlarmSound& custom : sounds)
        sound->addItem(CorvaGUIToolkit::ConvertToUnicode(custom.Name), static_cast<unsigned int>(custom.ID));
    SetOtherLinkage();
}

// ---------------------------------------------------------------- edit

void CDeviceEventConfig::GetConfigParameters()
{
    const int type = m_iCurExceptionType;
    if (type < 0)
        return;
    Records& records = *m_pRecords;
    const bool enabled = m_ui.m_pcheckBox_Device->isChecked();
    if (m_bVideoPlatform) {
        dx::SetMatrixEnabled(records.platform, records.platformBackup, type, enabled);
        if (type == MatrixTemperature) {
            dx::SetTemperatureLimit(records.platform, true, dx::Hundredths(m_ui.m_pLineEditMaxValue->text()));
            dx::SetTemperatureLimit(records.platform, false, dx::Hundredths(m_ui.m_pLineEditMinValue->text()));
        }
        GetArmSchedule();
    } else if (type != DeviceOffline && type < dx::kEntryCount) {
        std::uint32_t handle = dx::HandleType(records.exception, type);
        dx::SetHandleType(records.exception, type, enabled ? handle | dx::kHandled : handle & ~dx::kHandled);
        std::vector<std::uint32_t> checked;
        const CCheckTableWidget& table = *m_ui.m_pTableWidget_Device_AlarmOutput;
        for (int row = 0; row < table.TopLevelItemCount(); ++row) {
            if (table.GetCheckState(row, 0) == Qt::Checked)
                checked.push_back(table.GetData(row, 0, Qt::UserRole).toUInt());
        }
        dx::StoreOutputs(records.exception, records.exceptionBackup, type, checked);
    }
    const auto stored = m_mapLinkage.find(type);
    corvane::TriggerActionStruct linkage =
        stored != m_mapLinkage.end() ? stored->second : corvane::TriggerActionStruct();
    const CCheckTableWidgetEx& actions = *m_ui.m_pTableWidget_Device_Other;
    linkage.AudioWarning = actions.GetCheckState(kAudioRow, 0) == Qt::Checked;
    linkage.EmailLinkage = actions.GetCheckState(kEmailRow, 0) == Qt::Checked;
    // Until the operator picks a sound the stored one stays, -1 included.
    const QVariant sound = m_ui.m_pComboxExceptionSound->currentData();
    if (sound.isValid())
        linkage.AlarmSoundID = static_cast<std::int32_t>(sound.toUInt());
    m_mapLinkage[type] = linkage;
}

bool CDeviceEventConfig::RecordsChanged() const
{
    const Records& records = *m_pRecords;
    return m_bVideoPlatform ? !SameBytes(records.platform, records.platformBackup)
                            : !SameBytes(records.exception, records.exceptionBackup);
}

bool CDeviceEventConfig::LinkageChanged() const
{
    for (const auto& [type, linkage] : m_mapLinkage) {
        const auto backup = m_mapLinkageBackup.find(type);
        if (backup != m_mapLinkageBackup.end() && !SameLinkage(linkage, backup->second))
            return true;
    }
    return false;
}

bool CDeviceEventConfig::IsChanged()
{
    corvane::IAbstractMarbDevice* device = Device();
    if (!device || device->GetLoginUserID() == -1)
        return false;
    GetConfigParameters();
    // "Device Offline" edits nothing of the device record.
    if (m_bVideoPlatform || m_iCurExceptionType != DeviceOffline) {
        if (RecordsChanged() || !m_vecCopyGUIDs.empty())
            return true;
    }
    return LinkageChanged();
}

bool CDeviceEventConfig::CheckInputValid() const
{
    if (!m_bVideoPlatform || m_iCurExceptionType != MatrixTemperature)
        return true;
    const dx::TemperatureCheck check =
        dx::CheckTemperature(m_ui.m_pLineEditMaxValue->text(), m_ui.m_pLineEditMinValue->text());
    if (check.field == dx::TemperatureCheck::None)
        return true;
    QLineEdit* edit = check.field == dx::TemperatureCheck::Max ? static_cast<QLineEdit*>(m_ui.m_pLineEditMaxValue)
                                                               : static_cast<QLineEdit*>(m_ui.m_pLineEditMinValue);
    edit->setFocus(Qt::OtherFocusReason);
    CorvaGUIToolkit::CToolTip::ShowText(edit->mapToGlobal(QPoint(0, 0)), check.message);
    return false;
}

void CDeviceEventConfig::OnExceptionTypeChanged(int iIndex)
{
    if (iIndex < 0)
        return;
    if (!CheckInputValid()) {
        const QSignalBlocker blocker(m_ui.m_pComboBoxType);
        m_ui.m_pComboBoxType->setCurrentIndex(m_ui.m_pComboBoxType->findData(m_iCurExceptionType));
        return;
    }
    if (IsChanged()) {
        if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
                tr("Information"), tr("Event config parameters have been modified, do you want to save?"), m_pParent) ==
            1)
            OnBtnSave();
        else
            Restore();
    }
    ShowDeviceExceptionEventCfg();
}

void CDeviceEventConfig::Update()
{
    if (!m_strCurGUID.empty() && m_iCurLoginID != -1 && !m_bReadFailed) {
        SetConfigable(HasPermission());
        ShowDeviceExceptionEventCfg();
    }
}

void CDeviceEventConfig::Clear()
{
    m_ui.m_pLabelTitle_Device->clear();
    {
        const QSignalBlocker blocker(m_ui.m_pcheckBox_Device);
        m_ui.m_pcheckBox_Device->setChecked(false);
    }
    {
        const QSignalBlocker blocker(m_ui.m_pComboBoxType);
        m_ui.m_pComboBoxType->clear();
    }
    m_ui.m_pTableWidget_Device_AlarmOutput->Clear();
    m_ui.m_pTableWidget_Device_Other->ClearCheckState();
    m_vecCopyGUIDs.clear();
    m_bVideoPlatform = false;
    m_bReadFailed = false;
    m_iCurExceptionType = -1;
}

void CDeviceEventConfig::CommitBackups()
{
    Records& records = *m_pRecords;
    if (m_bVideoPlatform)
        records.platformBackup = records.platform;
    else
        records.exceptionBackup = records.exception;
    m_mapLinkageBackup = m_mapLinkage;
}

void CDeviceEventConfig::Restore()
{
    Records& records = *m_pRecords;
    if (m_bVideoPlatform)
        records.platform = records.platformBackup;
    else
        records.exception = records.exceptionBackup;
    m_mapLinkage = m_mapLinkageBackup;
    m_vecCopyGUIDs.clear();
    ShowDeviceExceptionEventCfg();
}

// ---------------------------------------------------------------- save

void CDeviceEventConfig::OnBtnSave()
{
    if (m_strCurGUID.empty() || !IsChanged()) {
        Information()->ShowInformationAtScreenRightBottom(tr("Save successful."), m_pParent, false, false, false);
        return;
    }
    if (!CheckInputValid())
        return;
    // What was never read cannot be written back.
    if (m_bReadFailed) {
        Information()->ShowInfoAtRightBottomANDAddEvent(
            tr("Device Event Configuration") + " " + tr("Save failed! Error item:") + "\n" + m_strCurName, m_pParent);
        return;
    }
    m_listFailedName.clear();
    m_bCurrentFailed = false;
    Save();
    Report();
    m_vecCopyGUIDs.clear();
    m_listCopyTarget.clear();
    m_vecCopyTargetGUIDs.clear();
}

void CDeviceEventConfig::Report()
{
    if (!m_bCurrentFailed) {
        CommitBackups();
        WriteLogs();
    }
    if (m_listFailedName.isEmpty()) {
        Information()->ShowInformationAtScreenRightBottom(tr("Save successful."), m_pParent, false, false, false);
        return;
    }
    QString text = tr("Device Event Configuration") + " " + tr("Save failed! Error item:");
    for (const QString& name : m_listFailedName)
        text += "\n" + name;
    Information()->ShowInfoAtRightBottomANDAddEvent(text, m_pParent);
    // Only a failure of the device shown takes it back to what it holds.
    if (m_bCurrentFailed)
        Restore();
}

void CDeviceEventConfig::WriteLogs()
{
    CPublicClientController* controller = EventPageController();
    if (!controller)
        return;
    const auto category = static_cast<corvane::Device::DeviceCategory>(m_iDeviceCategory);
    controller->WriteServerExceptionEventConfigLog(m_strCurName.toStdString(), category);
    for (int i = 0; i < m_listCopyTarget.size(); ++i) {
        const ParameterStruct& target = m_listCopyTarget[i];
        if (!m_listFailedName.contains(target.strName) && m_pDeviceModel->GetDevice(m_vecCopyTargetGUIDs[i]))
            controller->WriteServerExceptionEventConfigLog(target.strName.toStdString(), category);
    }
}

bool CDeviceEventConfig::Save()
{
    if (!TakeDeviceLogin())
        return false;
    m_struCurTarget = ParameterStruct{};
    m_struCurTarget.iLoginID = m_iDeviceLoginID;
    m_struCurTarget.strName = m_strCurName;
    m_listCopyTarget.clear();
    m_vecCopyTargetGUIDs.clear();
    for (const std::string& guid : m_vecCopyGUIDs) {
        const corvane::AbstractMarbDeviceStruct* copy = m_pDeviceModel->GetDevice(guid);
        if (!copy)
            continue;
        ParameterStruct target;
        target.iLoginID = copy->UserID;
        target.strName = CorvaGUIToolkit::ConvertToUnicode(copy->DeviceName);
        m_listCopyTarget << target;
        m_vecCopyTargetGUIDs.push_back(guid);
    }
    CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->Run(
        m_pParent, QString::fromLatin1(Corvane::kWaitAnimationPath), tr("Processing..."), this,
        &CDeviceEventConfig::SaveRemoteParameters);
    corvane::IAbstractMarbDevice* device = Device();
    if (device && !m_bCurrentFailed) {
        for (int i = 0; i < m_ui.m_pComboBoxType->count(); ++i) {
            const int type = m_ui.m_pComboBoxType->itemData(i).toInt();
            if (!device->SetEvent(static_cast<corvane::Event::EventType>(ExceptionTypeConvert(type)),
                                  m_mapLinkage[type])) {
                m_bCurrentFailed = true;
                m_listFailedName.prepend(m_strCurName);
                break;
            }
        }
    }
    if (m_struCopyItems.bClientAction)
        CopyLocalParameters();
    return true;
}

void CDeviceEventConfig::SaveRemoteParameters()
{
    const int login = m_bWaitLogin ? WaitLogin(-1) : m_struCurTarget.iLoginID;
    if (login == -1) {
        m_bCurrentFailed = true;
        m_listFailedName << m_strCurName;
        return;
    }
    m_struCurTarget.iLoginID = login;
    if (!SaveDVRRemoteParameters(m_struCurTarget)) {
        m_bCurrentFailed = true;
        m_listFailedName << m_strCurName;
    }
    if (!m_listCopyTarget.isEmpty() && m_struCopyItems.bEnable)
        CopyRemoteParameters();
}

bool CDeviceEventConfig::SaveDVRRemoteParameters(const ParameterStruct& target)
{
    Records& records = *m_pRecords;
    return m_bVideoPlatform ? m_pDeviceCfg->SetMatrixAlarm(target.iLoginID, &records.platform) != -1
                            : m_pDeviceCfg->SetExceptionParameters(target.iLoginID, &records.exception, 0) != -1;
}

// Each target is read, gets only the chosen bits and is written back whole.
void CDeviceEventConfig::CopyRemoteParameters()
{
    const Records& records = *m_pRecords;
    for (const ParameterStruct& target : m_listCopyTarget) {
        bool ok = target.iLoginID != -1;
        if (ok && m_bVideoPlatform) {
            auto copy = std::make_unique<tagNVX_VIDEOPLATFORMALARMCFG>();
            ok = m_pDeviceCfg->GetMatrixAlarm(target.iLoginID, copy.get()) >= 0;
            if (ok) {
                dx::CopyMatrixEnables(records.platform, *copy);
                ok = m_pDeviceCfg->SetMatrixAlarm(target.iLoginID, copy.get()) != -1;
            }
        } else if (ok) {
            auto copy = std::make_unique<tagNVX_EXCEPTION_V40>();
            ok = m_pDeviceCfg->GetExceptionParameters(target.iLoginID, copy.get(), 0) >= 0;
            if (ok) {
                dx::CopyHandledBits(records.exception, *copy);
                ok = m_pDeviceCfg->SetExceptionParameters(target.iLoginID, copy.get(), 0) != -1;
            }
        }
        if (!ok)
            m_listFailedName << target.strName;
    }
}

void CDeviceEventConfig::CopyLocalParameters()
{
    Dataloom::CIMarbDeviceManagerModel* devices = m_pDeviceModel->GetMarbDeviceMgrModel();
    if (!devices)
        return;
    for (std::size_t i = 0; i < m_vecCopyTargetGUIDs.size(); ++i) {
        const QString& name = m_listCopyTarget[int(i)].strName;
        corvane::IAbstractMarbDevice* target = devices->FindDeviceObjectByDeviceGUID(m_vecCopyTargetGUIDs[i]);
        if (m_listFailedName.contains(name) || !target)
            continue;
        bool ok = true;
        for (int k = 0; k < m_ui.m_pComboBoxType->count() && ok; ++k) {
            const int type = m_ui.m_pComboBoxType->itemData(k).toInt();
            const auto event = static_cast<corvane::Event::EventType>(ExceptionTypeConvert(type));
            corvane::TriggerActionStruct linkage;
            ok = target->GetEvent(linkage, event);
            if (!ok)
                break;
            const corvane::TriggerActionStruct& own = m_mapLinkage[type];
            linkage.AudioWarning = own.AudioWarning;
            linkage.AlarmSoundID = own.AlarmSoundID;
            linkage.EmailLinkage = own.EmailLinkage;
            linkage.MapAlarm = own.MapAlarm;
            linkage.AlarmAutoPreview = own.AlarmAutoPreview;
            linkage.MonitorWarning = own.MonitorWarning;
            linkage.EventEnabled = 0;
            ok = target->SetEvent(event, linkage);
        }
        if (!ok)
            m_listFailedName << name;
    }
}

// ---------------------------------------------------------------- copy

void CDeviceEventConfig::OnCopyto()
{
    if (m_strCurGUID.empty())
        return;
    CEventParamCopy dialog(CEventParamCopy::DeviceExceptionEvent, m_strCurName, m_pParent, true);
    CCheckedDeviceModel targets(nullptr);
    targets.setHeaderData(0, Qt::Horizontal, tr("All"), Qt::DisplayRole);
    targets.setHeaderData(0, Qt::Horizontal, 0, Qt::CheckStateRole);
    targets.setHeaderData(0, Qt::Horizontal, true, 386);
    targets.setHeaderData(0, Qt::Horizontal, 129, Qt::TextAlignmentRole);
    auto filter = [this](QAbstractItemModel* source, int role, const QString& value, int mode) {
        auto* proxy = new CorvaGUIToolkit::CSortFilterModel(this);
        proxy->setDynamicSortFilter(true);
        proxy->SetFilterMode(mode);
        proxy->setFilterRole(role);
        proxy->setFilterRegExp(QRegExp("^" + QRegExp::escape(value) + "$"));
        proxy->setSourceModel(source);
        return proxy;
    };
    // The maker's own devices of the shown device's category; family rows stay for their devices.
    const int keepBranches = CorvaGUIToolkit::CSortFilterModel::FilterOwnOrChildText;
    std::unique_ptr<CorvaGUIToolkit::CSortFilterModel> own(
        filter(&targets, CorvaGUIToolkit::NodeKindRole, QString::number(Dataloom::MarbDeviceNode), keepBranches));
    std::unique_ptr<CorvaGUIToolkit::CSortFilterModel> category(
        filter(own.get(), Dataloom::DeviceCategoryRole, QString::number(m_iDeviceCategory), keepBranches));
    std::unique_ptr<CorvaGUIToolkit::CSortFilterModel> others(
        filter(category.get(), CorvaGUIToolkit::DeviceGUIDRole, QString::fromStdString(m_strCurGUID),
               CorvaGUIToolkit::CSortFilterModel::FilterOutMatching));
    dialog.SetModel(others.get());
    if (dialog.exec() == 1) {
        const CopyItemStruct items = dialog.GetCopyItems();
        m_struCopyItems = CopyChoice{items.bEnable, items.bLocalLinkage};
        m_vecCopyGUIDs = targets.GetCheckedMarbDeviceGUIDs();
    }
}

// ---------------------------------------------------------------- visibility

void CDeviceEventConfig::showEvent(QShowEvent* event)
{
    m_bVisible = true;
    QWidget::showEvent(event);
}

void CDeviceEventConfig::hideEvent(QHideEvent* event)
{
    m_bVisible = false;
    QWidget::hideEvent(event);
}
