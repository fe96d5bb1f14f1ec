// The resource import page itself: its form, its models, the tab of each
// element kind and the device side's views. The imports live in
// ImportResourceActions.cpp and ImportResourceRun.cpp.
#include "ui/ResourceManage/ImportResource.h"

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
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/NodeKind.h"
#include "Dataloom/PublicClientController.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Singleton.h"
#include "logical/PublicInterface/IAbstractTransportThirdPartyDeviceManager.h"
#include "ui/Public/ClientObjects.h"
#include "ui/Public/PublicWidget/DeviceCombinationModel.h"
#include "ui/Public/PublicWidget/EncodeDeviceCombinationModel.h"
#include "ui/ResourceManage/ChannelCaptureList.h"
#include "ui/ResourceManage/GroupMgrInterface.h"
#include "ui/ResourceManage/GroupTreeView.h"
#include "ui/ResourceManage/ImportGroupResModel.h"
#include "ui/ResourceManage/ImportGroupWidget.h"
#include "ui/ResourceManage/ImportResourceShared.h"

namespace import_resource_page {

const char* const kContext = "CImportResource";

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
