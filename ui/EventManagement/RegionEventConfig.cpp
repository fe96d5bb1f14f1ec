#include "ui/EventManagement/RegionEventConfig.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegExp>
#include <QSignalBlocker>
#include <QStringList>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/LocationViewWidget.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/RegExpValidator.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/ExpandTreeView.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Dataloom/RegionLogicModel.h"
#include "Featrix/AlarmHostAbility.h"
#include "Featrix/PlaybackCapability.h"
#include "NuvexSDK/DeviceConfig.h"
#include "NuvexSDK/DeviceParameterRecords.h"
#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Singleton.h"
#include "logical/PublicInterface/IRegion.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/ClientActionCopy.h"
#include "ui/EventManagement/ClientActionRows.h"
#include "ui/EventManagement/EventPageController.h"
#include "ui/EventManagement/ObjectLinkage.h"
#include "ui/Public/PublicWidget/CheckedEncodeGroupModel.h"
#include "ui/Public/PublicWidget/CheckedRegionModel.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"
#include "ui/Public/WaitAnimation.h"
#include "ui/RecordSchedule/DeviceCfgBusiness.h"
#include "ui_EventManagement.h"

namespace zr = zone_records;

// Named rather than anonymous: the unity build puts other pages beside this one.
namespace region_page {

constexpr unsigned int kNoZone = static_cast<unsigned int>(-1);
constexpr int kAudioRow = 0;
constexpr int kEmailRow = 1;
constexpr int kAutoPreviewRow = 2;
constexpr int kEMapRow = 3;
constexpr int kMonitorRow = 4;
constexpr int kRowsWithoutMonitor = 4;

Dataloom::CInformationMgr* Information()
{
    return CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
}

// Outdoor and master stations and intrusion panels keep no zones of this kind.
bool IsUnsupportedCategory(int category)
{
    return category == 15 || category == 104 || category == 16;
}

int RangeSize(const Featrix::NumberRange& range)
{
    return range.bPresent ? range.iLast - range.iFirst + 1 : 0;
}

// A reserved zone's number as the host names it: its one entry, in decimal;
// -1 for none, several or one that is no number.
int ZoneNumberOf(const std::vector<std::string>& entries)
{
    if (entries.size() != 1)
        return -1;
    bool ok = false;
    const int number = QString::fromStdString(entries.front()).toInt(&ok, 10);
    return ok ? number : -1;
}

zr::SpecialZone KindOnHost(const Featrix::AlarmHostAbility& ability, int zoneNo)
{
    return zr::KindOfZone(zoneNo, ZoneNumberOf(ability.vecHelpCallZones), ZoneNumberOf(ability.vecConsultZones));
}

std::vector<int> CheckedRows(const CCheckTableWidget& table)
{
    std::vector<int> rows;
    for (int row = 0; row < table.TopLevelItemCount(); ++row) {
        if (table.GetCheckState(row, 0) == Qt::Checked)
            rows.push_back(table.GetData(row, 0, Qt::UserRole).toInt());
    }
    return rows;
}

void FillMarks(CCheckTableWidget& table, const QString& caption, const std::vector<bool>& marks)
{
    table.Clear();
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const int row = table.AddBottomLevelItem();
        table.SetText(row, 0, caption + QString::number(i + 1));
        table.SetData(row, 0, static_cast<int>(i), Qt::UserRole);
        table.SetCheckState(row, 0, marks[i]);
    }
}

