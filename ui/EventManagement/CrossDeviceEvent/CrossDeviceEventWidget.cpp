#include "ui/EventManagement/CrossDeviceEvent/CrossDeviceEventWidget.h"

#include <algorithm>

#include <QHeaderView>
#include <QPixmap>

#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/StandardItemModel.h"
#include "CorvaGUIToolkit/StdStringMetaType.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/TreeView.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/PublicClientController.h"
#include "Dataloom/UserPermission.h"
#include "libFoundry/GuidUtil.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/StringUtil.h"
#include "logical/ACCEventManage/ACSAlarmDataConvert.h"
#include "logical/ACCEventManage/CrossDeviceLinkCfgManager.h"
#include "logical/ACCEventManage/EventCardLink/HostAbility.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "ui/EventManagement/ACCTreeViewWidget.h"
#include "ui/EventManagement/AlarmOutLinkCfgWidget.h"
#include "ui/EventManagement/CrossDeviceEvent/CrossDeviceHosts.h"
#include "ui/EventManagement/DoorLinkCfgWidget.h"
#include "ui/EventManagement/EventSourceWidget.h"
#include "ui/EventManagement/MarbDeviceCopies.h"
#include "ui_EventManagement.h"

// Outside any namespace, as Qt's resource initialisation requires.
static void InitCrossDeviceImages()
{
    Q_INIT_RESOURCE(CrossDeviceEvent);
}

