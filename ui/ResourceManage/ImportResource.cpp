#include "ui/ResourceManage/ImportResource.h"

#include <algorithm>
#include <utility>

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/LocationViewWidget.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/DeviceLoginWaitManager.h"
#include "Dataloom/IFerrantDeviceMgrModel.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "Dataloom/ISkyletAccountMgrModel.h"
#include "Dataloom/ITransportThirdPartyDeviceMgrModel.h"
#include "Dataloom/SkyletDeviceModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/NodeKind.h"
#include "Dataloom/PublicClientController.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Error.h"
#include "libFoundry/Singleton.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/AlarmOutputNode.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/ChannelControllerNode.h"
#include "logical/Entity/DoorNode.h"
#include "logical/Entity/DatabaseSession/RegionNodeSession.h"
#include "logical/Entity/DatabaseSession/ChannelControllerNodeSession.h"
#include "logical/Entity/DatabaseSession/ACSDoorNodeSession.h"
#include "logical/Entity/RegionNode.h"
#include "logical/Entity/TriggerMultiCameraActionStruct.h"
#include "logical/PublicInterface/IAbstractACSDoor.h"
#include "logical/PublicInterface/IAbstractAlarmInput.h"
#include "logical/PublicInterface/IAbstractAlarmOutput.h"
#include "logical/PublicInterface/IAbstractChannel.h"
#include "logical/PublicInterface/IAbstractController.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/IAbstractRegion.h"
#include "logical/PublicInterface/IAbstractFerrantDevice.h"
#include "logical/PublicInterface/IAbstractFerrantDeviceManager.h"
#include "logical/PublicInterface/IAbstractSkylet.h"
#include "logical/PublicInterface/IAbstractSkyletChannel.h"
#include "logical/PublicInterface/IAbstractSkyletManager.h"
#include "logical/PublicInterface/IAbstractTransportThirdPartyDeviceManager.h"
#include "logical/PublicInterface/TriggerActionStruct.h"
#include "ui/Public/ClientObjects.h"
#include "ui/Public/PublicWidget/DeviceCombinationModel.h"
#include "ui/Public/PublicWidget/EncodeDeviceCombinationModel.h"
#include "ui/ResourceManage/ChannelCaptureList.h"
#include "ui/ResourceManage/DeviceLoginWait.h"
#include "ui/ResourceManage/GroupMgrInterface.h"
#include "ui/ResourceManage/GroupTreeView.h"
#include "ui/ResourceManage/ImportGroupResModel.h"
#include "ui/ResourceManage/ImportGroupWidget.h"
#include "ui/ResourceManage/ImportedLinkage.h"

namespace import_resource_page {

constexpr unsigned int kNoGroup = 0xFFFFFFFFu;
constexpr unsigned long kAppend = ~0ul;
constexpr int kGroupIDRole = Dataloom::GroupIDRole;
const char* const kContext = "CImportResource";
// The client's code for an element no device manager of this page handles.
constexpr std::int32_t kNoDeviceManager = 103;
const char* const kLoading = ":/Corvane/Dialog/Images/Public/Control/Dialog/Loading.gif";

// What a kind's tab shows and which texts its imports use.
struct KindTexts
{
    const char* tab;
    const char* title;
    CImportGroupWidget::ResourceType groupSideKind;
    const char* normalIcon;
    const char* hoverIcon;
};

const KindTexts kKinds[] = {
    {QT_TRANSLATE_NOOP("CImportResource", "Encode Channel"), QT_TRANSLATE_NOOP("CImportResource", "Encode Channel"),
     CImportGroupWidget::Camera, ":/Corvane/Tree/Images/Public/Control/Tree/ChannelTab.png",
     ":/Corvane/Tree/Images/Public/Control/Tree/ChannelTabHover.png"},
    {QT_TRANSLATE_NOOP("CImportResource", "Alarm Input"), QT_TRANSLATE_NOOP("CImportResource", "Alarm Input"),
     CImportGroupWidget::AlarmInput, ":/Corvane/Tree/Images/Public/Control/Tree/AlarmInputTab.png",
     ":/Corvane/Tree/Images/Public/Control/Tree/AlarmInputTabHover.png"},
    {QT_TRANSLATE_NOOP("CImportResource", "Alarm Output"), QT_TRANSLATE_NOOP("CImportResource", "Alarm Output"),
     CImportGroupWidget::AlarmOutput, ":/Corvane/Tree/Images/Public/Control/Tree/AlarmOutputTab.png",
     ":/Corvane/Tree/Images/Public/Control/Tree/AlarmOutputTabHover.png"},
    {QT_TRANSLATE_NOOP("CImportResource", "ThirdParty Channel"),
     QT_TRANSLATE_NOOP("CImportResource", "ThirdParty Channel"), CImportGroupWidget::ThirdPartyCamera,
     ":/Corvane/Tree/Images/Public/Control/Tree/ChannelTab.png",
     ":/Corvane/Tree/Images/Public/Control/Tree/ChannelTabHover.png"},
    {QT_TRANSLATE_NOOP("CImportResource", "RegionInput"), QT_TRANSLATE_NOOP("CImportResource", "Arming Region"),
     CImportGroupWidget::Region, ":/Corvane/EventManagement/Images/EventManagement/Region.png",
     ":/Corvane/EventManagement/Images/EventManagement/RegionHover.png"},
    {QT_TRANSLATE_NOOP("CImportResource", "Door"), QT_TRANSLATE_NOOP("CImportResource", "Door"),
     CImportGroupWidget::Door, ":/Corvane/EventManagement/Images/EventManagement/Door.png",
     ":/Corvane/EventManagement/Images/EventManagement/DoorHover.png"},
    {QT_TRANSLATE_NOOP("CImportResource", "Channel Controller"),
     QT_TRANSLATE_NOOP("CImportResource", "Channel Controller"), CImportGroupWidget::ChannelController,
     ":/Corvane/EventManagement/Images/EventManagement/Door.png",
     ":/Corvane/EventManagement/Images/EventManagement/DoorHover.png"},
};

QString Tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

Dataloom::CInformationMgr& Information()
{
    return *CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
}

corvane::CPluginManager& Host()
{
    return *Foundry::CSingleton<corvane::CPluginManager>::Instance();
}

std::string Utf8(const QVariant& value)
{
    return value.toString().toUtf8().toStdString();
}

unsigned int NodeKindOf(const QModelIndex& index)
{
    return index.data(CorvaGUIToolkit::NodeKindRole).toUInt();
}

// The row of that kind whose device GUID this is, at any depth of model;
// invalid when there is none.
QModelIndex DeviceRowOf(const QAbstractItemModel& model, unsigned int kind, const std::string& guid)
{
    const QModelIndexList rows = model.match(model.index(0, 0), CorvaGUIToolkit::DeviceGUIDRole,
                                             QString::fromUtf8(guid.c_str()), -1,
                                             Qt::MatchExactly | Qt::MatchRecursive);
    const auto found =
        std::find_if(rows.begin(), rows.end(), [kind](const QModelIndex& row) { return NodeKindOf(row) == kind; });
    return found == rows.end() ? QModelIndex() : *found;
}

QList<QModelIndex> ChildrenOf(const QModelIndex& row)
{
    QList<QModelIndex> children;
    for (int child = 0; row.isValid() && row.model()->index(child, 0, row).isValid(); ++child)
        children.append(row.model()->index(child, 0, row));
    return children;
}

// A failed element's line: its name, after its device's where the two differ,
// and why it failed.
QString FailureLine(const QModelIndex& element, const Foundry::Error::_ErrorCode& error)
{
    const QString device = element.parent().data(Qt::DisplayRole).toString();
    const QString name = element.data(Qt::DisplayRole).toString();
    QString line = device.isEmpty() || device == name ? name : device + QLatin1Char(' ') + name;
    if (const CPublicClientController* controller = Corvane::PublicController())
        line += QStringLiteral(": ") + controller->GetErrorInfoByCode(error.source, error.code);
    return line;
}

// Keeps the copy that matches and gives every other back.
template <class Copy, class Match, class Destroy>
Copy* TakeMatching(const std::vector<Copy*>& copies, Match match, Destroy destroy)
{
    Copy* found = nullptr;
    for (Copy* copy : copies) {
        if (!found && match(*copy))
            found = copy;
        else
            destroy(copy);
    }
    return found;
}

// The zone of an alarm panel's zone row, by the zone ID the row holds.
corvane::IAbstractRegion* PanelZone(const QModelIndex& zone)
{
    corvane::IAbstractFerrantDeviceManager* panels = Host().GetIAbstractFerrantManager();
    if (!panels)
        return nullptr;
    std::vector<corvane::IAbstractRegion*> zones;
    panels->CreateAbstractZoneCopys(zones, zone.parent().data(CorvaGUIToolkit::DeviceIDRole).toUInt());
    const int id = zone.data(Dataloom::FerrantZoneIDRole).toInt();
    return TakeMatching(
        zones, [id](const corvane::IAbstractRegion& z) { return QString::fromStdString(z.GetRegionGUID()).toInt() == id; },
        [panels](corvane::IAbstractRegion* z) { panels->DestroyAbstractRegionCopy(z); });
}

void GiveBackPanelZone(corvane::IAbstractRegion* zone)
{
    if (corvane::IAbstractFerrantDeviceManager* panels = Host().GetIAbstractFerrantManager())
        panels->DestroyAbstractRegionCopy(zone);
}

// Runs the loop inside one transaction of the entity database: the nodes it
// creates reach the disk in one commit, also when the loop stops early.
template <class Session, class Loop>
void InOneTransaction(Loop loop)
{
    Session::Begin();
    loop();
    Session::Commit();
}

}  // namespace import_resource_page

