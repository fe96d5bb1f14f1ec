// The alarm-panel event page. A panel keeps the linkage of its "Device Event"
// (2613), a zone that of its "Lid Open" (6500) in the multi-camera form. A
// copy reads each target's linkage first, so the target keeps the parts the
// operator did not choose, and names the targets that refuse.

#include "ui/EventManagement/FerrantEventConfig.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDebug>
#include <QLabel>

#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "CorvaPlayWindow/ui/PublicWidget/CombinationModelWithClearItem.h"
#include "CorvaPlayWindow/ui/PublicWidget/GroupComboBox.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/DeviceNodeParam.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/IFerrantDeviceMgrModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/NodeKind.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Entity/TriggerMultiCameraActionStruct.h"
#include "logical/PublicInterface/IAbstractFerrantDevice.h"
#include "logical/PublicInterface/IAbstractRegion.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/ClientActionRows.h"
#include "ui/EventManagement/EventPageController.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/EventManagement/LinkedCameraCombo.h"
#include "ui/EventManagement/ObjectLinkage.h"
#include "ui/Public/PublicWidget/CheckedFerrantDeviceModel.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"
#include "ui/Public/WaitAnimation.h"
#include "ui_EventManagement.h"

namespace ferrant_page {

using Corvane::kAudioRow;
using Corvane::kEmailRow;
using Corvane::kEMapRow;
using Corvane::kPreviewRow;
constexpr int kRowsWithEMap = kEMapRow + 1;

constexpr int kDeviceEvent = 2613;
constexpr int kLidOpen = 6500;

// The tree lists the panels with their zones, the panel copy list the panels only.
Dataloom::FerrantDeviceParam NodeParam(bool withZones)
{
    Dataloom::FerrantDeviceParam param;
    param.bWithOffline = 1;
    param.bWithZones = withZones ? 1 : 0;
    return param;
}

int IDRoleOf(CFerrantEventConfig::FerrantEventType kind)
{
    return kind == CFerrantEventConfig::FerrantZone ? int(Dataloom::FerrantZoneIDRole)
                                                    : int(CorvaGUIToolkit::DeviceIDRole);
}

// Kind and ID of a tree node; false for a node of neither kind.
bool NodeOf(const QModelIndex& index, CFerrantEventConfig::FerrantEventType& kind, int& id)
{
    switch (index.data(CorvaGUIToolkit::NodeKindRole).toUInt()) {
        case Dataloom::FerrantDeviceNode:
            kind = CFerrantEventConfig::FerrantDevice;
            break;
        case Dataloom::ZoneNode:
            kind = CFerrantEventConfig::FerrantZone;
            break;
        default:
            return false;
    }
    id = index.data(IDRoleOf(kind)).toInt();
    return true;
}

corvane::Event::EventType EventOf(int type)
{
    return static_cast<corvane::Event::EventType>(type);
}

// The client actions a copy takes from the page; never the monitor warning.
template <class Record>
void TakeClientActions(Record& target, const corvane::TriggerActionStruct& page)
{
    target.AudioWarning = page.AudioWarning;
    target.EmailLinkage = page.EmailLinkage;
    target.AlarmAutoPreview = page.AlarmAutoPreview;
    target.MapAlarm = page.MapAlarm;
    target.AlarmSoundID = page.AlarmSoundID;
}

Dataloom::CInformationMgr* Information()
{
    return CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
}

}  // namespace ferrant_page

using namespace ferrant_page;