namespace ACC {

namespace {

using CORVANE::CrossDeviceLinkCfgSourceStruct;
using CORVANE::CrossDeviceLinkCfgStruct;
using CORVANE::CrossDeviceLinkCfgTargetStruct;

// Without the access-control pictures the question shows the standard one.
const char kInfoIcon[] = ":/AccessControl/Icon/Images/AccessControl/Icon/Info.png";
const char kHostIcon[] = ":/Corvane/Tree/Images/Public/Control/Tree/AcsDevice.png";
const char kLinkIcon[] = ":/Corvane/Icon/Images/Public/Icon/Alarm.png";
// Notice kinds of the manager and of a device that the page follows.
constexpr int kDeviceAdded = 1;
constexpr int kDeviceDeleted = 2;
constexpr int kDeviceTakenIn = 1;
constexpr int kDeviceRenamed = 8;

CORVANE::CCrossDeviceLinkCfgManager& Store()
{
    return *Foundry::CSingleton<CORVANE::CCrossDeviceLinkCfgManager>::Instance();
}

// Null before the client's start has made it and after its end.
CPublicClientController* Controller()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

std::vector<int> Split(const std::string& text)
{
    return Foundry::StringUtil::SplitString<int>(text, ',');
}

std::string Join(const std::vector<int>& values)
{
    std::string text;
    Foundry::StringUtil::JoinString(text, values, ',');
    return text;
}

}  // namespace

bool CCrossDeviceEventWidget::LinkLists::operator==(const LinkLists& other) const
{
    return alarmOut == other.alarmOut && doorOpen == other.doorOpen && doorClose == other.doorClose &&
           doorOpenAlways == other.doorOpenAlways && doorCloseAlways == other.doorCloseAlways;
}

CCrossDeviceEventWidget::CCrossDeviceEventWidget(Ui::CEventManagement& form, QWidget* parent)
    : CHostObservingEventConfig(form, parent), m_pLinkModel(new CorvaGUIToolkit::CStandardItemModel(this)),
      m_pHostModel(new CorvaGUIToolkit::CStandardItemModel(this)),
      m_pDeviceManager(Foundry::CSingleton<corvane::CInterfaceSet>::Instance()->GetIAbstractMarbDeviceManager())
{
    InitCrossDeviceImages();
    if (!m_pDeviceManager)
        return;
    m_ui.m_pEventSourceWidget->SetClientLinkOn(true);
    m_ui.m_pLinkDoorWidget->SetAlwaysOption(true);
    std::vector<corvane::AbstractMarbDeviceStruct> devices;
    m_pDeviceManager->GetAllAbstractDeviceStructs(devices);
    m_ui.m_pAddBtn->setEnabled(!devices.empty());

    connect(m_ui.m_pAddBtn, &QAbstractButton::clicked, this, &CCrossDeviceEventWidget::OnAddBtnClicked);
    connect(m_ui.m_pDelBtn, &QAbstractButton::clicked, this, &CCrossDeviceEventWidget::OnDelBtnClicked);
    connect(m_ui.m_pSaveBtn, &QAbstractButton::clicked, this, &CCrossDeviceEventWidget::OnBtnSave);
    ConnectLinkList();
    connect(m_ui.m_pLinkHostListComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCrossDeviceEventWidget::OnTargetHostIndexChanged);
    connect(m_ui.m_pEventSourceWidget, &CEventSourceWidget::EventLinkageClicked, this,
            &CCrossDeviceEventWidget::OnEventLinkageClicked);
    connect(m_ui.m_pEventSourceWidget, &CEventSourceWidget::CardLinkageClicked, this,
            &CCrossDeviceEventWidget::OnCardLinkageClicked);
    Init();
    // The observers call from the plug-in's threads: the automatic connection
    // queues their notices to this page's thread.
    connect(this, &CCrossDeviceEventWidget::SignalMarbDeviceEvent, this,
            &CCrossDeviceEventWidget::OnUpdateMarbDeviceState);
    connect(this, &CCrossDeviceEventWidget::SignalMarbDeviceManagerEvent, this,
            &CCrossDeviceEventWidget::OnUpdateMarbDeviceMgrState);
    m_pDeviceManager->RegisterManagerObserver(this);
}

CCrossDeviceEventWidget::~CCrossDeviceEventWidget()
{
    if (!m_pDeviceManager)
        return;
    m_pDeviceManager->UnregisterManagerObserver(this);
    for (const auto& entry : m_mapDevice) {
        entry.second->UnregisterMarbDeviceObserver(this);
        m_pDeviceManager->DestroyAbstractMarbDeviceCopy(entry.second);
    }
    m_mapDevice.clear();
}

bool CCrossDeviceEventWidget::IsChanged()
{
    OnEventListIndexChanged(m_miCurrentIndex);
    return false;
}

bool CCrossDeviceEventWidget::Save()
{
    return true;
}

void CCrossDeviceEventWidget::Update()
{
    SetConfigable(HasPermission());
}

void CCrossDeviceEventWidget::SetConfigable(bool configable)
{
    m_bConfigable = configable;
    m_ui.widget_8->setEnabled(configable);
}

bool CCrossDeviceEventWidget::SaveDVRRemoteParameters(const ParameterStruct&)
{
    return true;
}

int CCrossDeviceEventWidget::Covert2MainType(AlarmTypeEnumsStruct::Major major)
{
    return major < 4 ? static_cast<int>(major) : 0;
}

void CCrossDeviceEventWidget::Init()
{
    m_bInit = true;
    m_ui.m_pLabelHostList->setText(tr("Host List") + tr(":"));
    m_ui.m_pLabelAlarmOutput->setText(tr("Alarm Output") + tr(":"));
    m_ui.m_pLabelDoor->setText(tr("Door") + tr(":"));
    SetSourceHostModel();
    m_ui.m_pEventSourceWidget->SetHostListModel(m_pHostModel);
    m_ui.m_pLinkHostListComboBox->setModel(m_pHostModel);
    m_ui.m_pDelBtn->setEnabled(false);
    m_ui.m_pSaveBtn->setEnabled(false);
    m_ui.m_pDevTreeWidget->SetTitle(tr("ACS Cross Device Linkage Settings"));
    m_ui.m_pDevTreeWidget->SetModel(m_pLinkModel);
    // A rule's name runs long: the list scrolls sideways rather than cut it.
    QHeaderView* header = m_ui.m_pDevTreeWidget->GetCurrentTreeView()->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    OnResetLinkModel();
    m_bInit = false;
}

void CCrossDeviceEventWidget::SetSourceHostModel()
{
    m_pHostModel->clear();
    for (corvane::IAbstractMarbDevice* device : AllDeviceCopies(*m_pDeviceManager)) {
        corvane::IAbstractMarbDevice* kept = ObserveDevice(device);
        if (HasLinkageSources(*kept))
            AppendHostRow(*kept);
    }
}

corvane::IAbstractMarbDevice* CCrossDeviceEventWidget::ObserveDevice(corvane::IAbstractMarbDevice* device)
{
    const auto inserted = m_mapDevice.emplace(device->GetDeviceGUID(), device);
    if (!inserted.second) {
        m_pDeviceManager->DestroyAbstractMarbDeviceCopy(device);
        return inserted.first->second;
    }
    device->RegisterMarbDeviceObserver(this);
    return device;
}

void CCrossDeviceEventWidget::DropDevice(const std::string& guid)
{
    const auto found = m_mapDevice.find(guid);
    if (found == m_mapDevice.end())
        return;
    found->second->UnregisterMarbDeviceObserver(this);
    m_pDeviceManager->DestroyAbstractMarbDeviceCopy(found->second);
    m_mapDevice.erase(found);
}

void CCrossDeviceEventWidget::AppendHostRow(corvane::IAbstractMarbDevice& device)
{
    auto* item = new CorvaGUIToolkit::CStandardItem(QIcon(kHostIcon),
                                                    CorvaGUIToolkit::ConvertToUnicode(device.GetDeviceName()));
    item->setData(QString::fromStdString(device.GetDeviceGUID()), kHostGuidRole);
    m_pHostModel->appendRow(item);
}

void CCrossDeviceEventWidget::AppendLinkRow(const CrossDeviceLinkCfgStruct& link)
{
    auto* item = new CorvaGUIToolkit::CStandardItem(QIcon(kLinkIcon), MakeLinkName(link));
    item->setData(QVariant::fromValue(link.Id), kLinkIdRole);
    m_pLinkModel->appendRow(item);
}

int CCrossDeviceEventWidget::FindLinkRow(const std::string& linkId) const
{
    for (int row = 0; row < m_pLinkModel->rowCount(); ++row) {
        if (LinkIdOf(m_pLinkModel->index(row, 0)) == linkId)
            return row;
    }
    return -1;
}

int CCrossDeviceEventWidget::FindHostRow(const std::string& hostId) const
{
    for (int row = 0; row < m_pHostModel->rowCount(); ++row) {
        if (HostIdOfRow(row) == hostId)
            return row;
    }
    return -1;
}

std::string CCrossDeviceEventWidget::HostIdOfRow(int row) const
{
    return m_pHostModel->index(row, 0).data(kHostGuidRole).toString().toStdString();
}

std::string CCrossDeviceEventWidget::LinkIdOf(const QModelIndex& index)
{
    return index.data(kLinkIdRole).value<std::string>();
}

void CCrossDeviceEventWidget::OnResetLinkModel()
{
    m_pLinkModel->clear();
    std::vector<CrossDeviceLinkCfgStruct> links;
    Store().GetAllLink(links);
    for (const CrossDeviceLinkCfgStruct& link : links)
        AppendLinkRow(link);
    if (m_pLinkModel->rowCount() > 0) {
        const QModelIndex first = m_pLinkModel->index(0, 0);
        SelectLink(first);
        m_miCurrentIndex = first;
        m_miPreviousIndex = first;
        return;
    }
    ClearTargetEditors();
    SetCaptionsEnabled(false);
    m_ui.m_pEventSourceWidget->SetInitLink(CrossDeviceLinkCfgSourceStruct());
    m_ui.m_pEventSourceWidget->SetModifyable(false);
    m_ui.m_pLinkHostListComboBox->setEnabled(false);
}

void CCrossDeviceEventWidget::ClearTargetEditors()
{
    m_ui.m_pLinkDoorWidget->SetNamesAndInitCfg({}, "", "", "", "");
    m_ui.m_pLinkAlarmOutWidget->SetNamesAndInitCfg({}, "");
}

void CCrossDeviceEventWidget::SetCaptionsEnabled(bool enabled)
{
    for (QWidget* caption : {static_cast<QWidget*>(m_ui.m_pLabelHostList), static_cast<QWidget*>(m_ui.m_pLabelAlarmOutput),
                             static_cast<QWidget*>(m_ui.m_pLabelDoor)})
        caption->setEnabled(enabled);
}

void CCrossDeviceEventWidget::ConnectLinkList()
{
    connect(m_ui.m_pDevTreeWidget, &CACCTreeViewWidget::SignalCurrentIndexChanged, this,
            &CCrossDeviceEventWidget::OnEventListIndexChanged, Qt::UniqueConnection);
}

void CCrossDeviceEventWidget::DisconnectLinkList()
{
    disconnect(m_ui.m_pDevTreeWidget, &CACCTreeViewWidget::SignalCurrentIndexChanged, nullptr, nullptr);
}

void CCrossDeviceEventWidget::SelectLink(const QModelIndex& index)
{
    m_ui.m_pDevTreeWidget->SetCurrentIndex(index);
}

bool CCrossDeviceEventWidget::UsesDoors(const CrossDeviceLinkCfgSourceStruct& source)
{
    return source.iProMode == 0 && (source.iMainType == 0 || source.iMainType == 1);
}

CCrossDeviceEventWidget::LinkLists CCrossDeviceEventWidget::ListsOf(const CrossDeviceLinkCfgTargetStruct& target)
{
    return {target.LinkAlarmOut, target.LinkDoorOpen, target.LinkDoorClose, target.LinkDoorOpenAlways,
            target.LinkDoorCloseAlways};
}

void CCrossDeviceEventWidget::GetNewLink()
{
    m_editedLists = LinkLists();
    m_editedLists.alarmOut = Split(m_ui.m_pLinkAlarmOutWidget->GetCfg());
    if (!UsesDoors(m_struCurLink.struSource))
        return;
    std::string open, close, openAlways, closeAlways;
    m_ui.m_pLinkDoorWidget->GetCfg(open, close, openAlways, closeAlways);
    m_editedLists.doorOpen = Split(open);
    m_editedLists.doorClose = Split(close);
    m_editedLists.doorOpenAlways = Split(openAlways);
    m_editedLists.doorCloseAlways = Split(closeAlways);
}

void CCrossDeviceEventWidget::Notice(const QString& text) const
{
    CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(text, m_pParent, false, false, false);
}

void CCrossDeviceEventWidget::OnEventListIndexChanged(QModelIndex index)
{
    const CPublicClientController* controller = Controller();
    SetConfigable(controller &&
                  controller->CheckOtherOperRight(UserPermission::EventConfig, m_pParent, Dataloom::NoPrivilegeNotice));
    if (!m_bInit && !OfferToSave(index))
        return;
    ConnectLinkList();
    m_bSaveSucceeded = true;
    m_bNewLink = false;
    m_miCurrentIndex = index;
    if (!index.isValid())
        ShowNoLink();
    else if (!ShowLink(index))
        return;
    m_ui.m_pEventSourceWidget->SetModifyable(false);
    m_ui.m_pLinkHostListComboBox->setEnabled(false);
    m_miPreviousIndex = m_miCurrentIndex;
}

bool CCrossDeviceEventWidget::OfferToSave(const QModelIndex& index)
{
    // The enabled host combo tells a new rule from a stored one.
    const bool building = m_ui.m_pLinkHostListComboBox->isEnabled();
    if (!building) {
        if (!index.isValid())
            return true;
        GetNewLink();
        if (m_editedLists == m_savedLists)
            return true;
    }
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), tr("Save new settings?"), m_pParent,
                                                       QPixmap(kInfoIcon)) != 1) {
        if (building)
            m_ui.m_pAddBtn->setEnabled(true);
        return true;
    }
    // The save selects rows itself: the list must not run this handler again.
    DisconnectLinkList();
    OnBtnSave();
    if (m_bSaveSucceeded)
        SelectLink(index);
    else if (!building)
        SelectLink(m_miPreviousIndex);
    ConnectLinkList();
    return m_bSaveSucceeded;
}

