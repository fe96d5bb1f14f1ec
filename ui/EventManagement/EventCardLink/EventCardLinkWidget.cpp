#include "ui/EventManagement/EventCardLink/EventCardLinkWidget.h"

#include <algorithm>

#include <QIntValidator>

#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/StandardItemModel.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/TreeView.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/StringUtil.h"
#include "logical/ACCEventManage/ACSAlarmDataConvert.h"
#include "logical/ACCEventManage/AlarmLinkAbilityConvert.h"
#include "logical/ACCEventManage/EventCardLink/EventCardLinkManager.h"
#include "logical/ACCEventManage/EventCardLink/HostAbility.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/ACSLinkageAbilityStruct.h"
#include "logical/PublicInterface/AbstractACSCardReaderStruct.h"
#include "logical/PublicInterface/AbstractACSDoorStruct.h"
#include "logical/PublicInterface/AbstractAlarmInputStruct.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/Permission.h"
#include "ui/EventManagement/ACCTreeViewWidget.h"
#include "ui/EventManagement/AlarmLinkSwitchButton.h"
#include "ui/EventManagement/CardReaderLinkCfgWidget.h"
#include "ui/EventManagement/DoorLinkCfgWidget.h"
#include "ui/EventManagement/EventCardLink/HostElementWatch.h"
#include "ui/EventManagement/EventPageController.h"
#include "ui/EventManagement/EventSourceWidget.h"
#include "EventManagement/ui_EventManagement.h"

Q_DECLARE_METATYPE(std::string)