CFerrantEventConfig::CFerrantEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CObjectLinkageEventConfig(form, parent,
                                {*form.m_pComboBox_TriggerCamera_Ferrant, *form.m_pComboxAlarmSound_Ferrant,
                                 *form.m_pTableWidgetFerrantLinks, false})
{
    m_struLinkageBackup = m_struLinkage;
    CPublicClientController* controller = EventPageController();
    QAbstractItemModel* encodeGroups = controller ? controller->GetEncodeGroupMgrModel() : nullptr;
    if (!encodeGroups)
        return;

    CGroupComboBox& camera = *m_ui.m_pComboBox_TriggerCamera_Ferrant;
    auto* cameras = new CCombinationModelWithClearItem(this);
    cameras->AddModel(encodeGroups);
    camera.SetLocationModel(cameras);
    camera.setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    Corvane::KeepChosenCameraOnArrival(*this, camera, [this] { return HasObject() ? m_struLinkage.LinkCameraID : -1; });

    CCheckTableWidgetEx& actions = *m_ui.m_pTableWidgetFerrantLinks;
    Corvane::FillObjectActionRows(actions, *m_ui.m_pComboxAlarmSound_Ferrant);
    m_bEMapHidden = !Corvane::HasEMapPlugin();

    m_pDeviceModel = new Dataloom::CIFerrantDeviceMgrModel(
        Foundry::CSingleton<corvane::CInterfaceSet>::Instance()->GetIAbstFerrantDeviceManager(), NodeParam(true),
        this);
    qDebug("CFerrantEventConfig------------%p--------------------", static_cast<void*>(m_pDeviceModel));
    m_ui.m_pFerrantDeviceTreeViewWidget->SetModel(m_pDeviceModel);
    m_ui.m_pFerrantDeviceTreeViewWidget->SetCurrentGroupViewIndex(m_pDeviceModel->index(0, 0));
    ConnectSignals();
    m_ui.m_pFerrantDeviceTreeViewWidget->SetTitle(tr("Ferrant Control Panel"));

    OnAlrmSoundChanged();
    ShowACSEventCfg();
    OnACSObjectTableCheckStateChanged();
    m_ui.m_pLableEventType_Ferrant->hide();
    m_ui.m_pComboBoxFerrantMinorEventType->hide();
    if (m_pDeviceModel->rowCount() == 0)
        SetConfigable(false);
}

CFerrantEventConfig::~CFerrantEventConfig() = default;

void CFerrantEventConfig::ConnectSignals()
{
    connect(m_ui.m_pFerrantDeviceTreeViewWidget, &CTreeViewWidget::SignalCurrentIndexChanged, this,
            &CFerrantEventConfig::OnTreeIndexChanged);
    connect(m_ui.m_pComboBoxFerrantMinorEventType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CFerrantEventConfig::OnACSObjectMiniTypeChanged);
    connect(m_ui.m_pBtnFerrantSave, &QAbstractButton::clicked, this, &CFerrantEventConfig::OnBtnSave);
    connect(m_ui.m_pBtnFerrantCopyto, &QAbstractButton::clicked, this, &CFerrantEventConfig::OnBtnCopy);
    connect(m_ui.m_pComboBox_TriggerCamera_Ferrant, &CGroupComboBox::SignalPressed, this,
            &CFerrantEventConfig::OnComboBoxTriggerCameraPressed);
    connect(m_pDeviceModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &CFerrantEventConfig::OnRowsAboutToBeRemoved);
    connect(m_ui.m_pTableWidgetFerrantLinks->model(), &QAbstractItemModel::dataChanged, this,
            &CFerrantEventConfig::OnTabWidgetDataChanged);
    if (CPublicClientController* controller = EventPageController()) {
        connect(controller, &CPublicClientController::SignalSelfAlarmSoundChanged, this,
                &CFerrantEventConfig::OnAlrmSoundChanged);
    }
}

// ---------------------------------------------------------------- selection

void CFerrantEventConfig::OnTreeIndexChanged(QModelIndex miCurrent)
{
    if (miCurrent.row() < 0 || miCurrent.column() < 0 || !miCurrent.model()) {
        SetConfigable(false);
        return;
    }
    OfferToSaveChanges(tr("Information"), tr("Event config parameters have been modified, do you want to save?"),
                       false);
    Clear();
    SetConfigable(HasPermission());
    SetTitle(miCurrent);
    TakeNode(miCurrent);
    FitActionRows();
    InitMiniEventTypeByMajortype(m_eKind);
    ACSObjectMiniTypeChanged(m_ui.m_pComboBoxFerrantMinorEventType->currentIndex());
}