std::vector<std::uint32_t> Sorted(std::vector<std::uint32_t> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace region_page

namespace rp = region_page;

// The zone's record, current and as loaded, and what the host tells of its
// zones; the host's part is read again only when the login changes.
struct CRegionEventConfig::Records
{
    tagNVX_ALARMIN_PARAM zone{};
    tagNVX_ALARMIN_PARAM backup{};
    NVX_DEVICECFG_V40 device{};
    Featrix::AlarmHostAbility ability;
    Featrix::BasicCapability basic{std::string()};
    // The first SDK or capability error of the last worker step, 0 for none.
    int readError = 0;
    // The zone's record was not read: nothing of it may be written back.
    bool zoneUnread = true;
};

CRegionEventConfig::CRegionEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CBaseEventConfig(form, parent), m_pRecords(std::make_unique<Records>()),
      m_pDeviceCfg(std::make_unique<Corvane::CDeviceCfgBusiness>())
{
    connect(m_ui.m_pBtnRegionSave, &QAbstractButton::clicked, this, &CRegionEventConfig::OnBtnSave);
    connect(m_ui.m_pBtnCopytoRegion, &QAbstractButton::clicked, this, &CRegionEventConfig::OnCopyto);
    connect(m_ui.m_pComboBoxRegionType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CRegionEventConfig::OnZoneTypeChanged);
    m_ui.m_pEditRegionName->setValidator(new CorvaGUIToolkit::CRegExpValidator(32, this));

    m_pCameraModel = new CCheckedEncodeGroupModel(this);
    m_ui.m_pTreeViewCameraLinkage->setModel(m_pCameraModel);
    m_ui.m_pLocationViewWidget->SetView(m_ui.m_pTreeViewCameraLinkage);

    m_ui.m_pTableWidgetRegionLinkTrigger->SetHeaderLabel(0, tr("Relay Linkage"));
    m_ui.m_pTableWidgetRegionLinkSiren->SetHeaderLabel(0, tr("Siren Linkage"));
    Corvane::FillObjectActionRows(*m_ui.m_pTableWidgetRegionLinkClient, *m_ui.m_pComboxRegionSound);
    SetConfigItem();

    CPublicClientController* controller = EventPageController();
    if (controller) {
        connect(controller, &CPublicClientController::SignalSelfAlarmSoundChanged, this,
                &CRegionEventConfig::OnAlarmSoundChanged);
    }
    SetConfigable(false);
    OnAlarmSoundChanged();

    m_ui.m_pRegionTreeViewWidget->SetTitle(tr("Arming Region"));
    m_pRegionModel = controller ? controller->GetRegionGroupMgrModel() : nullptr;
    if (m_pRegionModel) {
        connect(m_pRegionModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CRegionEventConfig::OnRowsAboutToBeRemoved);
        // Groups of transport devices' channels hold no zones.
        auto* groups = new CorvaGUIToolkit::CSecondarySortFilterModel(this);
        groups->setDynamicSortFilter(true);
        groups->setFilterRole(Dataloom::GroupThirdPartyRole);
        groups->setFilterRegExp(QRegExp(QStringLiteral("0")));
        groups->setSourceModel(m_pRegionModel);
        connect(m_ui.m_pRegionTreeViewWidget, &CTreeViewWidget::SignalCurrentIndexChanged, this,
                &CRegionEventConfig::OnTreeIndexChanged);
        m_ui.m_pRegionTreeViewWidget->SetModel(groups);
    }
}

CRegionEventConfig::~CRegionEventConfig() = default;

void CRegionEventConfig::SetConfigItem()
{
    CCheckTableWidgetEx& table = *m_ui.m_pTableWidgetRegionLinkClient;
    m_bMapRowHidden = !Corvane::HasEMapPlugin();
    Corvane::ShowEMapRow(table, rp::kEMapRow, !m_bMapRowHidden);
    m_bVideoWall = Corvane::SupportsMonitorWarning();
    if (m_bVideoWall)
        Corvane::AddMonitorRow(table, rp::kRowsWithoutMonitor, tr("Warning on Monitor"));
    if (table.TopLevelItemCount() > rp::kMonitorRow)
        table.setRowHidden(rp::kMonitorRow, table.rootIndex(), !m_bVideoWall);
}

bool CRegionEventConfig::HasMonitorRow() const
{
    return m_ui.m_pTableWidgetRegionLinkClient->TopLevelItemCount() > rp::kMonitorRow;
}

corvane::IRegion* CRegionEventConfig::Zone(unsigned int id) const
{
    return m_pRegionModel && id != rp::kNoZone ? m_pRegionModel->FindRegionInputByRegionInputID(id) : nullptr;
}

// ---------------------------------------------------------------- selection

void CRegionEventConfig::OnTreeIndexChanged(QModelIndex index)
{
    const QVariant value = index.isValid() ? index.data(CorvaGUIToolkit::RegionIDRole) : QVariant();
    const unsigned int id = value.isValid() ? value.toUInt() : rp::kNoZone;
    if (m_uZoneID != rp::kNoZone && IsChanged() &&
        CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("rp::Information"), tr("Event config parameters have been modified, do you want to save?"), m_pParent) ==
            1) {
        OnBtnSave();
    }
    Clear();
    m_uZoneID = rp::kNoZone;
    if (id == rp::kNoZone) {
        SetConfigable(false);
        return;
    }
    CPublicClientController* controller = EventPageController();
    SetConfigable(controller &&
                  controller->CheckOtherOperRight(UserPermission::EventConfig, m_pParent, Dataloom::NoPrivilegeNotice));
    corvane::IRegion* zone = Zone(id);
    if (!zone)
        return;
    m_uZoneID = id;
    const QString name = CorvaGUIToolkit::ConvertToUnicode(zone->GetRegionName());
    m_ui.m_pLabelRegion->setText(name + QStringLiteral(" ") + tr("Event Configuration"));
    if (!Load(id)) {
        SetConfigable(false);
        return;
    }
    CommitBackups();
    ShowRegionEventCfg();
    zone = Zone(id);
    if (m_iCurLoginID == -1) {
        SetConfigable(false);
        rp::Information()->ShowInfoAtRightBottomANDAddEvent(name + QStringLiteral(": ") +
                                                            tr("Failed to connect to the device."),
                                                        m_pParent);
    } else if (!zone || !zone->IsOnline()) {
        SetConfigable(false);
        rp::Information()->ShowInfoAtRightBottomANDAddEvent(name + QStringLiteral(": ") + tr("Arming Region is offline."),
                                                        m_pParent);
    } else if (m_pRecords->zoneUnread) {
        // A record the host did not give is no state to edit and write back.
        SetConfigable(false);
    }
}