namespace irp = import_resource_page;

// The codes and texts of one element kind's import.
struct CImportResource::KindRules
{
    std::int32_t totalLimitCode;
    std::int32_t groupLimitCode;
    std::int32_t duplicateCode;
    // Told for an element whose copy could not be had when nothing said why.
    std::int32_t missingCode;
    const char* totalLimitText;
    const char* groupLimitText;
    const char* allOfDeviceText;
    const char* allSelectedText;
    // The element rows the kind takes, by node kind; empty: every row.
    std::vector<unsigned int> elementKinds;
};

// What one import call counts; nothing survives the call.
struct CImportResource::ImportRun
{
    enum Outcome
    {
        Created,
        Refused,
        NoElement,
    };

    unsigned long created = 0;
    int duplicates = 0;
    // One line per element not imported: its name and why.
    QStringList failed;
    QString limitText;
};

namespace import_resource_page {

using Rules = CImportResource::KindRules;

const Rules kChannelRules{
    201,
    212,
    204,
    115,
    QT_TRANSLATE_NOOP("CImportResource", "Already has maximum cameras."),
    QT_TRANSLATE_NOOP("CImportResource", "This group has maximum cameras."),
    QT_TRANSLATE_NOOP("CImportResource", "All channel(s) of this device are already existed in the group."),
    QT_TRANSLATE_NOOP("CImportResource", "The selected channel(s) are already existed in the group."),
    {Dataloom::ChannelNode}};
const Rules kAlarmInputRules{
    202,
    213,
    205,
    208,
    QT_TRANSLATE_NOOP("CImportResource", "Already has maximum alarm inputs."),
    QT_TRANSLATE_NOOP("CImportResource", "This group has maximum alarm inputs."),
    QT_TRANSLATE_NOOP("CImportResource", "All alarm input(s) of this device are already existed in the group."),
    QT_TRANSLATE_NOOP("CImportResource", "The selected alarm input(s) are already existed in the group."),
    {Dataloom::DeviceAlarmInputNode, Dataloom::ACSAlarmInputNode, Dataloom::ACSAlarmInputNodeAlias}};
const Rules kAlarmOutputRules{
    224,
    225,
    226,
    227,
    QT_TRANSLATE_NOOP("CImportResource", "Already has maximum alarm outputs."),
    QT_TRANSLATE_NOOP("CImportResource", "This group has maximum alarm outputs."),
    QT_TRANSLATE_NOOP("CImportResource", "All alarm output(s) of this device are already existed in the group."),
    QT_TRANSLATE_NOOP("CImportResource", "The selected alarm output(s) are already existed in the group."),
    {Dataloom::DeviceAlarmOutputNode}};
const Rules kRegionRules{
    216,
    217,
    218,
    219,
    QT_TRANSLATE_NOOP("CImportResource", "Already has maximum regions."),
    QT_TRANSLATE_NOOP("CImportResource", "This group has maximum alarm regions."),
    QT_TRANSLATE_NOOP("CImportResource", "All region(s) of this device are already existed in the group."),
    QT_TRANSLATE_NOOP("CImportResource", "The selected region(s) are already existed in the group."),
    {Dataloom::ZoneNode}};
const Rules kDoorRules{
    220,
    221,
    222,
    223,
    QT_TRANSLATE_NOOP("CImportResource", "Already has maximum doors."),
    QT_TRANSLATE_NOOP("CImportResource", "This group has maximum doors."),
    QT_TRANSLATE_NOOP("CImportResource", "All door(s) of this device are already existed in the group."),
    QT_TRANSLATE_NOOP("CImportResource", "The selected door(s) are already existed in the group."),
    {Dataloom::ACSDoorNode}};
const Rules kControllerRules{
    224,
    225,
    226,
    227,
    QT_TRANSLATE_NOOP("CImportResource", "Already has maximum controllers."),
    QT_TRANSLATE_NOOP("CImportResource", "This group has maximum controllers."),
    QT_TRANSLATE_NOOP("CImportResource", "All controller(s) of this device are already existed in the group."),
    QT_TRANSLATE_NOOP("CImportResource", "The selected controller(s) are already existed in the group."),
    {Dataloom::ACSControllerNode}};

// The element of a maker's device row, found among the device's copies by a
// key read from the element row.
template <class Copy, class List, class KeyOf, class Destroy>
Copy* MarbElement(const QModelIndex& device, const std::string& key, List list, KeyOf keyOf, Destroy destroy)
{
    corvane::IAbstractMarbDeviceManager* marb = Host().GetIAbstractMarbDeviceManager();
    const std::string guid = Utf8(device.data(CorvaGUIToolkit::DeviceGUIDRole));
    if (!marb || key.empty() || guid.empty())
        return nullptr;
    std::vector<Copy*> copies;
    list(*marb, copies, guid);
    return TakeMatching(
        copies, [&](const Copy& copy) { return keyOf(copy) == key; }, [&](Copy* copy) { destroy(*marb, copy); });
}

}  // namespace import_resource_page

CImportResource::CImportResource(QWidget* parent, ResourceType type) : QFrame(parent), m_eResourceType(type)
{
    SetupForm();
    CreateModels();
    connect(m_pTabTitle, &QTabWidget::currentChanged, this, &CImportResource::OnTitleTabChanged);
    m_pDeviceTreeView->SetMultiSelectEnabled(true);
    qRegisterMetaType<CorvaGUIToolkit::CItemDataRole>("CorvaGUIToolkit::CItemDataRole");
    connect(m_pDeviceTreeView, &CGroupTreeView::SignalClicked, this, &CImportResource::OnDeviceTreeItemRightClicked);
    connect(m_pDeviceTreeView, &CGroupTreeView::SignalAllExpanded, this, &CImportResource::OnDeviceTreeViewAllExpanded);
    m_pLocationViewWidget->SetView(m_pDeviceTreeView);
    RefreshDeviceCombo();
    connect(m_pEncodeDeviceModel, &QAbstractItemModel::rowsInserted, this, &CImportResource::RefreshDeviceCombo);
    connect(m_pEncodeDeviceModel, &QAbstractItemModel::rowsRemoved, this, &CImportResource::RefreshDeviceCombo);
    connect(m_pComboxDevice, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CImportResource::OnDeviceComboxChanged);
    connect(m_pBtnListView, &QPushButton::clicked, this, &CImportResource::OnViewModeChanged);
    connect(m_pBtnPictureView, &QPushButton::clicked, this, &CImportResource::OnViewModeChanged);
    m_pBtnExpandAll->setToolTip(tr("All Shrink"));
    connect(m_pBtnExpandAll, &QPushButton::clicked, this, &CImportResource::OnBtnExpandAllClicked);
    m_pChanPictureList->SetDeviceModel(m_pEncodeDeviceModel);
    connect(m_pChanPictureList, &CChannelCaptureList::SignalPictureListImport, this,
            &CImportResource::OnDeviceTreeItemRightImport);
    connect(this, &CImportResource::SignalImportOneSucceed, m_pChanPictureList,
            &CChannelCaptureList::SignalMoveToNextChannel);
    connect(m_pBtnImportSelect, &QPushButton::clicked, this, &CImportResource::OnBtnImportSelectClicked);
    connect(m_pBtnImportAll, &QPushButton::clicked, this, &CImportResource::OnBtnImportAllClicked);
    BuildTabSet();
    const int position = ResourceTypeToIndex(type);
    m_pTabTitle->setCurrentIndex(position);
    OnTitleTabChanged(position);
}