void CCrossDeviceEventWidget::ShowNoLink()
{
    if (m_pHostModel->rowCount() > 0)
        m_ui.m_pAddBtn->setEnabled(true);
    ClearTargetEditors();
    SetCaptionsEnabled(false);
    m_ui.m_pEventSourceWidget->SetInitLink(CrossDeviceLinkCfgSourceStruct());
    m_ui.m_pDelBtn->setEnabled(false);
    m_ui.m_pSaveBtn->setEnabled(false);
    m_struCurLink = CrossDeviceLinkCfgStruct();
    m_savedLists = ListsOf(m_struCurLink.struTarget);
}

bool CCrossDeviceEventWidget::ShowLink(const QModelIndex& index)
{
    const std::string linkId = LinkIdOf(index);
    if (linkId.empty())
        return false;
    if (!Store().FinkLinkByLinkId(linkId, m_struCurLink))
        return true;
    const CrossDeviceLinkCfgSourceStruct& source = m_struCurLink.struSource;
    const CrossDeviceLinkCfgTargetStruct& target = m_struCurLink.struTarget;
    m_ui.m_pEventSourceWidget->SetInitLink(source);
    const int hostRow = FindHostRow(target.IdTargetHost);
    if (hostRow >= 0)
        m_ui.m_pLinkHostListComboBox->setCurrentIndex(hostRow);
    std::map<int, std::string> doorNames;
    std::map<int, std::string> alarmOutNames;
    SetDeviceInfo(doorNames, alarmOutNames, target.IdTargetHost);
    m_ui.m_pLinkDoorWidget->SetNamesAndInitCfg(doorNames, Join(target.LinkDoorOpen), Join(target.LinkDoorClose),
                                               Join(target.LinkDoorOpenAlways), Join(target.LinkDoorCloseAlways));
    m_ui.m_pLinkAlarmOutWidget->SetNamesAndInitCfg(alarmOutNames, Join(target.LinkAlarmOut));
    m_savedLists = ListsOf(target);
    SetCaptionsEnabled(true);
    // Card linkage and door or card-reader events switch no doors.
    m_ui.m_pLinkDoorWidget->setEnabled(UsesDoors(source));
    for (QWidget* widget : {static_cast<QWidget*>(m_ui.m_pTargetWidget), static_cast<QWidget*>(m_ui.m_pDelBtn),
                            static_cast<QWidget*>(m_ui.m_pSaveBtn), static_cast<QWidget*>(m_ui.m_pAddBtn)})
        widget->setEnabled(true);
    return true;
}