namespace ACC {

namespace {

const char kCardLinkLogger[] = "ACC";
const char kDeviceIcon[] = ":/Corvane/Icon/Images/Public/Icon/device.png";
const char kLinkIcon[] = ":/Corvane/Icon/Images/Public/Icon/Alarm.png";
const char kInfoPicture[] = ":/CorvaGUIToolkit/Dialog/Images/Dialog/Info.png";
const char kLoadingAnimation[] = ":/Corvane/Dialog/Images/Public/Control/Dialog/Loading.gif";
constexpr int kHostKind = 0;
constexpr int kLinkKind = 1;
constexpr int kDoorEvent = 2;

corvane::IAbstractMarbDevice* FindHost(const std::string& guid)
{
    CPublicClientController* controller = EventPageController();
    return controller && !guid.empty() ? controller->GetIDeviceByGUID(guid) : nullptr;
}

std::string HostGuidOf(const QModelIndex& index)
{
    return index.data(HostGuidRole).value<std::string>();
}

int LinkIdOf(const QModelIndex& index)
{
    return index.data(LinkIdRole).toInt();
}

int KindOf(const QModelIndex& index)
{
    return index.data(ItemKindRole).toInt();
}

corvane::ACSLinkageAbilityStruct AbilityOf(const corvane::IAbstractMarbDevice& device)
{
    corvane::ACSLinkageAbilityStruct ability;
    ReadHostAbility(device, ability);
    return ability;
}

// The element names of a kind, keyed by their place in the host's list from 1.
std::map<int, std::string> NamesByPosition(const corvane::IAbstractMarbDevice& device, HostElementKind kind)
{
    std::map<int, std::string> names;
    int position = 0;
    for (const HostElement& element : ReadHostElements(device, kind))
        names[++position] = element.name;
    return names;
}

bool ListHolds(const std::string& list, const std::string& number)
{
    for (const std::string& piece : Foundry::StringUtil::SplitString(list, ","))
        if (piece == number)
            return true;
    return false;
}

bool Contains(const std::vector<std::string>& keywords, const char* keyword)
{
    return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

bool ContainsAny(const std::vector<std::string>& keywords, std::initializer_list<const char*> wanted)
{
    return std::any_of(wanted.begin(), wanted.end(), [&](const char* keyword) { return Contains(keywords, keyword); });
}

// The security door events: multiple authentication, remote capture, door bell and security module tamper.
bool IsSecurityDoorEvent(int subType)
{
    return (subType >= 18 && subType <= 28) || subType == 54;
}

// Target numbers the host has no element for are left out, with a log line:
// the host's lists are outside input.
std::string KnownTargets(const std::string& targets, const std::map<int, std::string>& elements,
                         const std::string& host, const char* list)
{
    std::string kept;
    int dropped = 0;
    for (const int number : Foundry::StringUtil::SplitString<int>(targets, ',')) {
        if (elements.count(number) == 0) {
            ++dropped;
            continue;
        }
        kept += (kept.empty() ? "" : ",") + std::to_string(number);
    }
    if (dropped > 0)
        FOUNDRY_LOG_WARN(kCardLinkLogger, "Host %s: %d %s targets without an element left out.", host.c_str(),
                         dropped, list);
    return kept;
}

EventCardLinkManager& Manager()
{
    return *Foundry::CSingleton<EventCardLinkManager>::Instance();
}

}  // namespace

CEventCardLinkWidget::CEventCardLinkWidget(Ui::CEventManagement& form, QWidget* parent)
    : CBaseEventConfig(form, parent), m_pTreeModel(new CorvaGUIToolkit::CStandardItemModel(this)), m_pHostWidget(parent)
{
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<Dataloom::CMarbDeviceEvent>("Dataloom::CMarbDeviceEvent");
    qRegisterMetaType<Dataloom::CMarbDeviceManagerEvent>("Dataloom::CMarbDeviceManagerEvent");
    m_ui.m_pDoorLinkWidget->SetAlwaysOption(true);
    m_ui.m_pEventSourceCardLink->SetClientLinkOn(false);
    m_pDeviceManager = Foundry::CSingleton<corvane::CInterfaceSet>::Instance()->GetIAbstractMarbDeviceManager();
    if (!m_pDeviceManager)
        return;
    m_pElementWatch = std::make_unique<CHostElementWatch>(*m_pDeviceManager);
    connect(m_pElementWatch.get(), &CHostElementWatch::SignalElementRenamed, this,
            &CEventCardLinkWidget::OnDevDataChanged);
    m_pDeviceManager->RegisterManagerObserver(this);
    Update();
    Init();
    connect(m_ui.m_pAddBtnCardLink, &QPushButton::clicked, this, &CEventCardLinkWidget::OnAddBtnClicked);
    connect(m_ui.m_pDelBtnCardLink, &QPushButton::clicked, this, &CEventCardLinkWidget::OnDelBtnClicked);
    connect(m_ui.m_pSaveBtnCardLink, &QPushButton::clicked, this, &CEventCardLinkWidget::OnSaveBtnClicked);
    connect(m_ui.m_pDeviceTreeCardLink->GetCurrentTreeView(), &QTreeView::clicked, this,
            &CEventCardLinkWidget::OnDevTreeItemClicked);
    CEventSourceWidget* source = m_ui.m_pEventSourceCardLink;
    connect(source, &CEventSourceWidget::EventLinkageClicked, this, &CEventCardLinkWidget::OnLinkageModeClicked);
    connect(source, &CEventSourceWidget::CardLinkageClicked, this, &CEventCardLinkWidget::OnLinkageModeClicked);
    connect(source, &CEventSourceWidget::MacLinkageCliked, this, &CEventCardLinkWidget::OnLinkageModeClicked);
    for (CAlarmLinkSwitchButton* button : {m_ui.m_pHostBeetBtn, m_ui.m_pHostBeetCloseBtn, m_ui.m_pAudioPlayBtn})
        connect(button, &CAlarmLinkSwitchButton::SignalClicked, this, &CEventCardLinkWidget::OnSwitchBtnClicked);
    connect(source, &CEventSourceWidget::SignalSubAbilityCount, this, &CEventCardLinkWidget::OnSubAbilityCount);
    connect(this, &CEventCardLinkWidget::SignalMarbDeviceEvent, this, &CEventCardLinkWidget::OnUpdateMarbDeviceState);
    connect(this, &CEventCardLinkWidget::SignalMarbDeviceManagerEvent, this,
            &CEventCardLinkWidget::OnUpdateMarbDeviceMgrState);
}

CEventCardLinkWidget::~CEventCardLinkWidget()
{
    // No notice may run once the page is gone: every registration ends here,
    // and the plug-in returns from each only when no call is under way.
    m_pElementWatch.reset();
    if (m_pDeviceManager)
        m_pDeviceManager->UnregisterManagerObserver(this);
    for (const auto& [guid, device] : m_mapObservedDevice) {
        if (!device)
            continue;
        device->UnregisterMarbDeviceObserver(this);
        m_pDeviceManager->DestroyAbstractMarbDeviceCopy(device);
    }
}

void CEventCardLinkWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}

void CEventCardLinkWidget::Init()
{
    SetUiText();
    SetEditing(false, false, false, m_ui.m_pLinkTagetWidget->isEnabled());
    ResetModel();
    m_ui.m_pDeviceTreeCardLink->SetModel(m_pTreeModel);
    m_ui.m_pDeviceTreeCardLink->ExpandAll(QModelIndex());
    if (m_pTreeModel->rowCount() == 0) {
        SetNotLinkState();
        m_ui.m_pAddBtnCardLink->setEnabled(false);
    }
    m_ui.m_pDeviceTreeCardLink->SetTitle(tr("Event Card Linkage"));
    m_ui.m_pDeviceTreeCardLink->SetCurrentIndex(QModelIndex());
    const QStringList openClose = {tr("Name"), tr("Open"), tr("Close")};
    m_ui.m_pCardReaderLinkWidget->SetHeaderData(openClose);
    m_ui.m_pAlarmOutLinkWidget->SetHeaderData(openClose);
    m_ui.m_pAlarmInLinkWidget->SetHeaderData({tr("Name"), tr("Deployment"), tr("Operation")});
    m_ui.m_pHostBeetBtn->SetLabelText({tr("Open"), QString()}, true, true);
    m_ui.m_pHostBeetCloseBtn->SetLabelText({tr("Close"), QString()}, true, true);
    for (CAlarmLinkSwitchButton* button : {m_ui.m_pPhotoSnapBtn, m_ui.m_pVideoBtn, m_ui.m_pAudioPlayBtn})
        button->SetLabelText({tr("Status"), QString()}, true, true);
}

void CEventCardLinkWidget::SetUiText()
{
    m_ui.label_HostBuzzer->setText(tr("Host Buzzer") + tr(":"));
    m_ui.label_Capture->setText(tr("Capture") + tr(":"));
}

void CEventCardLinkWidget::ResetModel()
{
    m_pTreeModel->clear();
    std::vector<corvane::IAbstractMarbDevice*> devices;
    if (!m_pDeviceManager->CreateAllAbstractMarbDeviceCopys(devices))
        return;
    for (corvane::IAbstractMarbDevice* device : devices) {
        if (!device)
            continue;
        if (device->GetDeviceCategory() != corvane::Device::AccessControlDevice) {
            m_pDeviceManager->DestroyAbstractMarbDeviceCopy(device);
            continue;
        }
        ObserveHost(device);
        if (HasSources(*device))
            AppendHostItem(*device);
    }
}

void CEventCardLinkWidget::ObserveHost(corvane::IAbstractMarbDevice* device)
{
    const std::string guid = device->GetDeviceGUID();
    if (m_mapObservedDevice.count(guid) != 0) {
        m_pDeviceManager->DestroyAbstractMarbDeviceCopy(device);
        return;
    }
    m_mapObservedDevice[guid] = device;
    device->RegisterMarbDeviceObserver(this);
    m_pElementWatch->Watch(guid);
}

void CEventCardLinkWidget::ForgetHost(const std::string& guid)
{
    const auto found = m_mapObservedDevice.find(guid);
    if (found == m_mapObservedDevice.end())
        return;
    m_pElementWatch->Forget(guid);
    if (found->second) {
        found->second->UnregisterMarbDeviceObserver(this);
        m_pDeviceManager->DestroyAbstractMarbDeviceCopy(found->second);
    }
    m_mapObservedDevice.erase(found);
}

bool CEventCardLinkWidget::HasSources(const corvane::IAbstractMarbDevice& device) const
{
    return !WithoutEmptyKeywords(AbilityOf(device).SourceAbility).empty();
}

QStandardItem* CEventCardLinkWidget::AppendHostItem(const corvane::IAbstractMarbDevice& device)
{
    auto* item = new CorvaGUIToolkit::CStandardItem(QIcon(QString::fromLatin1(kDeviceIcon)),
                                                    CorvaGUIToolkit::ConvertToUnicode(device.GetDeviceName()));
    item->setData(QVariant::fromValue(device.GetDeviceGUID()), HostGuidRole);
    item->setData(kHostKind, ItemKindRole);
    item->setEditable(false);
    m_pTreeModel->appendRow(item);
    return item;
}

QStandardItem* CEventCardLinkWidget::FindHostItem(const std::string& guid) const
{
    for (int row = 0; row < m_pTreeModel->rowCount(); ++row) {
        QStandardItem* item = m_pTreeModel->item(row);
        if (item && item->data(HostGuidRole).value<std::string>() == guid)
            return item;
    }
    return nullptr;
}

QStandardItem* CEventCardLinkWidget::MakeLinkItem(const EventCardLinkStruct& link, const HostNames& names) const
{
    // One icon for every row: a host may list hundreds.
    static const QIcon icon(QString::fromLatin1(kLinkIcon));
    auto* item = new CorvaGUIToolkit::CStandardItem(icon, MakeLinkName(link, names));
    item->setData(QVariant::fromValue(link.hostId), HostGuidRole);
    item->setData(link.id, LinkIdRole);
    item->setData(kLinkKind, ItemKindRole);
    item->setEditable(false);
    return item;
}

QStandardItem* CEventCardLinkWidget::AppendLinkItem(QStandardItem& host, const EventCardLinkStruct& link)
{
    QStandardItem* item = MakeLinkItem(link, ReadHostNames(link.hostId));
    host.appendRow(item);
    return item;
}

void CEventCardLinkWidget::ClearTargets()
{
    m_ui.m_pCardReaderLinkWidget->SetNamesAndInitCfg({}, "", "");
    m_ui.m_pAlarmOutLinkWidget->SetNamesAndInitCfg({}, "", "");
    m_ui.m_pAlarmInLinkWidget->SetNamesAndInitCfg({}, "", "");
    m_ui.m_pDoorLinkWidget->SetNamesAndInitCfg({}, "", "", "", "");
    m_ui.m_pEventSourceCardLink->SetInitLink(EventCardLinkStruct());
    for (CAlarmLinkSwitchButton* button : {m_ui.m_pHostBeetBtn, m_ui.m_pHostBeetCloseBtn, m_ui.m_pPhotoSnapBtn,
                                           m_ui.m_pVideoBtn, m_ui.m_pAudioPlayBtn})
        button->SetInitOnorOff(false);
    m_ui.m_pAudioPlayIdEdit->setEnabled(false);
    m_ui.m_pAudioPlayModeCmb->setEnabled(false);
    m_ui.m_pLinkTagetWidget->setEnabled(false);
    m_ui.m_pEventSourceCardLink->SetModifyable(false);
}

void CEventCardLinkWidget::SetNotLinkState()
{
    ClearTargets();
    m_ui.m_pSaveBtnCardLink->setEnabled(false);
    m_ui.m_pDelBtnCardLink->setEnabled(false);
    m_ui.m_pAudioPlayModeCmb->clear();
}

void CEventCardLinkWidget::SetEditing(bool add, bool save, bool del, bool targets)
{
    m_ui.m_pAddBtnCardLink->setEnabled(add);
    m_ui.m_pSaveBtnCardLink->setEnabled(save);
    m_ui.m_pDelBtnCardLink->setEnabled(del);
    m_ui.m_pLinkTagetWidget->setEnabled(targets);
}

bool CEventCardLinkWidget::Load(unsigned int)
{
    return true;
}

bool CEventCardLinkWidget::Load(const std::string&)
{
    return true;
}

void CEventCardLinkWidget::Update()
{
    if (m_miCurrentIndex.isValid())
        OnDevTreeIndexChanged(m_miCurrentIndex);
    else
        SetConfigable(false);
}

void CEventCardLinkWidget::SetConfigable(bool configable)
{
    m_bConfigable = configable;
    for (QWidget* widget : std::initializer_list<QWidget*>{m_ui.m_pAddBtnCardLink, m_ui.m_pDelBtnCardLink,
                                                           m_ui.m_pSaveBtnCardLink, m_ui.m_pEventSourceCardLink,
                                                           m_ui.m_pLinkTagetWidget})
        widget->setEnabled(configable);
}

void CEventCardLinkWidget::SetPermissionFlag(bool hasRight)
{
    m_bHasRight = hasRight;
    if (!hasRight)
        SetEditing(false, false, false, false);
    OnDevTreeIndexChanged(m_miCurrentIndex);
}

void CEventCardLinkWidget::Restore()
{
    m_bNoPendingAdd = true;
    GetNewLink();
    m_stuLoadedLink = m_stuEditedLink;
    OnDevTreeIndexChanged(m_miCurrentIndex);
}

void CEventCardLinkWidget::OnBtnSave()
{
    if (!Save())
        Restore();
}

void CEventCardLinkWidget::OnSaveBtnClicked()
{
    Save();
}

void CEventCardLinkWidget::OnDevTreeItemClicked(const QModelIndex& miIndex)
{
    if (!miIndex.isValid())
        return;
    m_miCurrentIndex = miIndex;
    OnDevTreeIndexChanged(miIndex);
}

void CEventCardLinkWidget::OnDevTreeIndexChanged(const QModelIndex& miIndex)
{
    if (!m_pHostWidget || !qobject_cast<QWidget*>(m_pHostWidget->parent()))
        return;
    CPublicClientController* controller = EventPageController();
    m_bHasRight = controller &&
                  controller->CheckOtherOperRight(UserPermission::EventConfig, m_pHostWidget, Dataloom::NoPrivilegeNotice);
    SetConfigable(m_bHasRight);
    if (m_bHasRight) {
        if (!m_pHostWidget->parentWidget()->isVisible())
            return;
        if (miIndex.isValid() && IsChanged()) {
            if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), tr("Save new settings?"),
                                                                m_pHostWidget,
                                                                QPixmap(QString::fromLatin1(kInfoPicture))) == 1) {
                m_miCurrentIndex = m_miLastIndex;
                Save();
                if (!m_bSaveDone) {
                    m_ui.m_pDeviceTreeCardLink->SetCurrentIndex(m_miLastIndex);
                    if (m_miLastIndex.isValid() && KindOf(m_miLastIndex) == kHostKind)
                        SetEditing(false, true, false, m_ui.m_pLinkTagetWidget->isEnabled());
                    return;
                }
                m_ui.m_pDeviceTreeCardLink->SetCurrentIndex(miIndex);
            } else {
                m_bNoPendingAdd = true;
            }
        }
    }
    m_bSaveDone = true;
    m_vecSourceAbility.clear();
    m_vecModeAbility.clear();
    m_vecTargetAbility.clear();
    m_miCurrentIndex = miIndex;
    if (!m_miCurrentIndex.isValid()) {
        SetNotLinkState();
        m_stuLoadedLink = EventCardLinkStruct();
        m_ui.m_pAddBtnCardLink->setEnabled(false);
        m_miLastIndex = m_miCurrentIndex;
        return;
    }
    corvane::IAbstractMarbDevice* device = FindHost(HostGuidOf(m_miCurrentIndex));
    if (!device)
        return;
    const corvane::ACSLinkageAbilityStruct ability = AbilityOf(*device);
    m_vecSourceAbility = WithoutEmptyKeywords(ability.SourceAbility);
    m_vecModeAbility = ability.ModeAbility;
    m_vecTargetAbility = ability.TargetAbility;
    m_iAudioIdMin = ability.AudioIdMin;
    m_iAudioIdMax = ability.AudioIdMax;
    if (ability.LadderControl)
        m_ui.m_pDoorLinkWidget->SetLadderHeader();
    else
        m_ui.m_pDoorLinkWidget->SetAlwaysOption(true);
    if (m_vecSourceAbility.empty()) {
        SetEditing(true, false, false, m_ui.m_pLinkTagetWidget->isEnabled());
        return;
    }
    const int kind = KindOf(m_miCurrentIndex);
    const bool loaded = kind == kHostKind   ? LoadHostItem(m_miCurrentIndex)
                        : kind == kLinkKind ? LoadLinkItem(m_miCurrentIndex)
                                            : true;
    if (loaded)
        m_miLastIndex = m_miCurrentIndex;
}