void CRegionEventConfig::OnRowsAboutToBeRemoved(QModelIndex parent, int first, int)
{
    if (!m_pRegionModel || m_uZoneID == rp::kNoZone)
        return;
    const QVariant id = m_pRegionModel->index(first, 0, parent).data(CorvaGUIToolkit::RegionIDRole);
    if (id.isValid() && id.toUInt() == m_uZoneID)
        m_uZoneID = rp::kNoZone;
}

// ---------------------------------------------------------------- load

bool CRegionEventConfig::Load(unsigned int id)
{
    corvane::IRegion* zone = Zone(id);
    if (id == rp::kNoZone || !zone)
        return false;
    m_strCurName = CorvaGUIToolkit::ConvertToUnicode(zone->GetRegionName());
    m_iZoneNo = zone->GetRegionNo();
    if (m_iZoneNo == -1 || rp::IsUnsupportedCategory(zone->GetDeviceCategoty()))
        return false;
    m_iDeviceLoginID = zone->GetUserID();
    if (m_iDeviceLoginID == -1)
        StartLogin(zone->GetDeviceGUID());
    CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->Run(
        m_pParent, QString::fromLatin1(Corvane::kWaitAnimationPath), tr("Processing..."), this,
        &CRegionEventConfig::GetRemoteParameters);
    m_struLinkage = corvane::TriggerMultiCameraActionStruct();
    m_struLinkageBackup = m_struLinkage;
    if (corvane::IRegion* again = Zone(id))
        again->GetEvent(m_struLinkage, static_cast<corvane::Event::EventType>(kEventCode));
    ShowReadError();
    return true;
}