void CCrossDeviceEventWidget::OnTargetHostIndexChanged(int row)
{
    if (row < 0)
        return;
    const std::string guid = HostIdOfRow(row);
    if (guid.empty())
        return;
    CPublicClientController* controller = Controller();
    if (corvane::IAbstractMarbDevice* device = controller ? controller->GetIDeviceByGUID(guid) : nullptr) {
        if (IsLadderHost(*device))
            m_ui.m_pLinkDoorWidget->SetLadderHeader();
        else
            m_ui.m_pLinkDoorWidget->SetAlwaysOption(true);
    }
    std::map<int, std::string> doorNames;
    std::map<int, std::string> alarmOutNames;
    SetDeviceInfo(doorNames, alarmOutNames, guid);
    const CrossDeviceLinkCfgTargetStruct& target = m_struCurLink.struTarget;
    if (m_bNewLink || guid != target.IdTargetHost) {
        // A new choice of host starts with nothing switched.
        m_ui.m_pLinkDoorWidget->SetNamesAndInitCfg(doorNames, "", "", "", "");
        m_ui.m_pLinkAlarmOutWidget->SetNamesAndInitCfg(alarmOutNames, "");
        return;
    }
    m_ui.m_pLinkDoorWidget->SetNamesAndInitCfg(doorNames, Join(target.LinkDoorOpen), Join(target.LinkDoorClose),
                                               Join(target.LinkDoorOpenAlways), Join(target.LinkDoorCloseAlways));
    m_ui.m_pLinkAlarmOutWidget->SetNamesAndInitCfg(alarmOutNames, Join(target.LinkAlarmOut));
}