bool CEventCardLinkWidget::LoadHostItem(const QModelIndex& index)
{
    ClearTargets();
    m_ui.m_pAudioPlayIdEdit->clear();
    m_ui.m_pAudioPlayModeCmb->setCurrentIndex(0);
    SetEditing(m_bHasRight, false, false, false);
    m_stuLoadedLink = EventCardLinkStruct();
    m_strCurHostGuid = HostGuidOf(index);
    corvane::IAbstractMarbDevice* device = FindHost(m_strCurHostGuid);
    if (!device || device->GetDeviceCategory() != corvane::Device::AccessControlDevice)
        return true;
    const corvane::ACSLinkageAbilityStruct ability = AbilityOf(*device);
    SetLinkageTargetVisible(ability.TargetAbility);
    m_ui.m_pEventSourceCardLink->SetModeAbility(ability.ModeAbility);
    FillPlayModes(ability.AudioPlayModes);
    // Coming back from one of this host's linkages, or clicking it again, keeps the list read.
    if (index == m_miLastIndex || m_miLastIndex.parent() == index)
        return true;
    ClearSubItem();
    if (!WithoutEmptyKeywords(ability.SourceAbility).empty() &&
        !ReadHostLinks(m_strCurHostGuid, ability.MaxLinkageCount)) {
        // Called off: the host shows no list and takes no linkage over numbers
        // unseen; the next click reads it again. The rows the last index
        // named are gone.
        m_ui.m_pAddBtnCardLink->setEnabled(false);
        m_miLastIndex = QModelIndex();
        return false;
    }
    QStandardItem* host = m_pTreeModel->itemFromIndex(index);
    if (!host)
        return true;
    std::vector<EventCardLinkStruct> links;
    Manager().GetCurHostLinks(links);
    host->removeRows(0, host->rowCount());
    // The host's names once, and the rows in one insertion: a host may hold hundreds.
    const HostNames names = ReadHostNames(m_strCurHostGuid);
    QList<QStandardItem*> rows;
    for (const EventCardLinkStruct& link : links)
        rows << MakeLinkItem(link, names);
    host->appendRows(rows);
    m_ui.m_pDeviceTreeCardLink->ExpandAll(QModelIndex());
    return true;
}