void CRegionEventConfig::GetRemoteParameters()
{
    Records& records = *m_pRecords;
    records.readError = 0;
    records.zoneUnread = true;
    const int login = WaitLogin(m_iDeviceLoginID);
    std::memset(&records.zone, 0, sizeof(records.zone));
    if (login == -1) {
        m_iCurLoginID = -1;
        return;
    }
    if (login != m_iCurLoginID) {
        m_iCurLoginID = login;
        std::memset(&records.device, 0, sizeof(records.device));
        if (m_pDeviceCfg->GetDeviceV40Parameters(login, &records.device) < 0)
            records.readError = static_cast<int>(NVX_GetLastError());
        Featrix::CapabilityError error;
        Featrix::AlarmHostAbility ability;
        if (!Featrix::AlarmHostAbility::GetAlarmHostAbility(ability, error, login) && records.readError == 0)
            records.readError = error.iCode;
        records.ability = std::move(ability);
        Featrix::BasicCapability basic{std::string()};
        if (!Featrix::BasicCapability::GetBasicCapability(basic, error, login) && records.readError == 0)
            records.readError = error.iCode;
        records.basic = std::move(basic);
    }
    if (m_pDeviceCfg->GetRegionParameters(login, m_iZoneNo, &records.zone) < 0) {
        if (records.readError == 0)
            records.readError = static_cast<int>(NVX_GetLastError());
        return;
    }
    records.zoneUnread = false;
}

void CRegionEventConfig::ShowReadError()
{
    const int code = m_pRecords->readError;
    if (code == 0)
        return;
    m_pRecords->readError = 0;
    const QString text = EventPageController() ? EventPageController()->GetErrorInfoByCode(1, code) : QString();
    rp::Information()->ShowLastErrorInfo(text, QString(), QString(), m_pParent);
}

// ---------------------------------------------------------------- display

void CRegionEventConfig::ShowRegionEventCfg()
{
    m_ui.m_pEditRegionName->setText(zr::ZoneName(m_pRecords->zone));
    ShowRegionType();
    ShowTriggerLinkage();
    ShowSirenLinkage();
    ShowClientLinkage();
    m_pCameraModel->SetCheckedCameras(m_struLinkage.LinkCameraIDs);
}

void CRegionEventConfig::ShowRegionType()
{
    QComboBox& combo = *m_ui.m_pComboBoxRegionType;
    const Records& records = *m_pRecords;
    {
        const QSignalBlocker blocker(&combo);
        combo.clear();
        combo.setEnabled(true);
        if (!records.ability.bZoneTypes)
            return;
        std::vector<QString> keywords;
        for (const std::string& keyword : records.ability.vecZoneTypes)
            keywords.push_back(QString::fromStdString(keyword));
        for (const zr::ZoneTypeItem& item : zr::ZoneTypeItems(keywords))
            combo.addItem(item.caption, item.value);
        m_eSpecial = rp::KindOnHost(records.ability, m_iZoneNo);
        if (m_eSpecial != zr::SpecialZone::Normal) {
            const QString caption =
                m_eSpecial == zr::SpecialZone::HelpCall ? tr("Emergency Help Call Zone") : tr("Consult Zone");
            combo.addItem(caption, caption);
            combo.setCurrentIndex(combo.count() - 1);
            combo.setEnabled(false);
            return;
        }
        combo.setCurrentIndex(combo.findData(zr::ZoneType(records.zone)));
    }
    OnZoneTypeChanged(combo.currentIndex());
}

void CRegionEventConfig::OnZoneTypeChanged(int index)
{
    bool isType = false;
    const int type = m_ui.m_pComboBoxRegionType->itemData(index).toInt(&isType);
    const bool sirens = !isType || zr::SirensAllowed(type);
    if (!sirens) {
        zr::ApplyZoneTypeToSirens(m_pRecords->zone, type);
        ShowSirenLinkage();
    }
    m_ui.m_pTableWidgetRegionLinkSiren->setEnabled(sirens);
}

void CRegionEventConfig::ShowTriggerLinkage()
{
    const Featrix::BasicCapability& basic = m_pRecords->basic;
    const bool relays = basic.alarmOutputs.bPresent || basic.extendedAlarmOutputs.bPresent;
    if (!relays)
        return;
    const int rows = zr::RelayRowCount(rp::RangeSize(basic.alarmOutputs), rp::RangeSize(basic.extendedAlarmOutputs));
    rp::FillMarks(*m_ui.m_pTableWidgetRegionLinkTrigger, tr("Relay"), zr::RelayMarks(m_pRecords->zone, rows));
}