void CCrossDeviceEventWidget::OnAddBtnClicked()
{
    m_bNewLink = true;
    if (Store().GetLinkCount() >= kMaxLinks) {
        Notice(tr("No More ACS Cross Device Linkage can be added."));
        return;
    }
    OnEventListIndexChanged(m_miCurrentIndex);
    if (!m_bSaveSucceeded)
        return;
    SelectLink(QModelIndex());
    m_ui.m_pDelBtn->setEnabled(false);
    m_ui.m_pSaveBtn->setEnabled(true);
    m_ui.m_pAddBtn->setEnabled(false);
    m_ui.m_pEventSourceWidget->SetModifyable(true);
    m_ui.m_pLinkHostListComboBox->setEnabled(true);
    SetCaptionsEnabled(true);
    m_struCurLink = CrossDeviceLinkCfgStruct();
    m_ui.m_pEventSourceWidget->SetInitLink(m_struCurLink.struSource);
    ClearTargetEditors();
    if (m_pHostModel->rowCount() > 0) {
        // From -1 to 0, so that the first host is always taken as a change.
        m_ui.m_pLinkHostListComboBox->setCurrentIndex(-1);
        m_ui.m_pLinkHostListComboBox->setCurrentIndex(0);
    }
}

void CCrossDeviceEventWidget::OnBtnSave()
{
    m_bSaveSucceeded = false;
    CrossDeviceLinkCfgSourceStruct& source = m_struCurLink.struSource;
    CrossDeviceLinkCfgTargetStruct& target = m_struCurLink.struTarget;
    if (!m_ui.m_pEventSourceWidget->GetEventSourceInfo(source))
        return;
    target.IdTargetHost = HostIdOfRow(m_ui.m_pLinkHostListComboBox->currentIndex());
    if (target.IdTargetHost.empty())
        return;
    target.LinkAlarmOut = Split(m_ui.m_pLinkAlarmOutWidget->GetCfg());
    std::string open, close, openAlways, closeAlways;
    if (UsesDoors(source) && !m_ui.m_pLinkDoorWidget->GetCfg(open, close, openAlways, closeAlways)) {
        Notice(tr("Door switch can not be associated with together"));
        return;
    }
    target.LinkDoorOpen = Split(open);
    target.LinkDoorClose = Split(close);
    target.LinkDoorOpenAlways = Split(openAlways);
    target.LinkDoorCloseAlways = Split(closeAlways);
    std::string clashId;
    if (Store().CheckUnique(clashId, m_struCurLink))
        AddCurrentLink();
    else
        OverwriteLink(clashId);
}