bool CEventCardLinkWidget::ReadHostLinks(const std::string& guid, int capacity)
{
    m_strCurHostGuid = guid;
    m_nCurHostCapacity = capacity;
    m_bStopRead = false;
    // A host answers one link number at a time: calling off stops before the next.
    CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->Run(
        m_pHostWidget, QString::fromLatin1(kLoadingAnimation), tr("Processing..."), [this] { SearchEventCardLink(); },
        [this] { m_bStopRead = true; });
    return !m_bStopRead;
}

void CEventCardLinkWidget::SearchEventCardLink()
{
    Manager().FinkLinkByHostId(m_strCurHostGuid, m_nCurHostCapacity, &m_bStopRead);
}

bool CEventCardLinkWidget::LoadLinkItem(const QModelIndex& index)
{
    std::map<int, QString> deviceEvents, alarmInEvents, doorEvents, cardReaderEvents;
    CAlarmLinkAbilityConvert::GetAbilityMaps(deviceEvents, alarmInEvents, doorEvents, cardReaderEvents,
                                             m_vecSourceAbility);
    m_ui.m_pEventSourceCardLink->SetLinkageAbility(deviceEvents, alarmInEvents, doorEvents, cardReaderEvents);
    const std::string guid = HostGuidOf(index);
    corvane::IAbstractMarbDevice* device = FindHost(guid);
    if (!device)
        return false;
    FillPlayModes(AbilityOf(*device).AudioPlayModes);
    HostElements elements;
    SetDeviceInfo(elements, device);
    const int id = LinkIdOf(index);
    if (id == 0)
        return false;
    EventCardLinkStruct link;
    if (Manager().FinkLinkByLinkId(guid, static_cast<unsigned int>(id), link))
        ShowLink(link, elements);
    SetEditing(false, m_bHasRight, m_bHasRight, m_bHasRight);
    SetLinkageTargetVisible(m_vecTargetAbility);
    return true;
}