CImportResource::~CImportResource()
{
    delete m_pGroupMgrInterface;
    m_mapTabVisible.clear();
}

void CImportResource::SetupForm()
{
    setObjectName(QStringLiteral("CImportResource"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pTabTitle = new QTabWidget(this);
    m_pTabTitle->setObjectName(QStringLiteral("m_pTabTitle"));
    // Seven titled tabs fit the dialog's width without scroll arrows.
    QFont tabFont = m_pTabTitle->tabBar()->font();
    tabFont.setPointSizeF(tabFont.pointSizeF() * 0.85);
    m_pTabTitle->tabBar()->setFont(tabFont);
    m_pTabTitle->setUsesScrollButtons(false);
    m_pTabTitle->setIconSize(QSize(12, 12));
    outer->addWidget(m_pTabTitle);
    QWidget** pages[] = {&m_pTabEncode,   &m_pTabAlarmIn,  &m_pTabAlarmOutput,   &m_pTabThirdParty,
                         &m_pTabRegionIn, &m_pTabAcsDoors, &m_pTabAcsControllers};
    const char* names[] = {"m_pTabEncode",   "m_pTabAlarmIn",  "m_pTabAlarmOutput",   "m_pTabThirdParty",
                           "m_pTabRegionIn", "m_pTabAcsDoors", "m_pTabAcsControllers"};
    for (int kind = 0; kind < 7; ++kind) {
        *pages[kind] = new QWidget(m_pTabTitle);
        (*pages[kind])->setObjectName(QString::fromLatin1(names[kind]));
        new QGridLayout(*pages[kind]);
        m_pTabTitle->addTab(*pages[kind], irp::Tr(irp::kKinds[kind].tab));
    }

    frame_2 = new QFrame(m_pTabEncode);
    frame_2->setObjectName(QStringLiteral("frame_2"));
    auto* grid = new QGridLayout(frame_2);
    auto* deviceRow = new QHBoxLayout;
    m_pLabelDevice = new QLabel(tr("Select Device"), frame_2);
    m_pLabelDevice->setObjectName(QStringLiteral("m_pLabelDevice"));
    m_pComboxDevice = new QComboBox(frame_2);
    m_pComboxDevice->setObjectName(QStringLiteral("m_pComboxDevice"));
    m_pComboxDevice->setMinimumWidth(200);
    deviceRow->addWidget(m_pLabelDevice);
    deviceRow->addWidget(m_pComboxDevice);
    deviceRow->addStretch(1);
    grid->addLayout(deviceRow, 0, 0, 1, 3);

    auto* deviceSide = new QWidget(frame_2);
    deviceSide->setObjectName(QStringLiteral("m_pDeviceSide"));
    deviceSide->setStyleSheet(QStringLiteral(
        "QWidget#m_pDeviceSide{border-image: url(:/Corvane/Tree/Images/Public/Control/Tree/TreeBgExA.png) 34 5 16 5;"
        " border-width: 34 5 16 5;}"));
    auto* side = new QVBoxLayout(deviceSide);
    auto* header = new QGridLayout;
    m_pLabelChannelTitle = new QLabel(deviceSide);
    m_pLabelChannelTitle->setObjectName(QStringLiteral("m_pLabelChannelTitle"));
    m_pBtnListView =
        new QPushButton(QIcon(QStringLiteral(":/Corvane/Icon/Images/Public/Icon/ListView.png")), QString(), deviceSide);
    m_pBtnListView->setObjectName(QStringLiteral("m_pBtnListView"));
    m_pBtnListView->setToolTip(tr("List"));
    m_pBtnListView->setFlat(true);
    m_pBtnPictureView =
        new QPushButton(QIcon(QStringLiteral(":/Corvane/Icon/Images/Public/Icon/IconView.png")), QString(), deviceSide);
    m_pBtnPictureView->setObjectName(QStringLiteral("m_pBtnPictureView"));
    m_pBtnPictureView->setToolTip(tr("Thumbnails"));
    m_pBtnPictureView->setFlat(true);
    m_pBtnExpandAll = new CorvaGUIToolkit::CPushButton(deviceSide);
    m_pBtnExpandAll->setObjectName(QStringLiteral("m_pBtnExpandAll"));
    m_pBtnExpandAll->setIcon(QIcon(QStringLiteral(":/Corvane/Tree/Images/Public/Control/Tree/TreeArrowUp.png")));
    header->addWidget(m_pLabelChannelTitle, 0, 0);
    header->addWidget(m_pBtnListView, 0, 1);
    header->addWidget(m_pBtnPictureView, 0, 2);
    header->setColumnStretch(3, 1);
    header->addWidget(m_pBtnExpandAll, 0, 4);
    side->addLayout(header);
    m_pStackWidget = new QStackedWidget(deviceSide);
    m_pStackWidget->setObjectName(QStringLiteral("m_pStackWidget"));
    m_pChanPictureList = new CChannelCaptureList(m_pStackWidget);
    m_pStackWidget->addWidget(m_pChanPictureList);
    auto* treePage = new QWidget(m_pStackWidget);
    auto* treeColumn = new QVBoxLayout(treePage);
    treeColumn->setContentsMargins(0, 0, 0, 0);
    m_pLocationViewWidget = new CorvaGUIToolkit::CLocationViewWidget(treePage);
    m_pLocationViewWidget->setObjectName(QStringLiteral("m_pLocationViewWidget"));
    m_pDeviceTreeView = new CGroupTreeView(treePage);
    m_pDeviceTreeView->setObjectName(QStringLiteral("m_pDeviceTreeView"));
    treeColumn->addWidget(m_pLocationViewWidget);
    treeColumn->addWidget(m_pDeviceTreeView);
    m_pStackWidget->addWidget(treePage);
    side->addWidget(m_pStackWidget, 1);
    grid->addWidget(deviceSide, 1, 0, 3, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    m_pBtnImportSelect = new CorvaGUIToolkit::CPushButton(frame_2);
    m_pBtnImportSelect->setObjectName(QStringLiteral("m_pBtnImportSelect"));
    m_pBtnImportSelect->setText(tr("Import Select"));
    m_pBtnImportAll = new CorvaGUIToolkit::CPushButton(frame_2);
    m_pBtnImportAll->setObjectName(QStringLiteral("m_pBtnImportAll"));
    m_pBtnImportAll->setText(tr("Import All"));
    buttons->addWidget(m_pBtnImportSelect);
    buttons->addWidget(m_pBtnImportAll);
    buttons->addStretch(1);
    grid->addLayout(buttons, 1, 1);
    m_pImportGroupWidget = new CImportGroupWidget(frame_2);
    m_pImportGroupWidget->setObjectName(QStringLiteral("m_pImportGroupWidget"));
    grid->addWidget(m_pImportGroupWidget, 1, 2, 3, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    static_cast<QGridLayout*>(m_pTabEncode->layout())->addWidget(frame_2, 0, 0);
    m_pStackWidget->setCurrentIndex(0);
}

void CImportResource::CreateModels()
{
    auto groupModel = [this](Dataloom::LogicNodeParam::Slot slot) {
        Dataloom::LogicNodeParam param;
        param.nodeKinds[slot] = 1;
        return new Corvane::CImportGroupResModel(param, this);
    };
    m_pEncodeGroupModel = groupModel(Dataloom::LogicNodeParam::CameraSlot);
    m_pAlarmInputGroupModel = groupModel(Dataloom::LogicNodeParam::AlarmInputSlot);
    m_pAlarmOutputGroupModel = groupModel(Dataloom::LogicNodeParam::AlarmOutputSlot);
    m_pRegionGroupModel = groupModel(Dataloom::LogicNodeParam::RegionSlot);
    m_pDoorGroupModel = groupModel(Dataloom::LogicNodeParam::DoorSlot);
    m_pControllerGroupModel = groupModel(Dataloom::LogicNodeParam::ChannelControllerSlot);
    m_pGroupMgrInterface = new CGroupMgrInterface;

    m_pEncodeDeviceModel = new CEncodeDeviceCombinationModel(this, {false, true, true});
    m_pThirdPartyDeviceModel = new CEncodeDeviceCombinationModel(this, {true, false, false});
    auto deviceModel = [this](void (*fill)(Dataloom::MarbDeviceNodeParam&), bool panels) {
        Dataloom::MarbDeviceNodeParam marb;
        marb.bWithOffline = 1;
        fill(marb);
        Dataloom::FerrantDeviceParam panel;
        panel.bWithZones = panels ? 1 : 0;
        return new CDeviceCombinationModel(this, true, false, false, true, true, marb, panels, panel);
    };
    m_pAlarmInputDeviceModel = deviceModel([](Dataloom::MarbDeviceNodeParam& p) { p.bAlarmInputRows = 1; }, false);
    m_pAlarmOutputDeviceModel = deviceModel([](Dataloom::MarbDeviceNodeParam& p) { p.bAlarmOutputRows = 1; }, false);
    m_pDoorDeviceModel = deviceModel(
        [](Dataloom::MarbDeviceNodeParam& p) {
            p.vecDeviceCategories = {corvane::Device::AccessControlDevice};
            p.bWithElements = 1;
        },
        false);
    m_pRegionDeviceModel = deviceModel(
        [](Dataloom::MarbDeviceNodeParam& p) {
            p.vecDeviceCategories = {corvane::Device::AccessControlDevice};
            p.bWithElements = 1;
        },
        true);
    m_pControllerDeviceModel = deviceModel(
        [](Dataloom::MarbDeviceNodeParam& p) {
            p.vecDeviceCategories = {corvane::Device::AccessControlDevice};
            p.bWithElements = 1;
            p.vecElementKinds = {Dataloom::ACSControllerNode};
        },
        false);
}

void CImportResource::RefreshDeviceCombo()
{
    const QSignalBlocker blocker(m_pComboxDevice);
    const int current = m_pComboxDevice->currentIndex();
    m_pComboxDevice->clear();
    m_pComboxDevice->addItem(tr("All"));
    for (int row = 0; row < m_pEncodeDeviceModel->rowCount(); ++row)
        m_pComboxDevice->addItem(m_pEncodeDeviceModel->index(row, 0).data(Qt::DisplayRole).toString());
    m_pComboxDevice->setCurrentIndex(current >= 0 && current < m_pComboxDevice->count() ? current : 0);
}

// The optional tabs stand in the kind order, as the tab indexes are read,
// each under its kind's text.
void CImportResource::BuildTabSet()
{
    m_mapTabVisible = {{EncodeChannel, true}, {AlarmInput, true}, {AlarmOutput, true},       {ThirdPartyChannel, false},
                       {RegionInput, false},  {Door, false},      {ChannelController, false}};
    const std::pair<ResourceType, QWidget*> optional[] = {{ThirdPartyChannel, m_pTabThirdParty},
                                                          {RegionInput, m_pTabRegionIn},
                                                          {Door, m_pTabAcsDoors},
                                                          {ChannelController, m_pTabAcsControllers}};
    for (const auto& [kind, page] : optional)
        m_pTabTitle->removeTab(m_pTabTitle->indexOf(page));
    CPublicClientController* controller = Corvane::PublicController();
    if (!controller)
        return;
    const bool accessControl = controller->IsSupportAccessControl();
    m_mapTabVisible[ChannelController] = controller->IsSupportChannelController();
    m_mapTabVisible[Door] = accessControl;
    m_mapTabVisible[RegionInput] = accessControl || controller->IsSupportAlarmHost() || controller->IsSupportFerrant();
    m_mapTabVisible[ThirdPartyChannel] = irp::Host().GetIAbstractTransportThirdPartyDeviceManager() != nullptr;
    for (const auto& [kind, page] : optional) {
        if (m_mapTabVisible[kind])
            m_pTabTitle->addTab(page, irp::Tr(irp::kKinds[kind].tab));
    }
}

CImportResource::ResourceType CImportResource::IndexToResourceType(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_mapTabVisible.size()))
        return EncodeChannel;
    int count = -1;
    for (const auto& [kind, shown] : m_mapTabVisible) {
        if (shown && ++count == index)
            return kind;
    }
    return EncodeChannel;
}

int CImportResource::ResourceTypeToIndex(ResourceType type) const
{
    int count = -1;
    for (const auto& [kind, shown] : m_mapTabVisible) {
        if (shown)
            ++count;
        if (kind == type && shown)
            return count;
    }
    return count;
}

Corvane::CImportGroupResModel* CImportResource::GroupModelOf(ResourceType type) const
{
    switch (type) {
        case AlarmInput:
            return m_pAlarmInputGroupModel;
        case AlarmOutput:
            return m_pAlarmOutputGroupModel;
        case RegionInput:
            return m_pRegionGroupModel;
        case Door:
            return m_pDoorGroupModel;
        case ChannelController:
            return m_pControllerGroupModel;
        default:
            return m_pEncodeGroupModel;
    }
}

QAbstractItemModel* CImportResource::DeviceModelOf(ResourceType type) const
{
    switch (type) {
        case AlarmInput:
            return m_pAlarmInputDeviceModel;
        case AlarmOutput:
            return m_pAlarmOutputDeviceModel;
        case ThirdPartyChannel:
            return m_pThirdPartyDeviceModel;
        case RegionInput:
            return m_pRegionDeviceModel;
        case Door:
            return m_pDoorDeviceModel;
        case ChannelController:
            return m_pControllerDeviceModel;
        default:
            return m_pEncodeDeviceModel;
    }
}

bool CImportResource::CheckImportRight()
{
    CPublicClientController* controller = Corvane::PublicController();
    return controller &&
           controller->CheckOtherOperRight(UserPermission::GroupManage, this, Dataloom::NoPrivilegeNotice);
}

void CImportResource::OnTitleTabChanged(int iCurIndex)
{
    const ResourceType kind = IndexToResourceType(iCurIndex);
    m_pLocationViewWidget->ClearFilterText();
    QModelIndex current = m_pImportGroupWidget->CurrentGroupViewIndex();
    if (current.isValid() && current.parent().isValid())
        current = current.parent();
    const QVariant remembered = current.data(irp::kGroupIDRole);
    const unsigned int groupID = remembered.isValid() ? remembered.toUInt() : irp::kNoGroup;

    if (m_bThumbnailMode) {
        m_pLabelDevice->setVisible(kind == EncodeChannel);
        m_pComboxDevice->setVisible(kind == EncodeChannel);
    }
    m_pBtnListView->setVisible(kind == EncodeChannel);
    m_pBtnPictureView->setVisible(kind == EncodeChannel);

    if (QWidget* page = m_pTabTitle->widget(iCurIndex))
        static_cast<QGridLayout*>(page->layout())->addWidget(frame_2, 0, 0);
    m_eResourceType = kind;
    m_pImportGroupWidget->SetModel(irp::kKinds[kind].groupSideKind, GroupModelOf(kind));
    m_pDeviceTreeView->setModel(DeviceModelOf(kind));
    m_pLabelChannelTitle->setText(irp::Tr(irp::kKinds[kind].title));
    if (kind == EncodeChannel) {
        if (m_bThumbnailMode)
            ChangetoPictureListView();
    } else if (kind == ThirdPartyChannel) {
        ChangetoTreeView();
    } else {
        m_pStackWidget->setCurrentIndex(1);
    }
    SetTabTitleIcon();
    SetTabTitleString();
    SetOperateGroup(groupID);
    if (QItemSelectionModel* selection = m_pDeviceTreeView->selectionModel())
        connect(selection, &QItemSelectionModel::selectionChanged, this, &CImportResource::OnDeviceTreeClicked,
                Qt::UniqueConnection);

    CPublicClientController* controller = Corvane::PublicController();
    const bool mayImport = controller && controller->CheckOtherOperRight(UserPermission::GroupManage, this);
    m_pImportGroupWidget->OnUpdate(mayImport);
    m_pBtnImportSelect->setEnabled(mayImport);
    m_pBtnImportAll->setEnabled(mayImport);
    m_pChanPictureList->UpdateStatus();
}

void CImportResource::SetTabTitleString()
{
    int tab = 0;
    for (const auto& [kind, shown] : m_mapTabVisible) {
        if (!shown)
            continue;
        m_pTabTitle->setTabText(tab, irp::Tr(irp::kKinds[kind].tab));
        m_pTabTitle->setTabToolTip(tab, irp::Tr(irp::kKinds[kind].tab));
        ++tab;
    }
}

void CImportResource::SetTabTitleIcon()
{
    int tab = 0;
    for (const auto& [kind, shown] : m_mapTabVisible) {
        if (!shown)
            continue;
        const char* icon = kind == m_eResourceType ? irp::kKinds[kind].hoverIcon : irp::kKinds[kind].normalIcon;
        m_pTabTitle->setTabIcon(tab++, QIcon(QString::fromLatin1(icon)));
    }
}

void CImportResource::ChangetoPictureListView()
{
    m_pStackWidget->setCurrentIndex(0);
    m_pLabelDevice->show();
    m_pComboxDevice->show();
    m_pBtnPictureView->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/Corvane/Icon/Images/Public/Icon/ViewBtnSelected.png);}"));
    m_pBtnListView->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/Corvane/Icon/Images/Public/Icon/ListBtn.png);}"));
}