void CCrossDeviceEventWidget::AddCurrentLink()
{
    // A host takes part, as source or target, in at most 50 rules.
    if (Store().GetLinkCount(m_struCurLink.struSource.IdSourceHost) >= kMaxLinksPerHost ||
        Store().GetLinkCount(m_struCurLink.struTarget.IdTargetHost) >= kMaxLinksPerHost) {
        Notice(tr("Up to 50 linkages can be added for a device."));
        return;
    }
    m_struCurLink.Id = Foundry::GuidUtil::CreateGuid();
    if (!Store().AddLink(m_struCurLink)) {
        Notice(tr("Save Failed"));
        return;
    }
    KeepStoredLink();
    AppendLinkRow(m_struCurLink);
    Notice(tr("Save successful."));
    ShowStoredRow(m_pLinkModel->rowCount() - 1);
}

void CCrossDeviceEventWidget::OverwriteLink(const std::string& clashId)
{
    // Only a new rule asks: a stored rule being edited is its own clash.
    if (m_ui.m_pLinkHostListComboBox->isEnabled() &&
        CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), tr("Overwrite the current configuration?"),
                                                       m_pParent, QPixmap(kInfoIcon)) != 1)
        return;
    m_struCurLink.Id = clashId;
    const int row = FindLinkRow(clashId);
    if (row >= 0)
        m_pLinkModel->item(row)->setText(MakeLinkName(m_struCurLink));
    if (Store().ModifyLink(m_struCurLink)) {
        KeepStoredLink();
        Notice(tr("Save successful."));
    } else {
        Notice(tr("Save Failed"));
    }
    if (row >= 0)
        ShowStoredRow(row);
}

