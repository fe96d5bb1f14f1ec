// The access-control event page. Each object kind is one row of Kinds() (node
// kind, GUID role, linkage event and the event types it offers); one flow
// serves them all. A copy reads each target's linkage first, so the target
// keeps the parts the operator did not choose, and reports targets that refuse.

#include "ui/EventManagement/ACSEventConfig.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>

#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/DeviceNodeParam.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/NodeKind.h"
#include "Dataloom/PublicClientController.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Entity/TriggerMultiCameraActionStruct.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/IAbstractACSCardReader.h"
#include "logical/PublicInterface/IAbstractACSDoor.h"
#include "logical/PublicInterface/IAbstractAlarmInput.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractRegion.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/ClientActionCopy.h"
#include "ui/EventManagement/ClientActionRows.h"
#include "ui/EventManagement/EventPageController.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/EventManagement/LinkedCameraCombo.h"
#include "ui/EventManagement/ObjectLinkage.h"
#include "ui/Public/PublicWidget/CheckedACSDeviceModel.h"
#include "CorvaPlayWindow/ui/PublicWidget/CombinationModelWithClearItem.h"
#include "CorvaPlayWindow/ui/PublicWidget/GroupComboBox.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"
#include "ui/Public/WaitAnimation.h"
#include "ui_EventManagement.h"