void CRegionEventConfig::ShowSirenLinkage()
{
    const Featrix::NumberRange& sirens = m_pRecords->basic.sirens;
    if (!sirens.bPresent)
        return;
    const int rows = zr::SirenRowCount(rp::RangeSize(sirens));
    rp::FillMarks(*m_ui.m_pTableWidgetRegionLinkSiren, tr("Siren"), zr::SirenMarks(m_pRecords->zone, rows));
}

void CRegionEventConfig::ShowClientLinkage()
{
    CCheckTableWidgetEx& table = *m_ui.m_pTableWidgetRegionLinkClient;
    table.SetCheckState(rp::kAudioRow, 0, m_struLinkage.AudioWarning);
    table.SetCheckState(rp::kEmailRow, 0, m_struLinkage.EmailLinkage);
    table.SetCheckState(rp::kAutoPreviewRow, 0, m_struLinkage.AlarmAutoPreview);
    if (!m_bMapRowHidden)
        table.SetCheckState(rp::kEMapRow, 0, m_struLinkage.MapAlarm);
    // Shown or not, the row holds the stored flag, so it reads back unchanged.
    if (HasMonitorRow())
        table.SetCheckState(rp::kMonitorRow, 0, m_struLinkage.MonitorWarning);
    QComboBox& sound = *m_ui.m_pComboxRegionSound;
    sound.setCurrentIndex(sound.findData(m_struLinkage.AlarmSoundID));
}

void CRegionEventConfig::OnAlarmSoundChanged()
{
    QComboBox& sound = *m_ui.m_pComboxRegionSound;
    sound.clear();
    corvane::CSystemConfig* config = Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetSystemConfig();
    if (!config)
        return;
    sound.addItem(tr("CID Alarm Sound"), kCIDAlarmSound);
    std::vector<corvane::SelfAlarmSound> sounds;
    config->GetAllAlarmSound(sounds);
    for (const corvane::SelfAlarmSound& custom : sounds)
        sound.addItem(QString::fromStdString(custom.Name), static_cast<int>(custom.ID));
    sound.setCurrentIndex(sound.findData(m_struLinkage.AlarmSoundID));
}

// ---------------------------------------------------------------- the widgets

void CRegionEventConfig::GetConfigParameters()
{
    tagNVX_ALARMIN_PARAM& zone = m_pRecords->zone;
    zr::StoreZoneName(zone, m_ui.m_pEditRegionName->text());
    bool isType = false;
    const QComboBox& combo = *m_ui.m_pComboBoxRegionType;
    const int type = combo.currentData().toInt(&isType);
    if (m_eSpecial == zr::SpecialZone::Normal && isType)
        zr::StoreZoneType(zone, type);
    // A table the host gave no range for leaves its bytes as read.
    if (m_ui.m_pTableWidgetRegionLinkTrigger->TopLevelItemCount() > 0)
        zr::StoreRelays(zone, rp::CheckedRows(*m_ui.m_pTableWidgetRegionLinkTrigger));
    if (m_ui.m_pTableWidgetRegionLinkSiren->TopLevelItemCount() > 0)
        zr::StoreSirens(zone, rp::CheckedRows(*m_ui.m_pTableWidgetRegionLinkSiren));

    const CCheckTableWidgetEx& table = *m_ui.m_pTableWidgetRegionLinkClient;
    m_struLinkage.AudioWarning = table.GetCheckState(rp::kAudioRow, 0) == Qt::Checked;
    m_struLinkage.EmailLinkage = table.GetCheckState(rp::kEmailRow, 0) == Qt::Checked;
    m_struLinkage.AlarmAutoPreview = table.GetCheckState(rp::kAutoPreviewRow, 0) == Qt::Checked;
    if (!m_bMapRowHidden)
        m_struLinkage.MapAlarm = table.GetCheckState(rp::kEMapRow, 0) == Qt::Checked;
    if (HasMonitorRow())
        m_struLinkage.MonitorWarning = table.GetCheckState(rp::kMonitorRow, 0) == Qt::Checked;
    m_struLinkage.LinkCameraIDs = m_pCameraModel->GetCheckedCameras();
    const QVariant sound = m_ui.m_pComboxRegionSound->currentData();
    m_struLinkage.AlarmSoundID = sound.isValid() ? sound.toInt() : -1;
}