void CCrossDeviceEventWidget::KeepStoredLink()
{
    m_savedLists = ListsOf(m_struCurLink.struTarget);
    m_bSaveSucceeded = true;
    m_ui.m_pLinkHostListComboBox->setEnabled(false);
    m_ui.m_pEventSourceWidget->SetModifyable(false);
}

void CCrossDeviceEventWidget::ShowStoredRow(int row)
{
    m_miCurrentIndex = m_pLinkModel->index(row, 0);
    SelectLink(m_miCurrentIndex);
    m_ui.m_pDelBtn->setEnabled(true);
    m_ui.m_pAddBtn->setEnabled(true);
}

void CCrossDeviceEventWidget::OnDelBtnClicked()
{
    const std::string linkId = m_miCurrentIndex.model() ? LinkIdOf(m_miCurrentIndex) : std::string();
    if (linkId.empty()) {
        FOUNDRY_LOG_WARN("ACC", "[CCrossDeviceEventWidget::OnDelBtnClicked] Device id is empty");
        return;
    }
    const int row = FindLinkRow(linkId);
    if (row < 0 || CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), tr("Confirm to delete?"),
                                                                  m_pParent) != 1)
        return;
    if (!Store().DeleteLinkByLinkId(linkId)) {
        Notice(tr("Delete ACS cross device linkage failed."));
        return;
    }
    // The coming selection change has nothing to save.
    GetNewLink();
    m_savedLists = m_editedLists;
    m_pLinkModel->removeRow(row);
    const int rows = m_pLinkModel->rowCount();
    m_miCurrentIndex = rows > 0 ? m_pLinkModel->index(std::min(row, rows - 1), 0) : QModelIndex();
    SelectLink(m_miCurrentIndex);
    Notice(tr("ACS cross device linkage deleted."));
}

void CCrossDeviceEventWidget::OnEventLinkageClicked()
{
    m_ui.m_pLinkDoorWidget->setEnabled(true);
    update(QRect(QPoint(0, 0), m_ui.m_pLinkDoorWidget->size()));
}

void CCrossDeviceEventWidget::OnCardLinkageClicked()
{
    m_ui.m_pLinkDoorWidget->SetAllLinkageOff();
    m_ui.m_pLinkDoorWidget->setEnabled(false);
    update(QRect(QPoint(0, 0), m_ui.m_pLinkDoorWidget->size()));
}

void CCrossDeviceEventWidget::OnDevTreeItemClicked(QModelIndex index)
{
    if (index == m_miCurrentIndex && m_ui.m_pLinkHostListComboBox->isEnabled())
        OnEventListIndexChanged(index);
}

QString CCrossDeviceEventWidget::MakeLinkName(const CrossDeviceLinkCfgStruct& link)
{
    const CrossDeviceLinkCfgSourceStruct& source = link.struSource;
    const CHostCopy sourceHost(*m_pDeviceManager, source.IdSourceHost);
    const CHostCopy targetHost(*m_pDeviceManager, link.struTarget.IdTargetHost);
    QString name;
    if (source.iProMode == 0)
        name = tr("Event Linkage") + "_" + Foundry::CSingleton<CACSAlarmDataConvert>::Instance()->GetAlarmName(source.iMainType, source.iSubType);
    else if (source.iProMode == 1)
        name = tr("Card Linkage") + "_" + QString::fromUtf8(source.CardNo.c_str());
    if ((source.iProMode == 0 || source.iProMode == 1) && sourceHost) {
        name += "_" + CorvaGUIToolkit::ConvertToUnicode(sourceHost->GetDeviceName());
        const std::optional<std::string> element = SourceElementName(*sourceHost, source);
        if (element)
            name += "_" + CorvaGUIToolkit::ConvertToUnicode(*element);
    }
    if (targetHost)
        name += "_" + CorvaGUIToolkit::ConvertToUnicode(targetHost->GetDeviceName());
    return name;
}