void CImportResource::ChangetoTreeView()
{
    m_pStackWidget->setCurrentIndex(1);
    m_pLabelDevice->hide();
    m_pComboxDevice->hide();
    m_pBtnPictureView->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/Corvane/Icon/Images/Public/Icon/ViewBtn.png);}"));
    m_pBtnListView->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/Corvane/Icon/Images/Public/Icon/ListBtnSelected.png);}"));
}

void CImportResource::OnViewModeChanged()
{
    const bool toPictures = sender() == m_pBtnPictureView;
    if (toPictures == m_bThumbnailMode)
        return;
    m_bThumbnailMode = toPictures;
    if (toPictures)
        ChangetoPictureListView();
    else
        ChangetoTreeView();
}

void CImportResource::OnDeviceComboxChanged(int iIndex)
{
    if (iIndex <= 0) {
        m_pChanPictureList->ShowAllDevices();
        return;
    }
    const QModelIndex device = m_pEncodeDeviceModel->index(iIndex - 1, 0);
    if (device.isValid())
        m_pChanPictureList->ShowDevice(device);
}

void CImportResource::OnBtnExpandAllClicked()
{
    m_pBtnExpandAll->setIcon(QIcon(m_bAllExpanded
                                       ? QStringLiteral(":/Corvane/Tree/Images/Public/Control/Tree/TreeArrowDown.png")
                                       : QStringLiteral(":/Corvane/Tree/Images/Public/Control/Tree/TreeArrowUp.png")));
    m_pBtnExpandAll->setToolTip(m_bAllExpanded ? tr("All Expand") : tr("All Shrink"));
    if (m_eResourceType == EncodeChannel)
        m_pChanPictureList->SetPicListFolded(m_bAllExpanded);
    m_bAllExpanded = !m_bAllExpanded;
    if (sender() != m_pBtnExpandAll)
        return;
    m_pDeviceTreeView->SetAllExpand(m_bAllExpanded);
}