bool CRegionEventConfig::LinkageChanged() const
{
    const corvane::TriggerMultiCameraActionStruct& a = m_struLinkage;
    const corvane::TriggerMultiCameraActionStruct& b = m_struLinkageBackup;
    return a.AudioWarning != b.AudioWarning || a.EmailLinkage != b.EmailLinkage || a.MapAlarm != b.MapAlarm ||
           a.AlarmAutoPreview != b.AlarmAutoPreview || a.MonitorWarning != b.MonitorWarning ||
           a.AlarmSoundID != b.AlarmSoundID || rp::Sorted(a.LinkCameraIDs) != rp::Sorted(b.LinkCameraIDs);
}

bool CRegionEventConfig::IsChanged()
{
    if (m_uZoneID == rp::kNoZone || !Zone(m_uZoneID) || m_iZoneNo == -1)
        return false;
    GetConfigParameters();
    const Records& records = *m_pRecords;
    const bool compareType = m_eSpecial == zr::SpecialZone::Normal;
    return !zr::SameSettings(records.zone, records.backup, compareType) || !m_vecCopyZoneIDs.empty() ||
           LinkageChanged();
}

// ---------------------------------------------------------------- states

void CRegionEventConfig::Update()
{
    corvane::IRegion* zone = Zone(m_uZoneID);
    if (zone && m_iCurLoginID != -1 && m_pRecords->ability.bReady && zone->IsOnline() && !m_pRecords->zoneUnread) {
        SetConfigable(HasPermission());
        ShowRegionEventCfg();
    }
}

void CRegionEventConfig::SetConfigable(bool configable)
{
    m_bConfigable = configable;
    m_ui.m_pBtnRegionSave->setEnabled(configable);
    m_ui.m_pBtnCopytoRegion->setEnabled(configable);
    m_ui.m_pFrameContainerRegion->setEnabled(configable);
}

void CRegionEventConfig::Clear()
{
    m_ui.m_pLabelRegion->clear();
    m_ui.m_pEditRegionName->clear();
    {
        const QSignalBlocker blocker(m_ui.m_pComboBoxRegionType);
        m_ui.m_pComboBoxRegionType->clear();
    }
    m_ui.m_pTableWidgetRegionLinkTrigger->Clear();
    m_ui.m_pTableWidgetRegionLinkSiren->Clear();
    m_ui.m_pTableWidgetRegionLinkClient->ClearCheckState();
    m_pCameraModel->ClearAllChecked();
    m_eSpecial = zr::SpecialZone::Normal;
    m_vecCopyZoneIDs.clear();
}

void CRegionEventConfig::CommitBackups()
{
    m_pRecords->backup = m_pRecords->zone;
    m_struLinkageBackup = m_struLinkage;
}

void CRegionEventConfig::Restore()
{
    m_pRecords->zone = m_pRecords->backup;
    m_struLinkage = m_struLinkageBackup;
    m_vecCopyZoneIDs.clear();
    ShowRegionEventCfg();
}

// ---------------------------------------------------------------- save

bool CRegionEventConfig::CheckLinkedCameras() const
{
    const corvane::TriggerMultiCameraActionStruct& linkage = m_struLinkage;
    const bool monitor = linkage.MonitorWarning && m_bVideoWall && HasMonitorRow();
    if (!linkage.LinkCameraIDs.empty() || (!linkage.AlarmAutoPreview && !monitor))
        return true;
    rp::Information()->ShowInformationAtScreenRightBottom(tr("Save failed. Please select the linkage Camera."), m_pParent,
                                                      false, false, false);
    return false;
}