void CCrossDeviceEventWidget::SetDeviceInfo(std::map<int, std::string>& doorNames,
                                            std::map<int, std::string>& alarmOutNames, const std::string& hostId)
{
    doorNames.clear();
    alarmOutNames.clear();
    const CHostCopy host(*m_pDeviceManager, hostId);
    if (!host)
        return;
    doorNames = HostDoorNames(*host);
    const int outputs = ReadHostAlarmOutputCount(*host);
    for (int number = 1; number <= outputs; ++number)
        alarmOutNames[number] =
            CorvaGUIToolkit::ConvertFromUnicode(tr("Alarm Output") + " " + QString::number(number));
}

void CCrossDeviceEventWidget::OnUpdateMarbDeviceMgrState(Dataloom::CMarbDeviceManagerEvent event)
{
    const std::string& guid = event.m_strDeviceGUID;
    if (guid.empty())
        return;
    if (event.m_nKind == kDeviceAdded) {
        if (corvane::IAbstractMarbDevice* device = m_pDeviceManager->CreateAbstractMarbDeviceCopy(guid))
            ObserveDevice(device);
    } else if (event.m_nKind == kDeviceDeleted) {
        DropDevice(guid);
        DeleteLinksOfHost(guid);
        RemoveHostRows(guid);
    }
}

void CCrossDeviceEventWidget::DeleteLinksOfHost(const std::string& hostId)
{
    std::vector<CrossDeviceLinkCfgStruct> links;
    if (!Store().FinkLinkByHostId(links, hostId))
        return;
    const int currentRow = m_miCurrentIndex.row();
    for (const CrossDeviceLinkCfgStruct& link : links) {
        for (int row = m_pLinkModel->rowCount() - 1; row >= 0; --row) {
            if (LinkIdOf(m_pLinkModel->index(row, 0)) == link.Id) {
                m_pLinkModel->removeRow(row);
                break;
            }
        }
        Store().DeleteLinkByLinkId(link.Id);
    }
    if (!m_miCurrentIndex.isValid())
        return;
    const int last = m_pLinkModel->rowCount() - 1;
    SelectLink(m_pLinkModel->index(currentRow < last ? currentRow : last, 0));
}

void CCrossDeviceEventWidget::RemoveHostRows(const std::string& hostId)
{
    for (int row = m_pHostModel->rowCount() - 1; row >= 0; --row) {
        if (HostIdOfRow(row) == hostId)
            m_pHostModel->removeRow(row);
    }
    if (m_pHostModel->rowCount() > 0)
        return;
    OnEventListIndexChanged(QModelIndex());
    m_ui.m_pAddBtn->setEnabled(false);
}

void CCrossDeviceEventWidget::OnUpdateMarbDeviceState(Dataloom::CMarbDeviceEvent event)
{
    const std::string& guid = event.m_strDeviceGUID;
    if (guid.empty())
        return;
    if (event.m_nKind == kDeviceRenamed) {
        const int row = FindHostRow(guid);
        if (row >= 0)
            m_pHostModel->item(row)->setText(CorvaGUIToolkit::ConvertToUnicode(event.m_strDeviceName));
    } else if (event.m_nKind == kDeviceTakenIn && FindHostRow(guid) < 0) {
        const CHostCopy device(*m_pDeviceManager, guid);
        if (!device)
            return;
        if (HasLinkageSources(*device))
            AppendHostRow(*device);
        if (m_pHostModel->rowCount() > 0)
            m_ui.m_pAddBtn->setEnabled(true);
    }
}

}  // namespace ACC