void CEventCardLinkWidget::ShowLink(const EventCardLinkStruct& stored, const HostElements& elements)
{
    EventCardLinkStruct link = stored;
    CEventSourceWidget& source = *m_ui.m_pEventSourceCardLink;
    source.SetSubDevName(elements.cardReaders, elements.alarmIns, elements.caseAlarmIns, elements.doors);
    source.SetInitLink(link);
    m_ui.m_pHostBeetBtn->SetInitOnorOff(link.mainDevBuzzer);
    m_ui.m_pHostBeetCloseBtn->SetInitOnorOff(link.mainDevBuzzerClose);
    m_ui.m_pPhotoSnapBtn->SetInitOnorOff(link.capturePic);
    m_ui.m_pVideoBtn->SetInitOnorOff(link.recordVideo);
    link.audioPlayEnable = link.audioPlayId != 0;
    if (link.audioPlayEnable)
        m_ui.m_pAudioPlayIdEdit->setText(QString::number(link.audioPlayId));
    else
        m_ui.m_pAudioPlayIdEdit->clear();
    m_ui.m_pAudioPlayIdEdit->setEnabled(link.audioPlayEnable);
    m_ui.m_pAudioPlayModeCmb->setEnabled(link.audioPlayEnable);
    m_ui.m_pAudioPlayBtn->SetInitOnorOff(link.audioPlayEnable);
    m_ui.m_pAudioPlayModeCmb->setCurrentIndex(
        m_ui.m_pAudioPlayModeCmb->findData(link.audioPlayMode, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    const std::string& host = link.hostId;
    const auto keep = [&](std::string& targets, const std::map<int, std::string>& names, const char* list) {
        targets = KnownTargets(targets, names, host, list);
    };
    keep(link.readerBuzzers, elements.cardReaders, "reader buzzer");
    keep(link.readerBuzzersClose, elements.cardReaders, "reader buzzer");
    keep(link.alarmOuts, elements.alarmOuts, "alarm output");
    keep(link.alarmOutsClose, elements.alarmOuts, "alarm output");
    keep(link.alarmIns, elements.alarmIns, "alarm input");
    keep(link.alarmInsClose, elements.alarmIns, "alarm input");
    for (std::string* doors : {&link.openDoors, &link.closeDoors, &link.normalOpens, &link.normalCloses})
        keep(*doors, elements.doors, "door");
    m_ui.m_pCardReaderLinkWidget->SetNamesAndInitCfg(elements.cardReaders, link.readerBuzzers, link.readerBuzzersClose);
    m_ui.m_pAlarmOutLinkWidget->SetNamesAndInitCfg(elements.alarmOuts, link.alarmOuts, link.alarmOutsClose);
    m_ui.m_pAlarmInLinkWidget->SetNamesAndInitCfg(elements.alarmIns, link.alarmIns, link.alarmInsClose);
    m_ui.m_pDoorLinkWidget->SetNamesAndInitCfg(elements.doors, link.openDoors, link.closeDoors, link.normalOpens,
                                               link.normalCloses);
    source.SetModifyable(m_bHasRight);
    m_stuLoadedLink = link;
}

void CEventCardLinkWidget::SetDeviceInfo(HostElements& elements, const corvane::IAbstractMarbDevice* device) const
{
    elements = HostElements();
    if (!device)
        return;
    elements.alarmIns = NamesByPosition(*device, HostElementKind::AlarmInput);
    elements.caseAlarmIns = NamesByPosition(*device, HostElementKind::CaseAlarmInput);
    elements.doors = NamesByPosition(*device, HostElementKind::Door);
    elements.cardReaders = NamesByPosition(*device, HostElementKind::CardReader);
    const int outputs = ReadHostAlarmOutputCount(*device);
    for (int n = 1; n <= outputs; ++n)
        elements.alarmOuts[n] = CorvaGUIToolkit::ConvertFromUnicode(tr("Alarm Output") + QStringLiteral(" ") +
                                                                    QString::number(n));
}

void CEventCardLinkWidget::SetLinkageTargetVisible(const std::vector<std::string>& keywords)
{
    QTabWidget& tabs = *m_ui.m_pTabWidgetTarget;
    const auto enable = [&](QWidget* tab, std::initializer_list<const char*> wanted) {
        const bool on = ContainsAny(keywords, wanted);
        tabs.setTabEnabled(tabs.indexOf(tab), on);
        return on;
    };
    if (enable(m_ui.m_pTabWidgetBuzzer, {"deviceBuzzer", "mainDevStopBuzzer", "readerBuzzer", "readerStopBuzzer"})) {
        m_ui.m_pHostBeetBtn->setVisible(Contains(keywords, "deviceBuzzer"));
        m_ui.m_pHostBeetCloseBtn->setVisible(Contains(keywords, "mainDevStopBuzzer"));
        m_ui.m_pCardReaderLinkWidget->setColumnHidden(1, !Contains(keywords, "readerBuzzer"));
        m_ui.m_pCardReaderLinkWidget->setColumnHidden(2, !Contains(keywords, "readerStopBuzzer"));
    }
    if (enable(m_ui.m_pTabWidgetVideo, {"capture", "recordVideo"})) {
        m_ui.captureWidget->setVisible(Contains(keywords, "capture"));
        m_ui.videoWidget->setVisible(Contains(keywords, "recordVideo"));
    }
    if (enable(m_ui.m_pTabWidgetAlarmOut, {"alarmOut", "alarmOutClose"})) {
        m_ui.m_pAlarmOutLinkWidget->setColumnHidden(1, !Contains(keywords, "alarmOut"));
        m_ui.m_pAlarmOutLinkWidget->setColumnHidden(2, !Contains(keywords, "alarmOutClose"));
    }
    if (enable(m_ui.m_pTabWidgetAlarmIn, {"alarmInSetup", "alarmInClose"})) {
        m_ui.m_pAlarmInLinkWidget->setColumnHidden(1, !Contains(keywords, "alarmInSetup"));
        m_ui.m_pAlarmInLinkWidget->setColumnHidden(2, !Contains(keywords, "alarmInClose"));
    }
    if (enable(m_ui.m_pTabWidgetDoor, {"door"}))
        m_ui.doorWidget->setVisible(true);
    if (enable(m_ui.m_pTabWidgetAudio, {"audioPlay"})) {
        m_ui.audioWidget->setVisible(true);
        m_ui.audioCfgWidget->setVisible(true);
    }
}

QString CEventCardLinkWidget::GetAudioPlayModeDesc(const std::string& mode)
{
    if (mode == "Close")
        return tr("Close");
    if (mode == "SinglePlay")
        return tr("Single Play");
    if (mode == "CyclePlay")
        return tr("Cycle Play");
    return tr("Unknown");
}

int CEventCardLinkWidget::GetAudioPlayModeValue(const std::string& mode)
{
    if (mode == "SinglePlay")
        return 1;
    if (mode == "CyclePlay")
        return 2;
    return 0;
}

void CEventCardLinkWidget::FillPlayModes(const std::string& modes)
{
    CorvaGUIToolkit::CComboBox& combo = *m_ui.m_pAudioPlayModeCmb;
    combo.clear();
    for (const std::string& mode : Foundry::StringUtil::SplitString(modes, ",")) {
        if (mode.empty())
            continue;
        combo.AddItem(GetAudioPlayModeDesc(mode), GetAudioPlayModeDesc(mode), QVariant(GetAudioPlayModeValue(mode)));
    }
}

CEventCardLinkWidget::HostNames CEventCardLinkWidget::ReadHostNames(const std::string& guid)
{
    HostNames names;
    corvane::IAbstractMarbDevice* host = FindHost(guid);
    names.found = host != nullptr;
    if (!host)
        return names;
    names.zones = ReadHostElements(*host, HostElementKind::Zone);
    names.caseAlarmIns = ReadHostElements(*host, HostElementKind::CaseAlarmInput);
    names.doors = ReadHostElements(*host, HostElementKind::Door);
    names.cardReaders = ReadHostElements(*host, HostElementKind::CardReader);
    return names;
}

QString CEventCardLinkWidget::MakeLinkName(const EventCardLinkStruct& link) const
{
    return MakeLinkName(link, ReadHostNames(link.hostId));
}

QString CEventCardLinkWidget::MakeLinkName(const EventCardLinkStruct& link, const HostNames& host) const
{
    const auto named = [](const std::vector<HostElement>& elements, int number) -> QString {
        for (const HostElement& element : elements)
            if (element.number == number)
                return QStringLiteral("_") + CorvaGUIToolkit::ConvertToUnicode(element.name);
        return QStringLiteral("_");
    };
    switch (link.model) {
        case 2:
            return tr("Mac Linkage") + QStringLiteral("_") + QString::fromStdString(link.mac);
        case 1:
            return tr("Card Linkage") + QStringLiteral("_") + QString::fromStdString(link.cardNo) +
                   (host.found ? named(host.cardReaders, link.eventSourceID) : QString());
        case 0:
            break;
        default:
            return QString();
    }
    const QString name =
        tr("Event Linkage") + QStringLiteral("_") +
        Foundry::CSingleton<CACSAlarmDataConvert>::Instance()->GetAlarmName(link.mainEventType, link.subType);
    if (!host.found)
        return name;
    if (link.mainEventType == 1 && link.subType >= 0 && link.subType <= 3) {
        const int position = link.eventSourceID - 1;
        if (position >= 0 && position < static_cast<int>(host.zones.size()))
            return name + QStringLiteral("_") + CorvaGUIToolkit::ConvertToUnicode(host.zones[position].name);
        return name + QStringLiteral("_");
    }
    if (link.mainEventType == 1 && (link.subType == 4 || link.subType == 5))
        return name + named(host.caseAlarmIns, link.eventSourceID);
    if (link.mainEventType == 2)
        return name + named(host.doors, link.eventSourceID);
    if (link.mainEventType == 3)
        return name + named(host.cardReaders, link.eventSourceID);
    return name;
}

void CEventCardLinkWidget::ClearSubItem()
{
    if (!m_miLastIndex.isValid())
        return;
    QStandardItem* item = m_pTreeModel->itemFromIndex(m_miLastIndex);
    QStandardItem* parent = item ? item->parent() : nullptr;
    if (item && item->rowCount() > 0)
        item->removeRows(0, item->rowCount());
    else if (parent && parent->rowCount() > 0)
        parent->removeRows(0, parent->rowCount());
}

void CEventCardLinkWidget::OnSwitchBtnClicked()
{
    auto* button = qobject_cast<CAlarmLinkSwitchButton*>(sender());
    if (!button)
        return;
    const bool on = button->GetOnorOff();
    if (button == m_ui.m_pHostBeetBtn && on)
        m_ui.m_pHostBeetCloseBtn->SetInitOnorOff(false);
    else if (button == m_ui.m_pHostBeetCloseBtn && on)
        m_ui.m_pHostBeetBtn->SetInitOnorOff(false);
    else if (button == m_ui.m_pAudioPlayBtn) {
        m_ui.m_pAudioPlayIdEdit->setEnabled(on);
        m_ui.m_pAudioPlayModeCmb->setEnabled(on);
        if (!on) {
            m_ui.m_pAudioPlayIdEdit->clear();
            m_ui.m_pAudioPlayModeCmb->setCurrentIndex(0);
        }
    }
}

void CEventCardLinkWidget::OnSubAbilityCount(int nCount)
{
    m_ui.m_pSaveBtnCardLink->setEnabled(nCount > 0 && m_bHasRight);
}

void CEventCardLinkWidget::OnLinkageModeClicked()
{
    if (m_bHasRight)
        m_ui.m_pDoorLinkWidget->setEnabled(true);
    update();
}

void CEventCardLinkWidget::OnAddBtnClicked()
{
    if (!m_bHasRight) {
        SetEditing(false, false, false, false);
        return;
    }
    if (!m_miCurrentIndex.isValid() || KindOf(m_miCurrentIndex) == kLinkKind)
        return;
    corvane::IAbstractMarbDevice* device = FindHost(HostGuidOf(m_miCurrentIndex));
    if (!device)
        return;
    m_ui.m_pAudioPlayIdEdit->setValidator(new QIntValidator(m_iAudioIdMin, m_iAudioIdMax, m_ui.m_pAudioPlayIdEdit));
    m_ui.m_pAudioPlayIdEdit->setToolTip(
        QObject::tr("range %1 to %2").arg(QString::number(m_iAudioIdMin), QString::number(m_iAudioIdMax)));
    const int capacity = AbilityOf(*device).MaxLinkageCount;
    if (Manager().GetMinUsableNo(capacity) == 0 || Manager().GetLinkCount() >= capacity) {
        Notice(tr("Up to %1 linkages can be added.").arg(capacity));
        return;
    }
    std::map<int, QString> deviceEvents, alarmInEvents, doorEvents, cardReaderEvents;
    CAlarmLinkAbilityConvert::GetAbilityMaps(deviceEvents, alarmInEvents, doorEvents, cardReaderEvents,
                                             m_vecSourceAbility);
    CEventSourceWidget& source = *m_ui.m_pEventSourceCardLink;
    source.SetLinkageAbility(deviceEvents, alarmInEvents, doorEvents, cardReaderEvents);
    HostElements elements;
    SetDeviceInfo(elements, device);
    SetEditing(false, true, false, true);
    source.SetModifyable(true);
    source.SetSubDevName(elements.cardReaders, elements.alarmIns, elements.caseAlarmIns, elements.doors);
    m_ui.m_pCardReaderLinkWidget->SetNamesAndInitCfg(elements.cardReaders, "", "");
    m_ui.m_pAlarmOutLinkWidget->SetNamesAndInitCfg(elements.alarmOuts, "", "");
    m_ui.m_pAlarmInLinkWidget->SetNamesAndInitCfg(elements.alarmIns, "", "");
    m_ui.m_pDoorLinkWidget->SetNamesAndInitCfg(elements.doors, "", "", "", "");
    m_bNoPendingAdd = false;
}

// The target part as the widgets show it; the door check's answer.
bool CEventCardLinkWidget::ReadTargetFields(EventCardLinkStruct& link) const
{
    link.mainDevBuzzer = m_ui.m_pHostBeetBtn->GetOnorOff();
    link.mainDevBuzzerClose = m_ui.m_pHostBeetCloseBtn->GetOnorOff();
    link.capturePic = m_ui.m_pPhotoSnapBtn->GetOnorOff();
    link.recordVideo = m_ui.m_pVideoBtn->GetOnorOff();
    link.audioPlayEnable = m_ui.m_pAudioPlayBtn->GetOnorOff();
    link.audioPlayId = m_ui.m_pAudioPlayIdEdit->text().trimmed().toInt();
    link.audioPlayMode = m_ui.m_pAudioPlayModeCmb->currentData(Qt::UserRole).toInt();
    link.readerBuzzers = m_ui.m_pCardReaderLinkWidget->GetFirstCfg();
    link.readerBuzzersClose = m_ui.m_pCardReaderLinkWidget->GetSecondCfg();
    link.alarmOuts = m_ui.m_pAlarmOutLinkWidget->GetFirstCfg();
    link.alarmOutsClose = m_ui.m_pAlarmOutLinkWidget->GetSecondCfg();
    link.alarmIns = m_ui.m_pAlarmInLinkWidget->GetFirstCfg();
    link.alarmInsClose = m_ui.m_pAlarmInLinkWidget->GetSecondCfg();
    return m_ui.m_pDoorLinkWidget->GetCfg(link.openDoors, link.closeDoors, link.normalOpens, link.normalCloses);
}

void CEventCardLinkWidget::GetNewLink()
{
    ReadTargetFields(m_stuEditedLink);
}

bool CEventCardLinkWidget::IsChanged()
{
    if (!m_bNoPendingAdd)
        return true;
    GetNewLink();
    const auto targets = [](const EventCardLinkStruct& l) {
        return std::make_tuple(l.mainDevBuzzer, l.mainDevBuzzerClose, l.capturePic, l.recordVideo, l.readerBuzzers,
                               l.readerBuzzersClose, l.alarmOuts, l.alarmOutsClose, l.alarmIns, l.alarmInsClose,
                               l.openDoors, l.closeDoors, l.normalOpens, l.normalCloses, l.audioPlayEnable,
                               l.audioPlayId, l.audioPlayMode);
    };
    return targets(m_stuLoadedLink) != targets(m_stuEditedLink);
}

void CEventCardLinkWidget::Notice(const QString& text, QWidget* parent) const
{
    CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(text, parent ? parent : m_pHostWidget, false,
                                                                         false, false);
}

QString CEventCardLinkWidget::LastErrorText() const
{
    const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
    CPublicClientController* controller = EventPageController();
    return controller ? controller->GetErrorInfoByCode(error.source, error.code) : QString();
}

bool CEventCardLinkWidget::ReadTargets(EventCardLinkStruct& link)
{
    const bool doorsValid = ReadTargetFields(link);
    if (link.audioPlayEnable) {
        if (m_ui.m_pAudioPlayIdEdit->text().trimmed().isEmpty()) {
            Notice(tr("Audio ID cannot be empty."));
            return false;
        }
        if (link.audioPlayId < m_iAudioIdMin || link.audioPlayId > m_iAudioIdMax) {
            Notice(QObject::tr("range %1 to %2").arg(QString::number(m_iAudioIdMin), QString::number(m_iAudioIdMax)));
            return false;
        }
    } else {
        link.audioPlayId = 0;
    }
    if (!doorsValid) {
        Notice(tr("Door switch can not be associated with together"));
        return false;
    }
    return CheckDoorSource(link);
}

bool CEventCardLinkWidget::CheckDoorSource(const EventCardLinkStruct& link)
{
    if (link.mainEventType != kDoorEvent || link.eventSourceID <= 0)
        return true;
    const std::string door = std::to_string(link.eventSourceID);
    if (IsSecurityDoorEvent(link.subType)) {
        if (ListHolds(link.openDoors, door) || ListHolds(link.normalOpens, door)) {
            Notice(tr("For security reasons, the event does not allow the open or normal operation of the linkage "
                      "gate."),
                   this);
            return false;
        }
        return true;
    }
    for (const std::string* list : {&link.openDoors, &link.closeDoors, &link.normalOpens, &link.normalCloses}) {
        if (ListHolds(*list, door)) {
            Notice(tr("Event Door Source And Link Target cann't not be same"), this);
            return false;
        }
    }
    return true;
}

bool CEventCardLinkWidget::Save()
{
    if (!m_bHasRight) {
        SetEditing(false, false, false, false);
        return false;
    }
    m_bSaveDone = false;
    if (!m_miCurrentIndex.isValid())
        return false;
    EventCardLinkStruct link;
    if (!m_ui.m_pEventSourceCardLink->GetEventSourceInfo(link) || !ReadTargets(link))
        return false;
    switch (KindOf(m_miCurrentIndex)) {
        case kLinkKind:
            return SaveEditedLink(link, m_miCurrentIndex);
        case kHostKind: {
            const std::string host = HostGuidOf(m_miCurrentIndex);
            if (host.empty())
                return false;
            if (!m_bNoPendingAdd && IsLinkageEmpty(link)) {
                Notice(tr("Linkage cannot be empty."));
                return false;
            }
            return SaveNewLink(link, host);
        }
        default:
            return true;
    }
}

bool CEventCardLinkWidget::SaveEditedLink(EventCardLinkStruct& link, const QModelIndex& item)
{
    link.hostId = HostGuidOf(item.parent());
    link.id = LinkIdOf(item);
    if (link.hostId.empty())
        return false;
    if (IsLinkageEmpty(link)) {
        Notice(tr("Linkage cannot be empty."));
        return false;
    }
    if (!Manager().ModifyLink(link)) {
        Notice(tr("Saving configuration failed.") + LastErrorText());
        return false;
    }
    Saved(link, *m_pTreeModel->itemFromIndex(item), false);
    return true;
}

bool CEventCardLinkWidget::SaveNewLink(EventCardLinkStruct& link, const std::string& host)
{
    link.hostId = host;
    QStandardItem* hostItem = m_pTreeModel->itemFromIndex(m_miCurrentIndex);
    int existing = 0;
    if (!Manager().CheckUnique(existing, link)) {
        if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"),
                                                            tr("Overwrite the current configuration?"), m_pHostWidget,
                                                            QPixmap(QString::fromLatin1(kInfoPicture))) != 1)
            return false;
        for (int row = 0; hostItem && row < hostItem->rowCount(); ++row) {
            QStandardItem* child = hostItem->child(row);
            if (child->data(LinkIdRole).toInt() != existing)
                continue;
            if (!Manager().ModifyLink(link)) {
                Notice(tr("Saving configuration failed.") + LastErrorText());
                return false;
            }
            Saved(link, *child, true);
            return true;
        }
    }
    corvane::IAbstractMarbDevice* device = FindHost(host);
    if (!device)
        return false;
    const int capacity = AbilityOf(*device).MaxLinkageCount;
    link.id = Manager().GetMinUsableNo(capacity);
    if (link.id == 0) {
        Notice(tr("Up to %1 linkages can be added.").arg(capacity));
        return false;
    }
    if (IsLinkageEmpty(link)) {
        Notice(tr("Linkage cannot be empty."));
        return false;
    }
    if (!Manager().AddLink(link)) {
        Notice(tr("Saving configuration failed.") + LastErrorText());
        return false;
    }
    if (!hostItem)
        return false;
    Saved(link, *AppendLinkItem(*hostItem, link), true);
    return true;
}