void CFerrantEventConfig::SetTitle(const QModelIndex& index)
{
    m_strObjectName = index.data(Qt::DisplayRole).toString();
    m_ui.m_pLabelFerrant->setText(m_strObjectName + QStringLiteral(" ") + tr("Event Configuration"));
}

void CFerrantEventConfig::TakeNode(const QModelIndex& index)
{
    NodeOf(index, m_eKind, m_iObjectID);
}

void CFerrantEventConfig::FitActionRows()
{
    CCheckTableWidgetEx& actions = *m_ui.m_pTableWidgetFerrantLinks;
    const bool eMap = m_eKind == FerrantZone && !m_bEMapHidden;
    if (!eMap && actions.TopLevelItemCount() == kRowsWithEMap) {
        actions.TakeBottomLevelRow();
    } else if (eMap && actions.TopLevelItemCount() == kRowsWithEMap - 1) {
        const int row = actions.AddBottomLevelItem();
        actions.SetText(row, 0, tr("EMap Alarm"));
        actions.SetCheckState(row, 0, false);
    }
}

void CFerrantEventConfig::InitMiniEventTypeByMajortype(FerrantEventType kind)
{
    QComboBox& selector = *m_ui.m_pComboBoxFerrantMinorEventType;
    disconnect(&selector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CFerrantEventConfig::OnACSObjectMiniTypeChanged);
    selector.clear();
    if (kind == FerrantZone)
        selector.addItem(tr("Lid Open"), kLidOpen);
    else
        selector.addItem(tr("Device Event"), kDeviceEvent);
    connect(&selector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CFerrantEventConfig::OnACSObjectMiniTypeChanged);
}

int CFerrantEventConfig::CurrentEventType() const
{
    return m_ui.m_pComboBoxFerrantMinorEventType->currentData().toInt();
}

void CFerrantEventConfig::ACSObjectMiniTypeChanged(int)
{
    // The title names the object through the clearing.
    const QString title = m_ui.m_pLabelFerrant->text();
    Clear();
    m_ui.m_pLabelFerrant->setText(title);
    RefreshUIByEvent(EventOf(CurrentEventType()));
}

void CFerrantEventConfig::OnACSObjectMiniTypeChanged(int iIndex)
{
    OfferToSaveChanges(tr("Information"), tr("Event config parameters have been modified, do you want to save?"),
                       true);
    const int type = m_ui.m_pComboBoxFerrantMinorEventType->itemData(iIndex).toInt();
    Clear();
    RefreshUIByEvent(EventOf(type));
}

void CFerrantEventConfig::ShowACSEventCfg()
{
    if (!m_pDeviceModel)
        return;
    if (HasObject()) {
        RefreshUIByEvent(EventOf(CurrentEventType()));
        return;
    }
    const QModelIndex current = m_ui.m_pFerrantDeviceTreeViewWidget->CurrentGroupViewIndex();
    if (!current.isValid())
        return;
    SetTitle(current);
    TakeNode(current);
    FitActionRows();
    InitMiniEventTypeByMajortype(m_eKind);
    ACSObjectMiniTypeChanged(m_ui.m_pComboBoxFerrantMinorEventType->currentIndex());
}

bool CFerrantEventConfig::ReadObject(unsigned int id, corvane::TriggerActionStruct& linkage) const
{
    if (m_eKind == FerrantZone) {
        const corvane::IAbstractRegion* zone = m_pDeviceModel->GetZone(id);
        return zone && Corvane::ReadZoneLinkage(*zone, kLidOpen, linkage);
    }
    const corvane::IAbstractFerrantDevice* panel = m_pDeviceModel->FindFerrantDeviceByDeviceID(id);
    if (panel && panel->GetEvent(linkage, EventOf(kDeviceEvent)))
        return true;
    linkage.AlarmSoundID = -1;
    linkage.LinkCameraID = -1;
    return false;
}

