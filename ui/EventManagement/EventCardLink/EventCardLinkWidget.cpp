// The "Card Link" page's making and its host tree: the access-control hosts
// it observes, their rows and their linkages' rows, the editors' reset and
// the page's edit state. Selecting and showing live in
// EventCardLinkWidgetLoad.cpp, adding, saving and deleting in
// EventCardLinkWidgetEdit.cpp, the device notices in
// EventCardLinkWidgetNotices.cpp.

#include "ui/EventManagement/EventCardLink/EventCardLinkWidget.h"

#include "CorvaGUIToolkit/StandardItemModel.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/TreeView.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "ui/EventManagement/ACCTreeViewWidget.h"
#include "ui/EventManagement/AlarmLinkSwitchButton.h"
#include "ui/EventManagement/CardReaderLinkCfgWidget.h"
#include "ui/EventManagement/DoorLinkCfgWidget.h"
#include "ui/EventManagement/EventCardLink/EventCardLinkItems.h"
#include "ui/EventManagement/EventCardLink/HostElementWatch.h"
#include "ui/EventManagement/EventSourceWidget.h"
#include "ui/EventManagement/MarbDeviceCopies.h"
#include "EventManagement/ui_EventManagement.h"

namespace ACC {

using namespace card_link;

namespace {

const char kDeviceIcon[] = ":/Corvane/Icon/Images/Public/Icon/device.png";
const char kLinkIcon[] = ":/Corvane/Icon/Images/Public/Icon/Alarm.png";

}  // namespace

CEventCardLinkWidget::CEventCardLinkWidget(Ui::CEventManagement& form, QWidget* parent)
    : CHostObservingEventConfig(form, parent), m_pTreeModel(new CorvaGUIToolkit::CStandardItemModel(this)), m_pHostWidget(parent)
{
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
    for (corvane::IAbstractMarbDevice* device : AllDeviceCopies(*m_pDeviceManager)) {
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

}  // namespace ACC