void CEventCardLinkWidget::Saved(const EventCardLinkStruct& link, QStandardItem& item, bool select)
{
    item.setText(MakeLinkName(link));
    Notice(tr("Event /card linkage configuration saved.") + QStringLiteral("\n"));
    m_stuLoadedLink = link;
    m_bSaveDone = true;
    m_bNoPendingAdd = true;
    if (!select)
        return;
    m_ui.m_pEventSourceCardLink->SetEventRadioEnabled(false);
    SelectAndLoad(item.index());
}

void CEventCardLinkWidget::SelectAndLoad(const QModelIndex& index)
{
    m_miCurrentIndex = index;
    m_ui.m_pDeviceTreeCardLink->SetCurrentIndex(index);
    OnDevTreeIndexChanged(index);
}

void CEventCardLinkWidget::OnDelBtnClicked()
{
    if (!m_bHasRight) {
        SetEditing(false, false, false, false);
        return;
    }
    if (!m_miCurrentIndex.isValid())
        return;
    if (KindOf(m_miCurrentIndex) == kHostKind) {
        m_ui.m_pDelBtnCardLink->setEnabled(false);
        return;
    }
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"),
                                                        tr("The selected event card linkage will be deleted"),
                                                        m_pHostWidget, QPixmap(QString::fromLatin1(kInfoPicture))) != 1)
        return;
    const int id = LinkIdOf(m_miCurrentIndex);
    const std::string guid = HostGuidOf(m_miCurrentIndex);
    QStandardItem* host = FindHostItem(guid);
    int row = -1;
    for (int r = 0; host && r < host->rowCount() && row < 0; ++r)
        if (host->child(r)->data(LinkIdRole).toInt() == id)
            row = r;
    if (row < 0)
        return;
    if (Manager().DeleteLinkByLinkId(guid, static_cast<unsigned int>(id))) {
        GetNewLink();
        m_stuLoadedLink = m_stuEditedLink;
        host->removeRow(row);
        Notice(tr("Event or card linkage deleted.") + QStringLiteral("\n"));
    } else {
        Notice(tr("Deleting event or card linkage failed.") + LastErrorText());
    }
    if (host->rowCount() == 0)
        SelectAndLoad(host->index());
    else
        SelectAndLoad(host->child(std::min(row, host->rowCount() - 1))->index());
}