bool CFerrantEventConfig::WriteObject(unsigned int id, const corvane::TriggerActionStruct& linkage) const
{
    if (m_eKind == FerrantZone) {
        corvane::IAbstractRegion* zone = m_pDeviceModel->GetZone(id);
        return zone && Corvane::WriteZoneLinkage(*zone, kLidOpen, linkage);
    }
    corvane::IAbstractFerrantDevice* panel = m_pDeviceModel->FindFerrantDeviceByDeviceID(id);
    return panel && panel->SetEvent(EventOf(kDeviceEvent), linkage);
}

QString CFerrantEventConfig::ObjectName(unsigned int id) const
{
    if (m_eKind == FerrantZone) {
        const corvane::IAbstractRegion* zone = m_pDeviceModel->GetZone(id);
        return zone ? CorvaGUIToolkit::ConvertToUnicode(zone->GetRegionName()) : QString::number(id);
    }
    const corvane::IAbstractFerrantDevice* panel = m_pDeviceModel->FindFerrantDeviceByDeviceID(id);
    return panel ? CorvaGUIToolkit::ConvertToUnicode(panel->GetDeviceName()) : QString::number(id);
}

void CFerrantEventConfig::RefreshUIByEvent(corvane::Event::EventType type)
{
    if (!HasObject() || !m_pDeviceModel)
        return;
    // An object gone from the plug-in shows nothing and reports no change.
    m_struLinkage = corvane::TriggerActionStruct();
    m_struLinkageBackup = m_struLinkage;
    const bool zone = static_cast<int>(type) == kLidOpen && m_eKind == FerrantZone;
    const bool panel = static_cast<int>(type) == kDeviceEvent && m_eKind == FerrantDevice;
    const auto id = static_cast<unsigned int>(m_iObjectID);
    const bool found = (zone && m_pDeviceModel->GetZone(id)) ||
                       (panel && m_pDeviceModel->FindFerrantDeviceByDeviceID(id));
    if (!found)
        return;
    ReadObject(id, m_struLinkage);
    ShowClientLinkage();
    m_struLinkageBackup = m_struLinkage;
}

void CFerrantEventConfig::ShowClientLinkage()
{
    CCheckTableWidgetEx& actions = *m_ui.m_pTableWidgetFerrantLinks;
    actions.SetCheckState(kAudioRow, 0, m_struLinkage.AudioWarning);
    actions.SetCheckState(kEmailRow, 0, m_struLinkage.EmailLinkage);
    actions.SetCheckState(kPreviewRow, 0, m_struLinkage.AlarmAutoPreview);
    if (actions.TopLevelItemCount() == kRowsWithEMap)
        actions.SetCheckState(kEMapRow, 0, m_struLinkage.MapAlarm);
    Corvane::ShowLinkedCamera(*m_ui.m_pComboBox_TriggerCamera_Ferrant, m_struLinkage.LinkCameraID);
    // A sound the combo does not offer (-1: none chosen yet) shows no item
    // and stays stored until the operator chooses one.
    QComboBox& sounds = *m_ui.m_pComboxAlarmSound_Ferrant;
    sounds.setCurrentIndex(sounds.findData(m_struLinkage.AlarmSoundID));
}

// ---------------------------------------------------------------- edit state