void CRegionEventConfig::OnBtnSave()
{
    if (!Zone(m_uZoneID) || !IsChanged()) {
        if (CheckLinkedCameras())
            rp::Information()->ShowInformationAtScreenRightBottom(tr("Save successful."), m_pParent, false, false, false);
        return;
    }
    const QString limit = zr::CameraLimitError(static_cast<int>(m_pCameraModel->GetCheckedCameras().size()));
    if (!limit.isEmpty()) {
        rp::Information()->ShowInformationAtScreenRightBottom(limit, m_pParent, false, false, false);
        return;
    }
    if (!CheckLinkedCameras())
        return;
    m_listFailedName.clear();
    m_bCurrentFailed = false;
    Save();
    Report();
    m_vecCopyZoneIDs.clear();
}

void CRegionEventConfig::Report()
{
    if (m_listFailedName.isEmpty()) {
        rp::Information()->ShowInformationAtScreenRightBottom(tr("Save successful."), m_pParent, false, false, false);
    } else {
        QString text = tr("Arming Region Event Configuration") + QStringLiteral(" ") + tr("Save failed! Error item:");
        for (const QString& name : m_listFailedName)
            text += QStringLiteral("\n") + name;
        rp::Information()->ShowInfoAtRightBottomANDAddEvent(text, m_pParent);
    }
    if (!m_bCurrentFailed)
        CommitBackups();
    WriteLogs();
}

void CRegionEventConfig::WriteLogs()
{
    CPublicClientController* controller = EventPageController();
    if (!controller)
        return;
    if (corvane::IRegion* zone = Zone(m_uZoneID); zone && !m_bCurrentFailed)
        controller->WriteRegionEventConfigLog(zone->ToStruct());
    for (int i = 0; i < m_listCopyTarget.size(); ++i) {
        corvane::IRegion* target = Zone(m_vecCopyTargetIDs[std::size_t(i)]);
        if (target && !m_listFailedName.contains(m_listCopyTarget[i].strName))
            controller->WriteRegionEventConfigLog(target->ToStruct());
    }
}

bool CRegionEventConfig::Save()
{
    corvane::IRegion* zone = Zone(m_uZoneID);
    if (!zone)
        return false;
    m_iDeviceLoginID = zone->GetUserID();
    if (m_iDeviceLoginID == -1)
        StartLogin(zone->GetDeviceGUID());
    m_struCurTarget = ParameterStruct{};
    m_struCurTarget.iLoginID = m_iDeviceLoginID;
    m_struCurTarget.iChannel = m_iZoneNo;
    m_struCurTarget.strName = m_strCurName;
    m_listCopyTarget.clear();
    m_vecCopyTargetIDs.clear();
    for (unsigned int id : m_vecCopyZoneIDs) {
        corvane::IRegion* copy = Zone(id);
        if (!copy || id == m_uZoneID)
            continue;
        ParameterStruct target;
        target.iLoginID = copy->GetUserID();
        target.iChannel = copy->GetRegionNo();
        target.strName = CorvaGUIToolkit::ConvertToUnicode(copy->GetRegionName());
        m_listCopyTarget << target;
        m_vecCopyTargetIDs.push_back(id);
    }
    CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->Run(
        m_pParent, QString::fromLatin1(Corvane::kWaitAnimationPath), tr("Processing..."), this,
        &CRegionEventConfig::SaveRemoteParameters);
    zone = Zone(m_uZoneID);
    if (zone && !m_bCurrentFailed && !zone->SetEvent(static_cast<corvane::Event::EventType>(kEventCode), m_struLinkage)) {
        m_bCurrentFailed = true;
        m_listFailedName.prepend(m_strCurName);
    }
    if (m_struCopyItems.bLocalLinkage || m_struCopyItems.bLinkCamera)
        CopyLocalParameters();
    return true;
}

void CRegionEventConfig::SaveRemoteParameters()
{
    m_struCurTarget.iLoginID = WaitLogin(m_struCurTarget.iLoginID);
    if (m_struCurTarget.iLoginID == -1 || !SaveDVRRemoteParameters(m_struCurTarget)) {
        m_bCurrentFailed = true;
        m_listFailedName << m_strCurName;
    }
    const CopyItemStruct& items = m_struCopyItems;
    if (!m_listCopyTarget.isEmpty() && (items.bRegionType || items.bLinkTrigger || items.bLinkSiren))
        CopyRemoteParameters();
}