void CImportResource::OnDeviceTreeViewAllExpanded(bool /*bExpand*/)
{
    OnBtnExpandAllClicked();
}

void CImportResource::SetOperateGroup(unsigned int groupID)
{
    if (groupID == irp::kNoGroup)
        return;
    Corvane::CImportGroupResModel* model = GroupModelOf(m_eResourceType);
    const QModelIndexList found = model->match(model->index(0, 0), irp::kGroupIDRole, groupID, 1, Qt::MatchExactly);
    if (found.isEmpty())
        return;
    m_pImportGroupWidget->SetExpanded(m_pImportGroupWidget->CurrentGroupViewIndex(), false);
    m_pImportGroupWidget->SetCurrentGroupViewIndex(found.first());
    m_pImportGroupWidget->SetExpanded(m_pImportGroupWidget->CurrentGroupViewIndex(), true);
}

QWidget* CImportResource::NoticeWindow() const
{
    return window();
}

bool CImportResource::CheckGroupSelection()
{
    QModelIndex current = m_pImportGroupWidget->CurrentGroupViewIndex();
    if (!current.isValid()) {
        irp::Information().ShowInformationAtScreenRightBottom(QObject::tr("Please select a group."), NoticeWindow(),
                                                              false, false, false);
        return false;
    }
    if (current.parent().isValid())
        current = current.parent();
    const bool thirdPartyGroup = current.data(Dataloom::GroupThirdPartyRole).toInt() == 1;
    if (thirdPartyGroup != (m_eResourceType == ThirdPartyChannel)) {
        irp::Information().ShowInformationAtScreenRightBottom(QObject::tr("Please select a group."), NoticeWindow(),
                                                              false, false, false);
        return false;
    }
    const QModelIndexList selected = m_pImportGroupWidget->SelectedIndexes();
    if (selected.size() >= 2 && !selected.first().parent().isValid()) {
        irp::Information().ShowInformationAtScreenRightBottom(QObject::tr("Please select a single group."),
                                                              NoticeWindow(), false, false, false);
        return false;
    }
    return true;
}

bool CImportResource::TargetGroup(unsigned int& groupId, unsigned long& position)
{
    if (!m_pDeviceTreeView->model() || !CheckImportRight() || !CheckGroupSelection())
        return false;
    const QModelIndex current = m_pImportGroupWidget->CurrentGroupViewIndex();
    if (!current.isValid())
        return false;
    const QModelIndex group = current.parent().isValid() ? current.parent() : current;
    position = current.parent().isValid() ? static_cast<unsigned long>(current.row() + 1) : irp::kAppend;
    groupId = group.data(irp::kGroupIDRole).toUInt();
    return true;
}

void CImportResource::OnBtnImportSelectClicked()
{
    unsigned int groupId = irp::kNoGroup;
    unsigned long position = irp::kAppend;
    if (!TargetGroup(groupId, position))
        return;
    QList<QModelIndex> indexes;
    if (m_pStackWidget->currentIndex() == 0) {
        m_pChanPictureList->GetSelectedChannels(indexes);
    } else if (QItemSelectionModel* selection = m_pDeviceTreeView->selectionModel()) {
        const QModelIndexList rows = selection->selectedRows(0);
        if (!rows.isEmpty() && rows.first().parent().isValid()) {
            indexes = rows;
        } else {
            for (const QModelIndex& row : rows)
                indexes.append(irp::ChildrenOf(row));
        }
    }
    if (indexes.isEmpty()) {
        irp::Information().ShowInformationAtScreenRightBottom(tr("Please select channel."), NoticeWindow(), false,
                                                              false, false);
        return;
    }
    ImportToGroup(indexes, groupId, position);
}