bool CFerrantEventConfig::Save()
{
    m_struLinkage.LinkCameraID = Corvane::ChosenCameraID(*m_ui.m_pComboBox_TriggerCamera_Ferrant);
    CCheckTableWidgetEx& actions = *m_ui.m_pTableWidgetFerrantLinks;
    const auto checked = [&actions](int row) { return actions.GetCheckState(row, 0) != Qt::Unchecked; };
    m_struLinkage.AudioWarning = checked(kAudioRow);
    m_struLinkage.EmailLinkage = checked(kEmailRow);
    m_struLinkage.AlarmAutoPreview = checked(kPreviewRow);
    if (actions.TopLevelItemCount() == kRowsWithEMap)
        m_struLinkage.MapAlarm = checked(kEMapRow);
    const QComboBox& sounds = *m_ui.m_pComboxAlarmSound_Ferrant;
    if (sounds.currentIndex() >= 0)
        m_struLinkage.AlarmSoundID = static_cast<std::int32_t>(sounds.currentData().toUInt());
    return true;
}

bool CFerrantEventConfig::IsChanged()
{
    if (!m_bConfigable)
        return false;
    Save();
    return !Corvane::SameLinkage(m_struLinkage, m_struLinkageBackup) || !m_vecCopyTargets.empty();
}

void CFerrantEventConfig::Update()
{
    SetConfigable(HasPermission());
    ShowACSEventCfg();
}

void CFerrantEventConfig::Clear()
{
    m_ui.m_pComboBox_TriggerCamera_Ferrant->ClearCurrentIndex();
    m_ui.m_pLabelFerrant->setText(QString());
    m_ui.m_pTableWidgetFerrantLinks->ClearCheckState();
}

void CFerrantEventConfig::Restore()
{
    m_struLinkage = m_struLinkageBackup;
    m_vecCopyTargets.clear();
    ShowACSEventCfg();
}

void CFerrantEventConfig::SetConfigable(bool configable)
{
    m_bConfigable = configable;
    m_ui.m_pBtnFerrantCopyto->setEnabled(configable);
    m_ui.m_pBtnFerrantSave->setEnabled(configable);
    m_ui.m_pFerrantAlarmConotainer->setEnabled(configable);
    OnACSObjectTableCheckStateChanged();
}

void CFerrantEventConfig::OnACSObjectTableCheckStateChanged()
{
    const bool enable = m_bConfigable && HasPermission();
    for (QWidget* child :
         m_ui.m_pFerrantAlarmConotainer->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != m_ui.m_pComboBoxFerrantMinorEventType && child != m_ui.m_pComboxAlarmSound_Ferrant)
            child->setEnabled(enable);
    }
}

// ---------------------------------------------------------------- save and copy

void CFerrantEventConfig::OnBtnSave()
{
    // Without the right the page shows its settings but writes nothing.
    if (!HasObject() || !m_pDeviceModel || !m_bConfigable)
        return;
    Save();
    if (!IsLinkageCamera(m_struLinkage, false))
        return;
    const auto id = static_cast<unsigned int>(m_iObjectID);
    const bool present = m_eKind == FerrantZone ? m_pDeviceModel->GetZone(id) != nullptr
                                                : m_pDeviceModel->FindFerrantDeviceByDeviceID(id) != nullptr;
    // An object gone since it was shown has nothing left to write to.
    const bool written = !present || WriteObject(id, m_struLinkage);
    if (written)
        m_struLinkageBackup = m_struLinkage;
    m_listFailedName.clear();
    if (Copying()) {
        CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->Run(
            m_pParent, QString::fromLatin1(Corvane::kWaitAnimationPath), tr("Processing..."), this,
            &CFerrantEventConfig::SaveCopyPamaters);
    }
    ReportSave(written);
    m_vecCopyTargets.clear();
}

void CFerrantEventConfig::ReportSave(bool currentWritten)
{
    if (m_listFailedName.isEmpty()) {
        Information()->ShowInformationAtScreenRightBottom(currentWritten ? tr("Save successful.") : tr("Save failed."),
                                                          m_pParent, false, false, false);
        return;
    }
    QString text = tr("Ferrant Control Panel Event") + QStringLiteral(" ") + tr("Save failed! Error item:");
    if (!currentWritten)
        text += QStringLiteral("\n") + m_strObjectName;
    for (const QString& name : m_listFailedName)
        text += QStringLiteral("\n") + name;
    Information()->ShowInfoAtRightBottomANDAddEvent(text, m_pParent);
}