void CEventCardLinkWidget::UpdateAbstractMarbDeviceManagerState(
    const corvane::IAbstractMarbDeviceManagerObserver::Param& param)
{
    emit SignalMarbDeviceManagerEvent(Dataloom::CMarbDeviceManagerEvent(param.kind, param.deviceGUID, std::string()));
}

void CEventCardLinkWidget::UpdateAbstractMarbDeviceState(const corvane::IAbstractMarbDeviceObserver::Param& param)
{
    emit SignalMarbDeviceEvent(Dataloom::CMarbDeviceEvent(param));
}

void CEventCardLinkWidget::OnUpdateMarbDeviceMgrState(Dataloom::CMarbDeviceManagerEvent eventManager)
{
    const std::string& guid = eventManager.m_strDeviceGUID;
    if (guid.empty())
        return;
    if (eventManager.m_nKind == 1) {
        if (corvane::IAbstractMarbDevice* device = m_pDeviceManager->CreateAbstractMarbDeviceCopy(guid))
            ObserveHost(device);
        return;
    }
    if (eventManager.m_nKind != 2 || m_mapObservedDevice.count(guid) == 0)
        return;
    ForgetHost(guid);
    if (QStandardItem* host = FindHostItem(guid)) {
        m_bNoPendingAdd = true;
        ClearSubItem();
        m_pTreeModel->removeRow(host->row());
    }
    m_miCurrentIndex = QModelIndex();
    m_ui.m_pDeviceTreeCardLink->SetCurrentIndex(QModelIndex());
    OnDevTreeIndexChanged(QModelIndex());
}