void CImportResource::OnBtnImportAllClicked()
{
    unsigned int groupId = irp::kNoGroup;
    unsigned long position = irp::kAppend;
    if (!TargetGroup(groupId, position))
        return;
    QList<QModelIndex> indexes;
    if (m_eResourceType == EncodeChannel && m_bThumbnailMode && m_pComboxDevice->currentIndex() > 0) {
        indexes = irp::ChildrenOf(m_pEncodeDeviceModel->index(m_pComboxDevice->currentIndex() - 1, 0));
    } else {
        QAbstractItemModel* model = m_pDeviceTreeView->model();
        const bool thirdPartyTab = m_eResourceType == ThirdPartyChannel;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex device = model->index(row, 0);
            if ((irp::NodeKindOf(device) == Dataloom::TransportDeviceNode) == thirdPartyTab)
                indexes.append(irp::ChildrenOf(device));
        }
    }
    ImportToGroup(indexes, groupId, position);
}

void CImportResource::OnDeviceTreeClicked(QItemSelection /*selectedItems*/, QItemSelection /*deselectedItems*/) {}

void CImportResource::OnDeviceTreeItemRightClicked(QModelIndex miIndex, CorvaGUIToolkit::CItemDataRole enumItemDataRole)
{
    if (!miIndex.isValid())
        return;
    if (enumItemDataRole == CorvaGUIToolkit::SecondActionIconRole)
        OnDeviceTreeItemRightImport(miIndex);
    else if (enumItemDataRole == CorvaGUIToolkit::ActionIconRole)
        RefreshDevice(miIndex);
}

// Transport devices and alarm panels offer no device object of their own.
corvane::IAbstractDevice* CImportResource::GetDevice(const QModelIndex& deviceIndex) const
{
    const unsigned int kind = irp::NodeKindOf(deviceIndex);
    const unsigned int id = deviceIndex.data(CorvaGUIToolkit::DeviceIDRole).toUInt();
    if (kind == Dataloom::TransportDeviceNode) {
        const Dataloom::CITransportThirdPartyDeviceMgrModel* transport =
            m_pThirdPartyDeviceModel->GetTransportThirdPartyDeviceMgrModel();
        return transport ? transport->FindDeviceByDeviceID(id) : nullptr;
    }
    if (kind == Dataloom::FerrantDeviceNode) {
        const Dataloom::CIFerrantDeviceMgrModel* panels = m_pRegionDeviceModel->FerrantDeviceMgrModel();
        return panels ? panels->FindFerrantDeviceByDeviceID(id) : nullptr;
    }
    if (kind == Dataloom::SkyletDeviceNode) {
        Dataloom::CISkyletAccountMgrModel* cloud = m_pEncodeDeviceModel->GetSkyletDeviceMgrModel();
        const Dataloom::CSkyletDeviceModel* device =
            cloud ? cloud->GetSkyletDeviceModel(id) : nullptr;
        return device ? device->GetDevice() : nullptr;
    }
    Dataloom::CIMarbDeviceManagerModel* marb = m_pEncodeDeviceModel->GetMarbDeviceMgrModel();
    const std::string guid = irp::Utf8(deviceIndex.data(CorvaGUIToolkit::DeviceGUIDRole));
    return marb && !guid.empty() ? marb->FindDeviceObjectByDeviceGUID(guid) : nullptr;
}

bool CImportResource::LoginDevice(const std::string& guid, const QString& failureText)
{
    const Dataloom::CIMarbDeviceManagerModel* devices = m_pEncodeDeviceModel->GetMarbDeviceMgrModel();
    const corvane::AbstractMarbDeviceStruct* device = devices ? devices->FindDeviceByDeviceGUID(guid) : nullptr;
    if (!device || device->UserID >= 0)
        return true;
    return device_login_wait::WaitForDeviceLogin(this, guid, failureText) != -1;
}

void CImportResource::OnDeviceTreeItemRightImport(QModelIndex miIndex)
{
    // The device-row icon is a way in of its own: the right is asked here too.
    if (!miIndex.isValid() || !CheckImportRight())
        return;
    corvane::IAbstractDevice* device = GetDevice(miIndex);
    if (!device)
        return;
    // The maker's devices list their elements once logged in; the others list them as they are.
    const auto* marb = dynamic_cast<const corvane::IAbstractMarbDevice*>(device);
    if (marb && device->GetDeviceCategory() != corvane::Device::CloudDevice) {
        const std::string guid = marb->GetDeviceGUID();
        const QAbstractItemModel* rows = miIndex.model();
        const unsigned int kind = irp::NodeKindOf(miIndex);
        CPublicClientController* controller = Corvane::PublicController();
        if (!LoginDevice(guid, tr("import group failed!")) || !controller || !controller->GetIDeviceByGUID(guid))
            return;
        // The login's wait let the rows change: the device's own row is found again.
        miIndex = irp::DeviceRowOf(*rows, kind, guid);
        if (!miIndex.isValid())
            return;
    }
    const unsigned int groupId = m_pImportGroupWidget->CreateGroup(miIndex.data(Qt::DisplayRole).toString());
    if (groupId == irp::kNoGroup)
        return;
    const QList<QModelIndex> indexes = irp::ChildrenOf(miIndex);
    if (indexes.isEmpty()) {
        irp::Information().ShowInformationAtScreenRightBottom(tr("There is no resource to be imported."), this, false,
                                                              false, false);
        return;
    }
    m_bItemImport = true;
    ImportToGroup(indexes, groupId, irp::kAppend);
    m_bItemImport = false;
}

// Devices of the kinds that refresh: recorders, storage and media servers,
// intercom stations, alarm hosts and access controllers.
void CImportResource::RefreshDevice(const QModelIndex& deviceIndex)
{
    auto* device = dynamic_cast<corvane::IAbstractMarbDevice*>(GetDevice(deviceIndex));
    if (!device)
        return;
    const int category = static_cast<int>(device->GetDeviceCategory());
    const bool refreshes = (category >= 0 && category <= 3) || category == 8 || (category >= 12 && category <= 17) ||
                           (category >= 101 && category <= 103);
    if (!refreshes)
        return;
    const std::string guid = device->GetDeviceGUID();
    if (device->GetLoginUserID() != -1) {
        device->RefreshOnlineState();
        return;
    }
    if (!LoginDevice(guid, tr("device login failed!")))
        return;
    CPublicClientController* controller = Corvane::PublicController();
    if (corvane::IAbstractMarbDevice* again = controller ? controller->GetIDeviceByGUID(guid) : nullptr)
        again->RefreshOnlineState();
}

void CImportResource::ImportToGroup(const QList<QModelIndex>& listed, unsigned int groupId, unsigned long position)
{
    if (listed.isEmpty())
        return;
    // Rows of other kinds under a device (an access controller's doors among
    // channels, say) are no elements of this kind.
    const std::vector<unsigned int>& kinds = RulesOf(m_eResourceType).elementKinds;
    QList<QModelIndex> indexes;
    for (const QModelIndex& row : listed) {
        if (kinds.empty() || std::find(kinds.begin(), kinds.end(), irp::NodeKindOf(row)) != kinds.end())
            indexes.append(row);
    }
    if (indexes.isEmpty()) {
        irp::Information().ShowInformationAtScreenRightBottom(tr("There is no resource to be imported."), this, false,
                                                              false, false);
        return;
    }
    switch (m_eResourceType) {
        case EncodeChannel:
        case ThirdPartyChannel:
            ImportEncodeChannelsToGroup(indexes, groupId, position);
            break;
        case AlarmInput:
            ImportAlarmInputToGroup(indexes, groupId, position);
            break;
        case AlarmOutput:
            ImportAlarmOutputToGroup(indexes, groupId, position);
            break;
        case RegionInput:
            ImportRegionInputToGroup(indexes, groupId, position);
            break;
        case Door:
            ImportDoorToGroup(indexes, groupId, position);
            break;
        case ChannelController:
            ImportChannelControllerToGroup(indexes, groupId, position);
            break;
        default:
            return;
    }
    if (!m_bItemImport)
        return;
    Corvane::CImportGroupResModel* model = GroupModelOf(m_eResourceType);
    const QModelIndexList found = model->match(model->index(0, 0), irp::kGroupIDRole, groupId, 1, Qt::MatchExactly);
    if (!found.isEmpty())
        m_pImportGroupWidget->SetCurrentGroupViewIndex(found.first());
}