bool CRegionEventConfig::SaveDVRRemoteParameters(const ParameterStruct& target)
{
    // Nothing was read: nothing is written over what the host keeps.
    if (m_pRecords->zoneUnread)
        return false;
    return m_pDeviceCfg->SetRegionParameters(target.iLoginID, target.iChannel, &m_pRecords->zone) >= 0;
}

// Each target zone is read, gets only the chosen parts and is written back
// whole; a reserved zone on its host keeps its type.
void CRegionEventConfig::CopyRemoteParameters()
{
    std::map<int, Featrix::AlarmHostAbility> hosts;
    hosts[m_iCurLoginID] = m_pRecords->ability;
    for (const ParameterStruct& target : m_listCopyTarget) {
        auto host = hosts.find(target.iLoginID);
        if (host == hosts.end() && target.iLoginID != -1) {
            Featrix::CapabilityError error;
            Featrix::AlarmHostAbility ability;
            Featrix::AlarmHostAbility::GetAlarmHostAbility(ability, error, target.iLoginID);
            host = hosts.emplace(target.iLoginID, std::move(ability)).first;
        }
        const zr::SpecialZone kind =
            host == hosts.end() ? zr::SpecialZone::Normal : rp::KindOnHost(host->second, target.iChannel);
        if (!CopyRegionRemoteParams(target, kind))
            m_listFailedName << target.strName;
    }
}

bool CRegionEventConfig::CopyRegionRemoteParams(const ParameterStruct& target, zr::SpecialZone kind)
{
    if (target.iLoginID == -1)
        return false;
    auto record = std::make_unique<tagNVX_ALARMIN_PARAM>();
    if (m_pDeviceCfg->GetRegionParameters(target.iLoginID, target.iChannel, record.get()) == -1)
        return false;
    const zr::CopyItems items{m_struCopyItems.bRegionType, m_struCopyItems.bLinkTrigger, m_struCopyItems.bLinkSiren};
    zr::CopyZone(m_pRecords->zone, *record, items, kind);
    return m_pDeviceCfg->SetRegionParameters(target.iLoginID, target.iChannel, record.get()) != -1;
}

void CRegionEventConfig::CopyLocalParameters()
{
    for (int i = 0; i < m_listCopyTarget.size(); ++i) {
        const QString& name = m_listCopyTarget[i].strName;
        corvane::IRegion* target = Zone(m_vecCopyTargetIDs[std::size_t(i)]);
        if (!target || m_listFailedName.contains(name))
            continue;
        const auto event = static_cast<corvane::Event::EventType>(kEventCode);
        // A zone that never kept a linkage takes the copied parts over a fresh one.
        corvane::TriggerMultiCameraActionStruct linkage;
        if (!target->GetEvent(linkage, event))
            linkage = corvane::TriggerMultiCameraActionStruct();
        if (m_struCopyItems.bLinkCamera)
            linkage.LinkCameraIDs = m_struLinkage.LinkCameraIDs;
        if (m_struCopyItems.bLocalLinkage)
            Corvane::CopyClientActions(m_struLinkage, linkage);
        if (!target->SetEvent(event, linkage))
            m_listFailedName << name;
    }
}

// ---------------------------------------------------------------- copy

void CRegionEventConfig::OnCopyto()
{
    if (!Zone(m_uZoneID))
        return;
    CCheckedRegionModel tree(nullptr);
    CorvaGUIToolkit::CSortFilterModel others;
    others.setDynamicSortFilter(true);
    others.SetFilterMode(CorvaGUIToolkit::CSortFilterModel::FilterOutMatching);
    others.setFilterRole(CorvaGUIToolkit::RegionIDRole);
    others.setFilterRegExp(QRegExp(QStringLiteral("^") + QString::number(m_uZoneID) + QStringLiteral("$")));
    others.setSourceModel(&tree);
    CEventParamCopy dialog(CEventParamCopy::ArmingRegionEvent, m_strCurName, m_pParent, true);
    dialog.SetModel(&others);
    if (dialog.exec() != 1)
        return;
    m_struCopyItems = dialog.GetCopyItems();
    m_vecCopyZoneIDs = tree.GetCheckedRegions();
}