void CFerrantEventConfig::SaveCopyPamaters()
{
    if (!m_pDeviceModel)
        return;
    const bool writes = m_struCopyItems.bEnable || m_struCopyItems.bClientAction || m_struCopyItems.bLinkedCamera;
    for (unsigned int id : m_vecCopyTargets) {
        // Each target keeps what was not chosen: its own record is read
        // first (a failed read leaves the defaults), its monitor warning and
        // a zone's whole camera list are never replaced unasked.
        bool written = true;
        if (m_eKind == FerrantZone) {
            corvane::IAbstractRegion* zone = m_pDeviceModel->GetZone(id);
            if (!zone)
                continue;
            corvane::TriggerMultiCameraActionStruct target;
            zone->GetEvent(target, EventOf(kLidOpen));
            if (m_struCopyItems.bLinkedCamera)
                target.LinkCameraIDs = {static_cast<std::uint32_t>(m_struLinkage.LinkCameraID)};
            if (m_struCopyItems.bClientAction)
                TakeClientActions(target, m_struLinkage);
            written = !writes || zone->SetEvent(EventOf(kLidOpen), target);
        } else {
            corvane::IAbstractFerrantDevice* panel = m_pDeviceModel->FindFerrantDeviceByDeviceID(id);
            if (!panel)
                continue;
            corvane::TriggerActionStruct target;
            panel->GetEvent(target, EventOf(kDeviceEvent));
            if (m_struCopyItems.bEnable)
                target.EventEnabled = m_struLinkage.EventEnabled;
            if (m_struCopyItems.bLinkedCamera)
                target.LinkCameraID = m_struLinkage.LinkCameraID;
            if (m_struCopyItems.bClientAction)
                TakeClientActions(target, m_struLinkage);
            written = !writes || panel->SetEvent(EventOf(kDeviceEvent), target);
        }
        if (!written)
            m_listFailedName << ObjectName(id);
    }
}

void CFerrantEventConfig::OnBtnCopy()
{
    if (!HasObject())
        return;
    CEventParamCopy dialog(CEventParamCopy::AlarmPanelEvent, m_strObjectName, m_pParent, true);
    CCheckedFerrantDeviceModel targets(NodeParam(m_eKind == FerrantZone), nullptr);
    Corvane::SetCopyListHeader(targets);
    CorvaGUIToolkit::CSortFilterModel* filter =
        Corvane::ListWithout(*this, targets, IDRoleOf(m_eKind), QString::number(m_iObjectID));
    if (const std::optional<CopyItemStruct> items = Corvane::ChooseCopyParts(dialog, filter)) {
        TakeCopyItems(*items);
        m_vecCopyTargets.clear();
        targets.GetCheckedItems(m_vecCopyTargets);
    }
}

// ---------------------------------------------------------------- other slots

// A panel going takes its zones along: the current object is forgotten when
// it is one of the removed rows or lies under one.
void CFerrantEventConfig::OnRowsAboutToBeRemoved(QModelIndex miParent, int iFirst, int iLast)
{
    if (!HasObject() || !m_pDeviceModel)
        return;
    const auto isCurrent = [this](const QModelIndex& index) {
        FerrantEventType kind = FerrantDevice;
        int id = -1;
        return NodeOf(index, kind, id) && kind == m_eKind && id == m_iObjectID;
    };
    for (int row = iFirst; row <= iLast && HasObject(); ++row) {
        const QModelIndex removed = m_pDeviceModel->index(row, 0, miParent);
        bool hit = isCurrent(removed);
        for (int child = 0; !hit && child < m_pDeviceModel->rowCount(removed); ++child)
            hit = isCurrent(m_pDeviceModel->index(child, 0, removed));
        if (hit)
            m_iObjectID = -1;
    }
}