void CEventCardLinkWidget::OnUpdateMarbDeviceState(Dataloom::CMarbDeviceEvent eventDevice)
{
    const std::string& guid = eventDevice.m_strDeviceGUID;
    if (guid.empty())
        return;
    corvane::IAbstractMarbDevice* device = FindHost(guid);
    if (device && device->GetDeviceCategory() != corvane::Device::AccessControlDevice) {
        if (eventDevice.m_nKind == 1)
            ForgetHost(guid);
        return;
    }
    if (eventDevice.m_nKind == 1) {
        // Taken in with its elements: those are the ones to watch now.
        if (m_mapObservedDevice.count(guid) != 0)
            m_pElementWatch->Watch(guid);
        if (!FindHostItem(guid) && device && HasSources(*device))
            AppendHostItem(*device);
    } else if (eventDevice.m_nKind == 8) {
        if (QStandardItem* host = FindHostItem(guid))
            host->setText(CorvaGUIToolkit::ConvertToUnicode(eventDevice.m_strDeviceName));
    }
}

void CEventCardLinkWidget::OnDevDataChanged(const std::string& strId, int enumItemRole)
{
    if (strId.empty())
        return;
    if (enumItemRole == 715) {
        corvane::IAbstractMarbDevice* device = FindHost(strId);
        QStandardItem* host = FindHostItem(strId);
        if (device && host)
            host->setText(CorvaGUIToolkit::ConvertToUnicode(device->GetDeviceName()));
        else if (!device)
            FOUNDRY_LOG_WARN(kCardLinkLogger, "[%s:] Find device faild", __PRETTY_FUNCTION__);
        return;
    }
    const corvane::CInterfaceSet& interfaces = *Foundry::CSingleton<corvane::CInterfaceSet>::Instance();
    std::string device;
    bool found = false;
    const char* what = nullptr;
    switch (enumItemRole) {
        case 727: {
            corvane::AbstractAlarmInputStruct input;
            found = interfaces.GetAlarmInputStructByGUID(input, strId);
            device = input.DeviceGUID;
            what = "alarmInput";
            break;
        }
        case 853: {
            corvane::AbstractACSCardReaderStruct reader;
            found = interfaces.GetCardReaderStructByGUID(reader, strId);
            device = reader.DeviceGUID;
            what = "cardreader";
            break;
        }
        case 855: {
            corvane::AbstractACSDoorStruct door;
            found = interfaces.GetDoorStructByGUID(door, strId);
            device = door.DeviceGUID;
            what = "Door";
            break;
        }
        default:
            return;
    }
    if (found && FindHost(device))
        RefreshItem(device);
    else
        FOUNDRY_LOG_WARN(kCardLinkLogger, "[%s:] Find device and %s faild", __PRETTY_FUNCTION__, what);
}

void CEventCardLinkWidget::RefreshItem(const std::string& guid)
{
    for (int row = 0; row < m_pTreeModel->rowCount(); ++row) {
        QStandardItem* host = m_pTreeModel->item(row);
        if (host->data(HostGuidRole).value<std::string>() != guid)
            continue;
        const HostNames names = ReadHostNames(guid);
        for (int r = 0; r < host->rowCount(); ++r) {
            QStandardItem* item = host->child(r);
            EventCardLinkStruct link;
            if (Manager().FinkLinkByLinkId(item->data(HostGuidRole).value<std::string>(),
                                           static_cast<unsigned int>(item->data(LinkIdRole).toInt()), link))
                item->setText(MakeLinkName(link, names));
        }
    }
    if (HostGuidOf(m_miCurrentIndex) == guid) {
        const QModelIndex current = m_miCurrentIndex;
        m_miCurrentIndex = QModelIndex();
        SelectAndLoad(current);
    }
}

}  // namespace ACC