// One node per element row, in order, at the position and after it. An
// element whose copy cannot be had is named among the failed: an import
// never says it succeeded for something it did not import.
template <class Create>
void CImportResource::RunImport(const QList<QModelIndex>& indexes, unsigned long position, const KindRules& rules,
                                Create create, ImportRun& run)
{
    for (int i = 0; i < indexes.size(); ++i) {
        const QModelIndex& element = indexes[i];
        const unsigned long at = position == irp::kAppend ? irp::kAppend : position + run.created;
        // A device manager that has no copy may leave no error of its own.
        Foundry::Error::SetLastError({});
        const ImportRun::Outcome outcome = create(element, at);
        if (outcome == ImportRun::Created) {
            ++run.created;
            continue;
        }
        Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
        if (outcome == ImportRun::NoElement) {
            if (error == Foundry::Error::_ErrorCode{})
                error.code = rules.missingCode;
            run.failed << irp::FailureLine(element, error);
            continue;
        }
        if (error.source == 0 && error.code == rules.duplicateCode) {
            ++run.duplicates;
            continue;
        }
        run.failed << irp::FailureLine(element, error);
        if (error.source != 0 || (error.code != rules.totalLimitCode && error.code != rules.groupLimitCode))
            continue;
        run.limitText = irp::Tr(error.code == rules.totalLimitCode ? rules.totalLimitText : rules.groupLimitText);
        for (int rest = i + 1; rest < indexes.size(); ++rest)
            run.failed << irp::FailureLine(indexes[rest], error);
        return;
    }
}

void CImportResource::Report(const ImportRun& run, const KindRules& rules, int count, QWidget* failureWindow)
{
    if (!run.failed.isEmpty()) {
        QString text = tr("Import failed!") + QLatin1Char(' ') + run.limitText + QLatin1Char(' ') + tr("Failed list:") +
                       QLatin1Char('\n');
        for (const QString& name : run.failed)
            text += name + QLatin1Char('\n');
        irp::Information().ShowInfoAtRightBottomANDAddEvent(text, failureWindow ? failureWindow : NoticeWindow());
        return;
    }
    QString text = tr("Import succeed!");
    if (run.duplicates == count)
        text = irp::Tr(m_bItemImport ? rules.allOfDeviceText : rules.allSelectedText);
    irp::Information().ShowInformationAtScreenRightBottom(text, NoticeWindow(), false, false, false);
}

const CImportResource::KindRules& CImportResource::RulesOf(ResourceType type)
{
    switch (type) {
        case AlarmInput:
            return irp::kAlarmInputRules;
        case AlarmOutput:
            return irp::kAlarmOutputRules;
        case RegionInput:
            return irp::kRegionRules;
        case Door:
            return irp::kDoorRules;
        case ChannelController:
            return irp::kControllerRules;
        default:
            return irp::kChannelRules;
    }
}

void CImportResource::ImportEncodeChannelsToGroup(const QList<QModelIndex>& indexes, unsigned int groupId,
                                                  unsigned long position)
{
    ImportRun run;
    std::vector<CGroupMgrInterface::CameraPtr> cameras;
    corvane::IAbstractMarbDeviceManager* marb = irp::Host().GetIAbstractMarbDeviceManager();
    corvane::IAbstractTransportThirdPartyDeviceManager* transport =
        irp::Host().GetIAbstractTransportThirdPartyDeviceManager();
    corvane::IAbstractSkyletManager* skylet = irp::Host().GetIAbstractSkyletManager();
    auto create = [&](const QModelIndex& element, unsigned long at) {
        const QModelIndex device = element.parent();
        corvane::IAbstractChannel* copy = nullptr;
        std::function<void(corvane::IAbstractChannel*)> giveBack;
        if (irp::NodeKindOf(device) == Dataloom::TransportDeviceNode && transport) {
            std::vector<corvane::IAbstractChannel*> channels;
            transport->CreateAbstractChannelCopys(channels, device.data(CorvaGUIToolkit::DeviceIDRole).toUInt());
            const int number = element.data(Dataloom::ChannelNoRole).toInt();
            giveBack = [transport](corvane::IAbstractChannel* c) { transport->DestroyAbstractChannelCopy(c); };
            copy = irp::TakeMatching(
                channels, [number](const corvane::IAbstractChannel& c) { return c.GetChannelNo() == number; },
                giveBack);
        } else if (irp::NodeKindOf(device) != Dataloom::SkyletDeviceNode && marb) {
            const std::string guid = irp::Utf8(element.data(Dataloom::ChannelGUIDRole));
            copy = guid.empty() ? nullptr : marb->CreateAbstractChannelCopy(guid);
            giveBack = [marb](corvane::IAbstractChannel* c) { marb->DestroyAbstractChannelCopy(c); };
        } else if (irp::NodeKindOf(device) == Dataloom::SkyletDeviceNode && skylet) {
            std::vector<corvane::IAbstractSkyletChannel*> channels;
            skylet->CreateAbstractSkyletChannelCopys(channels, device.data(CorvaGUIToolkit::DeviceIDRole).toUInt());
            const int number = element.data(Dataloom::ChannelNoRole).toInt();
            giveBack = [skylet](corvane::IAbstractChannel* c) {
                skylet->DestroyAbstractSkyletChannelCopy(static_cast<corvane::IAbstractSkyletChannel*>(c));
            };
            copy = irp::TakeMatching(
                channels, [number](const corvane::IAbstractSkyletChannel& c) { return c.GetChannelNo() == number; },
                [skylet](corvane::IAbstractSkyletChannel* c) { skylet->DestroyAbstractSkyletChannelCopy(c); });
        } else {
            Foundry::Error::SetLastError({Foundry::Error::kSourceClient, irp::kNoDeviceManager});
        }
        if (!copy)
            return ImportRun::NoElement;
        if (CGroupMgrInterface::CameraPtr camera = m_pGroupMgrInterface->CreateCamera(copy, groupId, at)) {
            cameras.push_back(camera);
            return ImportRun::Created;
        }
        const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
        giveBack(copy);
        Foundry::Error::SetLastError(error);
        return ImportRun::Refused;
    };
    RunImport(indexes, position, irp::kChannelRules, create, run);
    for (const CGroupMgrInterface::CameraPtr& camera : cameras) {
        SetImportedCameraLinkage(*camera, static_cast<std::int32_t>(camera->GetID()));
    }
    Report(run, irp::kChannelRules, indexes.size());
    if (run.failed.isEmpty() && m_pStackWidget->currentIndex() == 0 && indexes.size() == 1)
        emit SignalImportOneSucceed();
}

namespace import_resource_page {

// Creates the node of a copy through the facade; a refused copy goes back to
// its manager with the refusal kept as the last error.
template <class Copy, class Node, class MakeNode, class GiveBack>
CImportResource::ImportRun::Outcome CreateFromCopy(Copy* copy, MakeNode make, GiveBack giveBack,
                                                   std::vector<Node>& created)
{
    if (!copy)
        return CImportResource::ImportRun::NoElement;
    if (Node node = make(copy)) {
        created.push_back(node);
        return CImportResource::ImportRun::Created;
    }
    const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
    giveBack(copy);
    Foundry::Error::SetLastError(error);
    return CImportResource::ImportRun::Refused;
}

}  // namespace import_resource_page