namespace {

using Corvane::kAudioRow;
using Corvane::kEmailRow;
using Corvane::kEMapRow;
using Corvane::kPreviewRow;
// The page's own client-action row, after those of the object rows.
constexpr int kMonitorRow = kEMapRow + 1;

// The page's built-in sounds; "Access control Alarm Sound" shares 6 with
// "Other Alarm Sound".
constexpr int kAlarmInputSound = 3;
constexpr int kDeviceExceptionSound = 4;
constexpr int kOtherSound = 6;

struct EventTypeRange
{
    int first;
    std::vector<const char*> captions;  // numbered consecutively from first
};

// One object kind: how the tree marks it, where its GUID is, the event its
// linkage is stored under and the event types it offers, in row order.
struct KindRules
{
    CACSEventConfig::ACSEventType kind;
    unsigned int nodeKind;
    int guidRole;
    int linkageEvent;
    std::vector<EventTypeRange> eventTypes;
};

const std::vector<KindRules>& Kinds()
{
    static const std::vector<KindRules> kinds{
        {CACSEventConfig::ACSDevice,
         Dataloom::AccessControlDeviceNode,
         CorvaGUIToolkit::DeviceGUIDRole,
         500,
         {{501,
           {QT_TRANSLATE_NOOP("CACSEventConfig", "Device Force Damage"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Device Memory Full"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Device Offline"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Device Online"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Device battery Lower"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Device Battery Resume"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Device AC Off"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Device AC Resume"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Device SD Card Full"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Device Linkage Capture Pic")}}}},
        {CACSEventConfig::ACSDoor,
         Dataloom::ACSDoorNode,
         Dataloom::ACSDoorIDRole,
         1500,
         {{1501,
           {QT_TRANSLATE_NOOP("CACSEventConfig", "Door First Open Start"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Door Fist Open Stop"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Door Begin Long Open"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Door End Long Open"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Door DR Normal Close"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Door Lock Stop"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Door Relay Enabled"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Door Relay Disabled"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Door Button Open"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Door Button Release"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Door Open Door"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Door Close Door"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Door Illeagal open"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Door Open Timeout"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Door Soft Open"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Door Remote Close"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Door Remote Release"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Door Remote Lock"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Door Card Role Error"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Door Verity Time Error"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Door Verity Surpwd Error"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Door Verity Remote Error"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Door Multi Verity Suc"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Door Wait Remote Open"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Door Mverity Surper Pwd"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Door Mverity Repeat"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Door Mverity Timeout"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Door Remote Capture Pic"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "Door Bell Ringin")}}}},
        {CACSEventConfig::ACSCardReader,
         Dataloom::ACSCardReaderNode,
         Dataloom::ACSCardReaderIDRole,
         2500,
         {{2501,
           {QT_TRANSLATE_NOOP("CACSEventConfig", "CR Force Inout"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "CR Tear Alm"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "CR Card Open"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "CR CC Open"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "CR Wrong Pwd"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "CR Pswd Timeout"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "CR Pswd Upnum"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "CR Wrong Auth"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "CR Time Group Err"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "CR Card Out Time"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "CR Illegal Card"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "CR Invalid Anti Chk"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "CR Link Door Open"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "CR Right Finger"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "CR Wrong Finger"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "CR Card Finger Print Verity Pass"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "CR Card Finger Print Verity Fail"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "CR Card Finger Print Verity Timeout"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "CR Card Finger Print Passwd Pass"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "CR Card Finger Print Passwd Fail"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "CR Card Finger Print Passwd Timeout"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "CR Finger Print Passwd Pass"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "CR Finger Print Passwd Fail"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "CR Finger Print Passwd Timeout"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "CR Finger Print InExistence")}},
          {2611, {QT_TRANSLATE_NOOP("CACSEventConfig", "CR BlackList")}}}},
        {CACSEventConfig::ACSAlarmInput,
         Dataloom::ACSAlarmInputNode,
         Dataloom::ACSAlarmInputIDRole,
         1000,
         {{1006,
           {QT_TRANSLATE_NOOP("CACSEventConfig", "AI Alarm Comin"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "AI Alarm Recov")}}}},
        {CACSEventConfig::ACSZone,
         Dataloom::ZoneNode,
         Dataloom::ACSZoneIDRole,
         1001,
         {{1002,
           {QT_TRANSLATE_NOOP("CACSEventConfig", "AI Area Short Circuit"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "AI Area Broke Circuit"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "AI Area Exception"),
            QT_TRANSLATE_NOOP("CACSEventConfig", "AI Area Resume")}}}},
    };
    return kinds;
}

const KindRules* RulesOf(CACSEventConfig::ACSEventType kind)
{
    for (const KindRules& rules : Kinds()) {
        if (rules.kind == kind)
            return &rules;
    }
    return nullptr;
}

// The rules of a tree node's kind; an alarm input counts under either of its
// numbers, so that every handler recognises it.
const KindRules* RulesOfNode(unsigned int nodeKind)
{
    if (Dataloom::IsACSAlarmInputNode(nodeKind))
        nodeKind = Dataloom::ACSAlarmInputNode;
    for (const KindRules& rules : Kinds()) {
        if (rules.nodeKind == nodeKind)
            return &rules;
    }
    return nullptr;
}

corvane::Event::EventType EventOf(int type)
{
    return static_cast<corvane::Event::EventType>(type);
}

// The linkage of the object's event, in the page's form. A zone keeps a list
// of cameras: its first one stands for them, -1 when it names none.
template <class Object>
bool ReadLinkage(Object& object, int event, corvane::TriggerActionStruct& action)
{
    return object.GetEvent(action, EventOf(event));
}

bool ReadLinkage(corvane::IAbstractRegion& zone, int event, corvane::TriggerActionStruct& action)
{
    return Corvane::ReadZoneLinkage(zone, event, action);
}

template <class Object>
bool WriteLinkage(Object& object, int event, const corvane::TriggerActionStruct& action)
{
    return object.SetEvent(EventOf(event), action);
}

bool WriteLinkage(corvane::IAbstractRegion& zone, int event, const corvane::TriggerActionStruct& action)
{
    return Corvane::WriteZoneLinkage(zone, event, action);
}

// Looks the object of that kind up in the model and hands it to visit, which
// any of the five object interfaces may reach; false when it is not found.
template <class Visit>
bool VisitObject(Dataloom::CIMarbDeviceManagerModel& model, CACSEventConfig::ACSEventType kind, const std::string& guid,
                 Visit visit)
{
    const auto visitFound = [&visit](auto* object) {
        if (object)
            visit(*object);
        return object != nullptr;
    };
    switch (kind) {
        case CACSEventConfig::ACSDevice:
            return visitFound(model.FindDeviceObjectByDeviceGUID(guid));
        case CACSEventConfig::ACSDoor:
            return visitFound(model.GetDoor(guid));
        case CACSEventConfig::ACSCardReader:
            return visitFound(model.GetCardReader(guid));
        case CACSEventConfig::ACSAlarmInput:
            return visitFound(model.GetAlarmInputByGUID(guid));
        case CACSEventConfig::ACSZone:
            return visitFound(model.GetZone(guid));
    }
    return false;
}

// The event types of the map split by their switch, in ascending order.
std::vector<std::int32_t> TypesSwitched(const std::map<int, bool>& types, bool enabled)
{
    std::vector<std::int32_t> numbers;
    for (const auto& [number, on] : types) {
        if (on == enabled)
            numbers.push_back(number);
    }
    return numbers;
}

corvane::TriggerActionStruct ZeroLinkage()
{
    corvane::TriggerActionStruct linkage;
    linkage.AlarmSoundID = 0;
    linkage.LinkCameraID = 0;
    return linkage;
}

bool IsPageSound(int sound)
{
    return sound == kAlarmInputSound || sound == kDeviceExceptionSound || sound == kOtherSound;
}

Dataloom::CInformationMgr* Information()
{
    return CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
}

bool HasAppPlugin(const char* id)
{
    return Foundry::CSingleton<corvane::CPluginManager>::Instance()->FindAppPlugin(id) != nullptr;
}

constexpr char kVideoWallPlugin[] = "MosaiqPlugin";

// Without the video-wall plug-in the page clears the monitor flag it reads
// (CheckPlugin), so it offers the row only where the flag is kept.
bool OffersMonitorWarning()
{
    return Corvane::SupportsMonitorWarning() && HasAppPlugin(kVideoWallPlugin);
}

// Access controllers with the element kinds given beneath them.
Dataloom::MarbDeviceNodeParam ACSNodeParam(std::vector<unsigned int> elementKinds)
{
    Dataloom::MarbDeviceNodeParam param;
    param.bWithOffline = 1;
    param.vecDeviceCategories = {static_cast<unsigned int>(corvane::Device::AccessControlDevice)};
    param.bWithElements = elementKinds.empty() ? 0 : 1;
    param.vecElementKinds = std::move(elementKinds);
    return param;
}

}  // namespace

CACSEventConfig::CACSEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CObjectLinkageEventConfig(
          form, parent,
          {*form.m_pComboBox_TriggerCamera, *form.m_pComboxAlarmSound, *form.m_pTableWidgetACSLinks, true})
{
    m_struLinkage.AlarmSoundID = -1;
    m_struLinkage.LinkCameraID = -1;
    m_struLinkageBackup = m_struLinkage;
    CPublicClientController* controller = EventPageController();
    m_pEncodeGroupModel = controller ? controller->GetEncodeGroupMgrModel() : nullptr;
    if (!m_pEncodeGroupModel)
        return;

    auto* cameras = new CCombinationModelWithClearItem(this);
    cameras->AddModel(m_pEncodeGroupModel);
    m_ui.m_pComboBox_TriggerCamera->SetLocationModel(cameras);
    m_ui.m_pComboBox_TriggerCamera->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    connect(m_ui.m_pComboBox_TriggerCamera, &CGroupComboBox::SignalPressed, this,
            &CACSEventConfig::OnComboBoxTriggerCameraPressed);
    Corvane::KeepChosenCameraOnArrival(*this, *m_ui.m_pComboBox_TriggerCamera,
                                       [this] { return HasObject() ? m_struLinkage.LinkCameraID : -1; });
    connect(m_pEncodeGroupModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &CACSEventConfig::OnRowsAboutToBeRemoved);

    CCheckTableWidgetEx& actions = *m_ui.m_pTableWidgetACSLinks;
    Corvane::FillObjectActionRows(actions, *m_ui.m_pComboxAlarmSound);
    m_bEMapHidden = !Corvane::HasEMapPlugin();
    if (actions.TopLevelItemCount() > kEMapRow)
        actions.setRowHidden(kEMapRow, actions.rootIndex(), m_bEMapHidden);
    const int monitor = actions.AddBottomLevelItem();
    actions.SetText(monitor, 0, tr("Warning on Monitor"));
    actions.SetCheckState(monitor, 0, false);
    actions.setRowHidden(monitor, actions.rootIndex(), !OffersMonitorWarning());

    m_ui.m_pTableWidgetACSEventTypes->Clear();
    m_ui.m_pTableWidgetACSEventTypes->SetColumnCount(1);
    m_ui.m_pTableWidgetACSEventTypes->SetHeaderLabel(0, tr("All"));

    m_pDeviceModel = new Dataloom::CIMarbDeviceManagerModel(
        Foundry::CSingleton<corvane::CInterfaceSet>::Instance()->GetIAbstractMarbDeviceManager(),
        ACSNodeParam(
            {Dataloom::ACSAlarmInputNode, Dataloom::ACSDoorNode, Dataloom::ACSCardReaderNode, Dataloom::ZoneNode}),
        this);
    m_ui.m_pACSDeviceTreeViewWidget->SetModel(m_pDeviceModel);
    m_ui.m_pACSDeviceTreeViewWidget->SetCurrentGroupViewIndex(m_pDeviceModel->index(0, 0));

    ConnectSignals();
    m_ui.m_pACSDeviceTreeViewWidget->SetTitle(tr("ACS Device"));

    OnAlrmSoundChanged();
    ShowACSEventCfg();
    OnACSObjectTableCheckStateChanged();
    m_ui.m_pLableEventType->hide();
    m_ui.m_pComboBoxACSMinorEventType->hide();
    if (m_pDeviceModel->rowCount() == 0)
        SetConfigable(false);
    connect(actions.model(), &QAbstractItemModel::dataChanged, this, &CACSEventConfig::OnSetCheckState);
}

CACSEventConfig::~CACSEventConfig() = default;

void CACSEventConfig::ConnectSignals()
{
    connect(m_ui.m_pACSDeviceTreeViewWidget, &CTreeViewWidget::SignalCurrentIndexChanged, this,
            &CACSEventConfig::OnTreeIndexChanged);
    connect(m_ui.m_pComboBoxACSMinorEventType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CACSEventConfig::OnACSObjectMiniTypeChanged);
    connect(m_ui.m_pBtnACSSave, &QAbstractButton::clicked, this, &CACSEventConfig::OnBtnSave);
    connect(m_ui.m_pBtnACSCopyto, &QAbstractButton::clicked, this, &CACSEventConfig::OnCopyto);
    connect(m_ui.m_pBtnACSCopyto, &QAbstractButton::clicked, this, &CACSEventConfig::OnBtnCopy);
    if (CPublicClientController* controller = EventPageController()) {
        connect(controller, &CPublicClientController::SignalSelfAlarmSoundChanged, this,
                &CACSEventConfig::OnAlrmSoundChanged);
    }
}

// ---------------------------------------------------------------- selection

void CACSEventConfig::OnTreeIndexChanged(QModelIndex miCurrent)
{
    if (miCurrent.row() < 0 || miCurrent.column() < 0 || !miCurrent.model() ||
        !m_ui.m_pACSDeviceTreeViewWidget->isVisible()) {
        Clear();
        SetConfigable(false);
        m_strObjectGUID.clear();
        return;
    }
    OfferToSaveChanges(tr("Information"), tr("Event config parameters have been modified, do you want to save?"),
                       false);
    Clear();
    SetConfigable(HasPermission());
    SelectNode(miCurrent);
}

void CACSEventConfig::SelectNode(const QModelIndex& index)
{
    const unsigned int nodeKind = index.data(CorvaGUIToolkit::NodeKindRole).toUInt();
    m_strObjectName = index.data(Qt::DisplayRole).toString();
    if (const KindRules* rules = RulesOfNode(nodeKind)) {
        m_eKind = rules->kind;
        m_strObjectGUID = index.data(rules->guidRole).toString().toStdString();
        const bool doorOrInput = m_eKind == ACSDoor || m_eKind == ACSAlarmInput;
        CCheckTableWidgetEx& actions = *m_ui.m_pTableWidgetACSLinks;
        actions.setRowHidden(kEMapRow, actions.rootIndex(), !doorOrInput || m_bEMapHidden);
    }
    InitMiniEventTypeByMajortype(m_eKind);
    Clear();
    m_ui.m_pLabelACS->SetFullText(m_strObjectName + QStringLiteral(" ") + tr("Event Configuration"));
    RefreshUIByEvent(m_eKind);
}

void CACSEventConfig::ShowACSEventCfg()
{
    if (!m_pDeviceModel)
        return;
    if (HasObject()) {
        RefreshUIByEvent(m_eKind);
        return;
    }
    const QModelIndex current = m_ui.m_pACSDeviceTreeViewWidget->CurrentGroupViewIndex();
    if (!current.isValid())
        return;
    SelectNode(current);
}

void CACSEventConfig::InitMiniEventTypeByMajortype(ACSEventType kind)
{
    disconnect(m_ui.m_pComboBoxACSMinorEventType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CACSEventConfig::OnACSObjectMiniTypeChanged);
    CCheckTableWidgetEx& table = *m_ui.m_pTableWidgetACSEventTypes;
    table.Clear();
    m_mapEventTypes.clear();
    const KindRules* rules = RulesOf(kind);
    if (rules && m_pDeviceModel) {
        VisitObject(*m_pDeviceModel, kind, m_strObjectGUID, [&](auto& object) {
            for (const EventTypeRange& range : rules->eventTypes) {
                int number = range.first;
                for (const char* caption : range.captions) {
                    const bool enabled = object.IsEventTypeEnabled(number);
                    const int row = table.AddBottomLevelItem();
                    table.SetText(row, 0, tr(caption));
                    table.SetData(row, 0, number, Qt::UserRole);
                    table.SetCheckState(row, 0, enabled);
                    m_mapEventTypes[number] = enabled;
                    ++number;
                }
            }
        });
    }
    m_mapEventTypesBackup = m_mapEventTypes;
    connect(m_ui.m_pComboBoxACSMinorEventType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CACSEventConfig::OnACSObjectMiniTypeChanged);
}

void CACSEventConfig::RefreshUIByEvent(ACSEventType kind)
{
    if (!HasObject() || !m_pDeviceModel)
        return;
    m_struLinkage = ZeroLinkage();
    m_struLinkageBackup = m_struLinkage;
    const KindRules* rules = RulesOf(kind);
    const bool found = rules && VisitObject(*m_pDeviceModel, kind, m_strObjectGUID, [&](auto& object) {
                           if (!ReadLinkage(object, rules->linkageEvent, m_struLinkage)) {
                               m_struLinkage.AlarmSoundID = -1;
                               m_struLinkage.LinkCameraID = -1;
                           }
                       });
    if (!found)
        return;
    if (!IsPageSound(m_struLinkage.AlarmSoundID))
        m_struLinkage.AlarmSoundID = -1;
    CheckPlugin();
    ShowClientLinkage();
    m_struLinkageBackup = m_struLinkage;
}

void CACSEventConfig::CheckPlugin()
{
    if (!HasAppPlugin("CartaPlugin"))
        m_struLinkage.MapAlarm = false;
    if (!HasAppPlugin(kVideoWallPlugin))
        m_struLinkage.MonitorWarning = false;
}

void CACSEventConfig::ShowClientLinkage()
{
    CCheckTableWidgetEx& actions = *m_ui.m_pTableWidgetACSLinks;
    const bool flags[] = {m_struLinkage.AudioWarning, m_struLinkage.EmailLinkage, m_struLinkage.AlarmAutoPreview,
                          m_struLinkage.MapAlarm, m_struLinkage.MonitorWarning};
    for (int row = 0; row < actions.TopLevelItemCount() && row <= kMonitorRow; ++row)
        actions.SetCheckState(row, 0, flags[row]);
    Corvane::ShowLinkedCamera(*m_ui.m_pComboBox_TriggerCamera, m_struLinkage.LinkCameraID);
    m_ui.m_pComboxAlarmSound->setCurrentIndex(m_ui.m_pComboxAlarmSound->findData(m_struLinkage.AlarmSoundID));
}

// ---------------------------------------------------------------- edit state

bool CACSEventConfig::Save()
{
    m_struLinkage.LinkCameraID = Corvane::ChosenCameraID(*m_ui.m_pComboBox_TriggerCamera);
    CCheckTableWidgetEx& actions = *m_ui.m_pTableWidgetACSLinks;
    const auto checked = [&actions](int row) { return actions.GetCheckState(row, 0) != Qt::Unchecked; };
    const auto shown = [&actions](int row) {
        return row < actions.TopLevelItemCount() && !actions.isRowHidden(row, actions.rootIndex());
    };
    m_struLinkage.AudioWarning = checked(kAudioRow);
    m_struLinkage.EmailLinkage = checked(kEmailRow);
    m_struLinkage.AlarmAutoPreview = checked(kPreviewRow);
    if (shown(kEMapRow))
        m_struLinkage.MapAlarm = checked(kEMapRow);
    if (shown(kMonitorRow))
        m_struLinkage.MonitorWarning = checked(kMonitorRow);
    const QVariant sound = m_ui.m_pComboxAlarmSound->currentData();
    m_struLinkage.AlarmSoundID =
        m_ui.m_pComboxAlarmSound->currentIndex() < 0 ? -1 : static_cast<std::int32_t>(sound.toUInt());
    CCheckTableWidgetEx& types = *m_ui.m_pTableWidgetACSEventTypes;
    m_mapEventTypes.clear();
    for (int row = 0; row < types.TopLevelItemCount(); ++row)
        m_mapEventTypes[types.GetData(row, 0, Qt::UserRole).toInt()] = types.GetCheckState(row, 0) != Qt::Unchecked;
    return true;
}

// The stored linkage as the widgets show it: a sound or a camera the combos
// do not offer shows as none. Comparing with this keeps a page the operator
// has not touched from asking to be saved.
corvane::TriggerActionStruct CACSEventConfig::AsShown(corvane::TriggerActionStruct linkage) const
{
    if (m_ui.m_pComboxAlarmSound->findData(linkage.AlarmSoundID) < 0)
        linkage.AlarmSoundID = -1;
    linkage.LinkCameraID = Corvane::ShownCameraID(*m_ui.m_pComboBox_TriggerCamera, linkage.LinkCameraID);
    return linkage;
}

bool CACSEventConfig::IsChanged()
{
    if (!m_bConfigable)
        return false;
    Save();
    return !Corvane::SameLinkage(m_struLinkage, AsShown(m_struLinkageBackup)) || m_mapEventTypes != m_mapEventTypesBackup ||
           !m_vecCopyTargets.empty();
}

void CACSEventConfig::Update()
{
    SetConfigable(m_pDeviceModel && m_pDeviceModel->rowCount() > 0 && HasPermission());
    ShowACSEventCfg();
}

void CACSEventConfig::Clear()
{
    m_ui.m_pComboBox_TriggerCamera->ClearCurrentIndex();
    m_ui.m_pLabelACS->SetFullText(QString());
    m_ui.m_pTableWidgetACSLinks->ClearCheckState();
}

void CACSEventConfig::Restore()
{
    m_struLinkage = m_struLinkageBackup;
    m_mapEventTypes = m_mapEventTypesBackup;
    m_vecCopyTargets.clear();
    ShowACSEventCfg();
}

void CACSEventConfig::SetConfigable(bool configable)
{
    m_bConfigable = configable;
    m_ui.m_pBtnACSCopyto->setEnabled(configable);
    m_ui.m_pBtnACSSave->setEnabled(configable);
    OnACSObjectTableCheckStateChanged();
}

void CACSEventConfig::OnACSObjectTableCheckStateChanged()
{
    const bool enable = m_bConfigable && HasPermission();
    for (QWidget* child : m_ui.m_pACSAlarmConotainer->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != m_ui.m_pComboBoxACSMinorEventType && child != m_ui.m_pComboxAlarmSound)
            child->setEnabled(enable);
    }
    // The event types are settings too, wherever the form puts their table.
    m_ui.m_pTableWidgetACSEventTypes->setEnabled(enable);
}

void CACSEventConfig::SetConfigItem()
{
    m_bMonitorSupported = Corvane::SupportsMonitorWarning();
    CCheckTableWidgetEx& actions = *m_ui.m_pTableWidgetACSLinks;
    if (actions.TopLevelItemCount() > 4)
        actions.setRowHidden(kMonitorRow, actions.rootIndex(), !OffersMonitorWarning());
}

// ---------------------------------------------------------------- save and copy

bool CACSEventConfig::WriteObject(const std::string& guid, const corvane::TriggerActionStruct& linkage,
                                  bool& linkageWritten, bool& typesWritten)
{
    const KindRules* rules = RulesOf(m_eKind);
    return rules && VisitObject(*m_pDeviceModel, m_eKind, guid, [&](auto& object) {
               linkageWritten = WriteLinkage(object, rules->linkageEvent, linkage);
               const bool enabled = object.SetEventTypesEnabled(TypesSwitched(m_mapEventTypes, true), true);
               const bool disabled = object.SetEventTypesEnabled(TypesSwitched(m_mapEventTypes, false), false);
               typesWritten = enabled && disabled;
           });
}

void CACSEventConfig::OnBtnSave()
{
    // Without the right the page shows its settings but writes nothing.
    if (!HasObject() || !m_pDeviceModel || !m_bConfigable)
        return;
    Save();
    if (!IsLinkageCamera(m_struLinkage, m_bMonitorSupported))
        return;
    bool linkageWritten = true;
    bool typesWritten = true;
    WriteObject(m_strObjectGUID, m_struLinkage, linkageWritten, typesWritten);
    if (linkageWritten)
        m_struLinkageBackup = m_struLinkage;
    if (typesWritten)
        m_mapEventTypesBackup = m_mapEventTypes;
    m_listFailedName.clear();
    if (Copying()) {
        CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->Run(
            m_pParent, QString::fromLatin1(Corvane::kWaitAnimationPath), tr("Processing..."), this,
            &CACSEventConfig::SaveCopyPamaters);
    }
    Information()->ShowInformationAtScreenRightBottom(
        linkageWritten && typesWritten && m_listFailedName.isEmpty() ? tr("Save successful.") : tr("Save failed."),
        m_pParent, false, false, false);
    m_vecCopyTargets.clear();
}

void CACSEventConfig::SaveCopyPamaters()
{
    const KindRules* rules = RulesOf(m_eKind);
    if (!rules || !m_pDeviceModel)
        return;
    const std::vector<std::int32_t> enabled = TypesSwitched(m_mapEventTypes, true);
    const std::vector<std::int32_t> disabled = TypesSwitched(m_mapEventTypes, false);
    for (const std::string& guid : m_vecCopyTargets) {
        // Each target keeps what was not chosen: its linkage is read first
        // and only the chosen parts are replaced.
        VisitObject(*m_pDeviceModel, m_eKind, guid, [&](auto& object) {
            corvane::TriggerActionStruct linkage;
            if (!ReadLinkage(object, rules->linkageEvent, linkage)) {
                linkage.AlarmSoundID = -1;
                linkage.LinkCameraID = -1;
            }
            if (m_struCopyItems.bEnable)
                linkage.EventEnabled = m_struLinkage.EventEnabled;
            if (m_struCopyItems.bLinkedCamera)
                linkage.LinkCameraID = m_struLinkage.LinkCameraID;
            if (m_struCopyItems.bClientAction)
                Corvane::CopyClientActions(m_struLinkage, linkage);
            if (m_struCopyItems.bLinkedCamera || m_struCopyItems.bClientAction || m_struCopyItems.bEnable) {
                if (!WriteLinkage(object, rules->linkageEvent, linkage))
                    m_listFailedName << QString::fromStdString(guid);
            }
            if (m_struCopyItems.bEnable &&
                !(object.SetEventTypesEnabled(enabled, true) && object.SetEventTypesEnabled(disabled, false)))
                m_listFailedName << QString::fromStdString(guid);
        });
    }
}

void CACSEventConfig::OnBtnCopy()
{
    const KindRules* rules = RulesOf(m_eKind);
    if (!rules || !HasObject())
        return;
    CEventParamCopy dialog(CEventParamCopy::ACSEvent, m_strObjectName, m_pParent, true);
    std::vector<unsigned int> kinds;
    if (m_eKind != ACSDevice)
        kinds.push_back(rules->nodeKind);
    CCheckedACSDeviceModel targets(ACSNodeParam(kinds), nullptr);
    Corvane::SetCopyListHeader(targets);
    CorvaGUIToolkit::CSortFilterModel* filter =
        Corvane::ListWithout(*this, targets, rules->guidRole, QString::fromStdString(m_strObjectGUID));
    if (const std::optional<CopyItemStruct> items = Corvane::ChooseCopyParts(dialog, filter)) {
        TakeCopyItems(*items);
        m_vecCopyTargets.clear();
        targets.GetCheckedItems(m_vecCopyTargets);
    }
}

// ---------------------------------------------------------------- other slots

void CACSEventConfig::OnSetCheckState()
{
    CCheckTableWidgetEx& actions = *m_ui.m_pTableWidgetACSLinks;
    disconnect(actions.model(), &QAbstractItemModel::dataChanged, this, &CACSEventConfig::OnSetCheckState);
    int visible = 0;
    int checked = 0;
    for (int row = 0; row < actions.TopLevelItemCount(); ++row) {
        if (actions.isRowHidden(row, actions.rootIndex()))
            continue;
        ++visible;
        checked += actions.GetCheckState(row, 0) != Qt::Unchecked ? 1 : 0;
    }
    for (int row : {kEMapRow, kMonitorRow}) {
        if (row >= actions.TopLevelItemCount())
            continue;
        if (visible == checked)
            actions.SetCheckState(row, 0, true);
        else if (checked == 0)
            actions.SetCheckState(row, 0, false);
    }
    connect(actions.model(), &QAbstractItemModel::dataChanged, this, &CACSEventConfig::OnSetCheckState);
}

void CACSEventConfig::OnACSObjectMiniTypeChanged(int)
{
    OfferToSaveChanges(tr("Information"), tr("Event config parameters have been modified, do you want to save?"),
                       true);
    Clear();
    RefreshUIByEvent(m_eKind);
}

void CACSEventConfig::OnRowsAboutToBeRemoved(QModelIndex miParent, int iFirst, int)
{
    if (!m_pEncodeGroupModel)
        return;
    const QModelIndex index = m_pEncodeGroupModel->index(iFirst, 0, miParent);
    if (!index.isValid())
        return;
    const KindRules* rules = RulesOfNode(index.data(CorvaGUIToolkit::NodeKindRole).toUInt());
    if (rules && index.data(rules->guidRole).toString().toStdString() == m_strObjectGUID)
        m_strObjectGUID.clear();
}