void CImportResource::ImportAlarmInputToGroup(const QList<QModelIndex>& indexes, unsigned int groupId,
                                              unsigned long position)
{
    ImportRun run;
    std::vector<CGroupMgrInterface::AlarmInputPtr> inputs;
    auto create = [&](const QModelIndex& element, unsigned long at) {
        QVariant key = element.data(Dataloom::DeviceAlarmInputGUIDRole);
        if (Dataloom::IsACSAlarmInputNode(irp::NodeKindOf(element)))
            key = element.data(Dataloom::ACSAlarmInputIDRole);
        auto giveBack = [](corvane::IAbstractMarbDeviceManager& m, corvane::IAbstractAlarmInput* c) {
            m.DestroyAbstractAlarmInputCopy(c);
        };
        corvane::IAbstractAlarmInput* copy = irp::MarbElement<corvane::IAbstractAlarmInput>(
            element.parent(), irp::Utf8(key),
            [](corvane::IAbstractMarbDeviceManager& m, auto& copies, const std::string& guid) {
                m.CreateAbstractAlarmInputCopys(copies, guid);
            },
            [](const corvane::IAbstractAlarmInput& c) { return c.GetAlarmInputGUID(); }, giveBack);
        return irp::CreateFromCopy(
            copy,
            [&](corvane::IAbstractAlarmInput* c) { return m_pGroupMgrInterface->CreateAlarmInput(c, groupId, at); },
            [&](corvane::IAbstractAlarmInput* c) { giveBack(*irp::Host().GetIAbstractMarbDeviceManager(), c); },
            inputs);
    };
    RunImport(indexes, position, irp::kAlarmInputRules, create, run);
    for (const CGroupMgrInterface::AlarmInputPtr& input : inputs)
        SetImportedAlarmInputLinkage(*input);
    Report(run, irp::kAlarmInputRules, indexes.size());
}

void CImportResource::ImportAlarmOutputToGroup(const QList<QModelIndex>& indexes, unsigned int groupId,
                                               unsigned long position)
{
    ImportRun run;
    std::vector<CGroupMgrInterface::AlarmOutputPtr> outputs;
    auto create = [&](const QModelIndex& element, unsigned long at) {
        auto giveBack = [](corvane::IAbstractMarbDeviceManager& m, corvane::IAbstractAlarmOutput* c) {
            m.DestroyAbstractAlarmOutputCopy(c);
        };
        corvane::IAbstractAlarmOutput* copy = irp::MarbElement<corvane::IAbstractAlarmOutput>(
            element.parent(), irp::Utf8(element.data(Dataloom::DeviceAlarmOutputGUIDRole)),
            [](corvane::IAbstractMarbDeviceManager& m, auto& copies, const std::string& guid) {
                m.CreateAbstractAlarmOutputCopys(copies, guid, 0);
            },
            [](const corvane::IAbstractAlarmOutput& c) { return c.GetAlarmOutputGUID(); }, giveBack);
        return irp::CreateFromCopy(
            copy,
            [&](corvane::IAbstractAlarmOutput* c) { return m_pGroupMgrInterface->CreateAlarmOutput(c, groupId, at); },
            [&](corvane::IAbstractAlarmOutput* c) { giveBack(*irp::Host().GetIAbstractMarbDeviceManager(), c); },
            outputs);
    };
    RunImport(indexes, position, irp::kAlarmOutputRules, create, run);
    Report(run, irp::kAlarmOutputRules, indexes.size());
}

void CImportResource::ImportRegionInputToGroup(const QList<QModelIndex>& indexes, unsigned int groupId,
                                               unsigned long position)
{
    ImportRun run;
    std::vector<CGroupMgrInterface::RegionPtr> regions;
    auto create = [&](const QModelIndex& element, unsigned long at) {
        auto giveBack = [](corvane::IAbstractMarbDeviceManager& m, corvane::IAbstractRegion* c) {
            m.DestroyAbstractRegionCopy(c);
        };
        const auto make = [&](corvane::IAbstractRegion* c) {
            return m_pGroupMgrInterface->CreateRegion(c, groupId, at);
        };
        if (irp::NodeKindOf(element.parent()) == Dataloom::FerrantDeviceNode)
            return irp::CreateFromCopy(irp::PanelZone(element), make, irp::GiveBackPanelZone, regions);
        corvane::IAbstractRegion* copy = irp::MarbElement<corvane::IAbstractRegion>(
            element.parent(), irp::Utf8(element.data(Dataloom::ACSZoneIDRole)),
            [](corvane::IAbstractMarbDeviceManager& m, auto& copies, const std::string& guid) {
                m.CreateAbstractRegionCopys(copies, guid);
            },
            [](const corvane::IAbstractRegion& c) { return c.GetRegionGUID(); }, giveBack);
        return irp::CreateFromCopy(
            copy, make, [&](corvane::IAbstractRegion* c) { giveBack(*irp::Host().GetIAbstractMarbDeviceManager(), c); },
            regions);
    };
    irp::InOneTransaction<corvane::RegionNodeSession>(
        [&] { RunImport(indexes, position, irp::kRegionRules, create, run); });
    for (const CGroupMgrInterface::RegionPtr& region : regions) {
        corvane::TriggerMultiCameraActionStruct action;
        action.AudioWarning = action.EmailLinkage = action.MapAlarm = action.AlarmAutoPreview = action.MonitorWarning =
            true;
        action.AlarmSoundID = 6;
        region->SetEvent(corvane::Event::EventType(400), action);
    }
    Report(run, irp::kRegionRules, indexes.size(), parentWidget());
}

void CImportResource::ImportDoorToGroup(const QList<QModelIndex>& indexes, unsigned int groupId, unsigned long position)
{
    ImportRun run;
    std::vector<CGroupMgrInterface::DoorPtr> doors;
    auto create = [&](const QModelIndex& element, unsigned long at) {
        auto giveBack = [](corvane::IAbstractMarbDeviceManager& m, corvane::IAbstractACSDoor* c) {
            m.DestroyAbstractACSDoorCopy(c);
        };
        corvane::IAbstractACSDoor* copy = irp::MarbElement<corvane::IAbstractACSDoor>(
            element.parent(), irp::Utf8(element.data(Dataloom::ACSDoorIDRole)),
            [](corvane::IAbstractMarbDeviceManager& m, auto& copies, const std::string& guid) {
                m.CreateAbstractACSDoorCopys(copies, guid, 0);
            },
            [](const corvane::IAbstractACSDoor& c) { return c.GetDoorGUID(); }, giveBack);
        return irp::CreateFromCopy(
            copy, [&](corvane::IAbstractACSDoor* c) { return m_pGroupMgrInterface->CreateACSDoor(c, groupId, at); },
            [&](corvane::IAbstractACSDoor* c) { giveBack(*irp::Host().GetIAbstractMarbDeviceManager(), c); }, doors);
    };
    irp::InOneTransaction<corvane::ACSDoorNodeSession>(
        [&] { RunImport(indexes, position, irp::kDoorRules, create, run); });
    Report(run, irp::kDoorRules, indexes.size(), parentWidget());
}

void CImportResource::ImportChannelControllerToGroup(const QList<QModelIndex>& indexes, unsigned int groupId,
                                                     unsigned long position)
{
    ImportRun run;
    std::vector<CGroupMgrInterface::ChannelControllerPtr> controllers;
    auto create = [&](const QModelIndex& element, unsigned long at) {
        auto giveBack = [](corvane::IAbstractMarbDeviceManager& m, corvane::IAbstractController* c) {
            m.DestroyAbstractControllerCopy(c);
        };
        corvane::IAbstractController* copy = irp::MarbElement<corvane::IAbstractController>(
            element.parent(), irp::Utf8(element.data(Dataloom::ACSControllerIDRole)),
            [](corvane::IAbstractMarbDeviceManager& m, auto& copies, const std::string& guid) {
                m.CreateAbstractControllerCopys(copies, guid);
            },
            [](const corvane::IAbstractController& c) { return c.GetControllerGUID(); }, giveBack);
        return irp::CreateFromCopy(
            copy,
            [&](corvane::IAbstractController* c) { return m_pGroupMgrInterface->CreateChannelController(c, groupId, at); },
            [&](corvane::IAbstractController* c) { giveBack(*irp::Host().GetIAbstractMarbDeviceManager(), c); },
            controllers);
    };
    irp::InOneTransaction<corvane::ChannelControllerNodeSession>(
        [&] { RunImport(indexes, position, irp::kControllerRules, create, run); });
    Report(run, irp::kControllerRules, indexes.size(), parentWidget());
}
