#include "ui/ResourceManage/ResourceMgr.h"

#include <vector>

#include <QKeyEvent>
#include <QPixmap>

#include "CorvaGUIToolkit/File.h"
#include "CorvaGUIToolkit/MutilColumnFilterProxyModel.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/LogicModel.h"
#include "Dataloom/LogicNodeParam.h"
#include "Dataloom/PublicClientController.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/IClientManagerPluginAPI.h"
#include "logical/PublicInterface/IDeviceView.h"
#include "ui/ResourceManage/StornixLogTools.h"
#include "ui/SystemOption/DeviceSettingsTools.h"
#include "ui/MainWindow/PageTexts.h"
#include "ui/Public/ClientObjects.h"
#include "ui/ResourceManage/AddDeviceTypeDlg.h"
#include "ui/ResourceManage/DeviceResourceModel.h"
#include "ui/ResourceManage/DeviceResourceTranslation.h"
#include "ui/ResourceManage/GroupListModel.h"
#include "ui/ResourceManage/GroupMgrInterface.h"
#include "ui/ResourceManage/SMSManage.h"
#include "ui_ResourceMgr.h"

namespace resource_mgr_panel {

constexpr int kStackFirstAddedPage = 2;
// Role of the "Add Device Type" node of the device-type tree.
constexpr int kAddDeviceTypeRole = Qt::UserRole + 1;

QString SkyletName()
{
    const CPublicClientController* controller = Corvane::PublicController();
    return controller ? controller->GetSkyletTrans() : QString();
}

}  // namespace resource_mgr_panel

namespace Corvane {

namespace rmp = resource_mgr_panel;

CResourceMgr::CResourceMgr(QWidget* parent)
    : QFrame(parent), CIdleNamedPage<>(Texts()), m_pUi(std::make_unique<Ui_CResourceMgr>())
{
    m_pUi->setupUi(this);
    m_pGroupMgrInterface = std::make_unique<CGroupMgrInterface>();
    m_pListModel = new CGroupListModel(this);
    m_pFilterModel = new CorvaGUIToolkit::CMutilColumnFilterProxyModel(this);
    WireTable();
    CreateLogicModel();

    m_pUi->m_pTabWidget->setTabIcon(0,
                                    QIcon(QStringLiteral(":/Corvane/Tree/Images/Public/Control/Tree/TabServer.png")));
    m_pUi->m_pTabWidget->setTabIcon(1,
                                    QIcon(QStringLiteral(":/Corvane/Tree/Images/Public/Control/Tree/GroupHover.png")));
    connect(m_pUi->m_pTabWidget, &QTabWidget::currentChanged, this, &CResourceMgr::OnCurrentTabChanged);
    connect(m_pUi->m_pFrameDeviceResource, &CDeviceResourceMgr::SignalShowDeviceFram, this,
            &CResourceMgr::OnSignalShowDeviceFram);

    AddPluginPages();
    m_pSMSManage = new CSMSManage(this);
    m_pUi->m_pStackedWidget->addWidget(m_pSMSManage);

    m_pUi->m_pTabWidget->setCurrentIndex(0);
    OnCurrentTabChanged(rmp::kStackFirstAddedPage);
    const CDeviceResourceTranslation translation;
    m_pUi->m_pFrameDeviceResource->SetLableInfo(translation.GetMarbDeviceDescription());
    m_pUi->m_pFrameDeviceResource->SetLableInfoToolTip(translation.GetMarbDeviceFullDescription());
    Update();
}

CResourceMgr::~CResourceMgr() = default;

const PageTexts& CResourceMgr::Texts()
{
    static const PageTexts texts{
        "ResourceManagement",
        "Corvane::CResourceMgr",
        QT_TRANSLATE_NOOP("Corvane::CResourceMgr", "Device Management"),
        QT_TRANSLATE_NOOP("Corvane::CResourceMgr",
                          "Server resources management and import, export, modify, configure of the group resources."),
        ":/Corvane/ControlPanel/Images/ControlPanel/ResourceManagement.png",
        ":/Corvane/Navigate/Images/Public/Component/Navigate/DeviceManagement.png",
        ":/Corvane/Menu/Images/System/Menu/ResourceManagement.png",
    };
    return texts;
}

QWidget* CResourceMgr::GetOperatorView() const
{
    return const_cast<CResourceMgr*>(this);
}

void CResourceMgr::UpdateAfterSwitchUser()
{
    Update();
    for (corvane::IClientManagerPluginAPI* plugin : CDeviceResourceModel::ManagerPlugins()) {
        if (corvane::IDeviceView* view = plugin->GetDeviceView())
            view->UpdateView();
    }
    m_pSMSManage->UpdateAfterSwitchUser();
}

void CResourceMgr::SetCurrentTabIndex(int index)
{
    m_pUi->m_pTabWidget->setCurrentIndex(index);
    OnCurrentTabChanged(index);
}

int CResourceMgr::GetCurrentTabIndex() const
{
    return m_pUi->m_pTabWidget->currentIndex();
}

void CResourceMgr::HideTabHeader()
{
    m_pUi->m_pTabWidget->setStyleSheet(QStringLiteral("CorvaGUIToolkit--CTabBar::tab{ height:0px; border:0px; }"));
}

void CResourceMgr::ShowTabHeader()
{
    m_pUi->m_pTabWidget->setStyleSheet(
        CorvaGUIToolkit::CFile::ReadAll(QStringLiteral(":/CorvaGUIToolKit/Qss/Qss/CorvaGUIToolkit/Tab.qss")));
}

void CResourceMgr::ShowAddDeviceTypeNode(bool show)
{
    m_pUi->m_pFrameDeviceResource->ShowAddDeviceTypeNode(show);
}

bool CResourceMgr::GetSelectMarbDevGUIID(std::string& guid, int& reason)
{
    CPublicClientController* controller = Corvane::PublicController();
    corvane::IAbstractMarbDeviceManager* devices = corvane::CPluginManager::Instance()->GetIAbstractMarbDeviceManager();
    corvane::AbstractMarbDeviceStruct device;
    if (!m_pMarbDeviceView || !m_pMarbDeviceView->GetSelectDevGUIID(guid, reason) || !controller || !devices ||
        !controller->GetIDeviceByGUID(guid) || !devices->GetAbstractDeviceStructByDeviceGUID(device, guid)) {
        reason = 1;
        return false;
    }
    if (device.UserID == -1) {
        reason = 2;
        return false;
    }
    if (!controller->CheckServerOperRight(UserPermission::DeviceParamConfig, std::string(), guid,
                                          corvane::Device::EncodeDevice, device.DeviceName, this,
                                          Dataloom::NoPrivilegeNotice)) {
        reason = 4;
        return false;
    }
    if (device.DeviceCategory != corvane::Device::AlarmHost) {
        reason = 3;
        return false;
    }
    return true;
}

void CResourceMgr::ShowDeviceFram(int n)
{
    m_pUi->m_pStackedWidget->setCurrentIndex(n + rmp::kStackFirstAddedPage);
}

// Keys no child took stop here: the host around the panel never sees them.
void CResourceMgr::keyPressEvent(QKeyEvent*) {}

void CResourceMgr::keyReleaseEvent(QKeyEvent*) {}

void CResourceMgr::CreateLogicModel()
{
    Dataloom::LogicNodeParam param;
    param.bOnlineOnly = 0;
    param.bAllAlarmInputs = 1;
    // Every resource kind is listed under its group: the table shows them all.
    for (int slot : {1, 5, 6, 8, 10, 12, 14})
        param.nodeKinds[slot] = 1;
    m_pLogicModel = new Dataloom::CLogicModel(corvane::CPluginManager::Instance()->GetIGroupManager(), this, param);
    connect(m_pLogicModel, &QAbstractItemModel::dataChanged, this, &CResourceMgr::OnModelDataChanged);
    connect(m_pUi->m_pGroupResMgr, &CGroupResourceMgr::SignalGroupResourceItemClicked, this,
            &CResourceMgr::OnGroupResourceItemClicked, Qt::QueuedConnection);
    m_pUi->m_pGroupResMgr->SetGroupMgrModel(m_pLogicModel);
}

// Each plug-in's page joins the stack, matched or not; the kinds come from
// the device managers the plug-in supplied.
void CResourceMgr::AddPluginPages()
{
    // Without state of its own, and outliving every page it is handed to.
    static CStornixLogTools s_stornixLogTools;
    static CDeviceSettingsTools s_deviceSettingsTools;
    for (corvane::IClientManagerPluginAPI* plugin : CDeviceResourceModel::ManagerPlugins()) {
        corvane::IDeviceView* view = plugin->GetDeviceView();
        QWidget* page = view ? view->GetViewWidget() : nullptr;
        if (!page)
            continue;
        view->SetDeviceLogTools(&s_stornixLogTools);
        view->SetDeviceSettingsTools(&s_deviceSettingsTools);
        switch (CDeviceResourceModel::KindOfPlugin(
            *plugin, {CDeviceResourceModel::MarbDevice, CDeviceResourceModel::TransportThirdPartyDevice,
                      CDeviceResourceModel::SkyletDevice, CDeviceResourceModel::FerrantDevice,
                      CDeviceResourceModel::UpgradeServer})) {
            case CDeviceResourceModel::MarbDevice:
                m_pMarbDevicePage = page;
                m_pMarbDeviceView = view;
                break;
            case CDeviceResourceModel::TransportThirdPartyDevice:
                m_pTransportThirdPartyPage = page;
                break;
            case CDeviceResourceModel::SkyletDevice:
                m_pSkyletPage = page;
                break;
            case CDeviceResourceModel::FerrantDevice:
                m_pFerrantPage = page;
                break;
            case CDeviceResourceModel::UpgradeServer:
                m_pUpgradeServerPage = page;
                break;
            default:
                break;
        }
        m_pUi->m_pStackedWidget->addWidget(page);
    }
}

void CResourceMgr::ShowPage(QWidget* page)
{
    const int index = page ? m_pUi->m_pStackedWidget->indexOf(page) : -1;
    if (index >= 0)
        m_pUi->m_pStackedWidget->setCurrentIndex(index);
}

void CResourceMgr::OnCurrentTabChanged(int iIndex)
{
    QTabWidget* tabs = m_pUi->m_pTabWidget;
    if (iIndex == 1) {
        tabs->setTabIcon(0, QIcon(QStringLiteral(":/Corvane/Tree/Images/Public/Control/Tree/TabServer.png")));
        tabs->setTabIcon(1, QIcon(QStringLiteral(":/Corvane/Tree/Images/Public/Control/Tree/GroupHover.png")));
        m_pUi->m_pStackedWidget->setCurrentIndex(1);
        return;
    }
    tabs->setTabIcon(0, QIcon(QStringLiteral(":/Corvane/Tree/Images/Public/Control/Tree/ServerHover.png")));
    tabs->setTabIcon(1, QIcon(QStringLiteral(":/Corvane/Tree/Images/Public/Control/Tree/TabGroup.png")));
    if (m_lastDeviceTypeIndex.isValid()) {
        const QModelIndex last = m_lastDeviceTypeIndex;
        OnSignalShowDeviceFram(&last);
        return;
    }
    m_pUi->m_pStackedWidget->setCurrentIndex(rmp::kStackFirstAddedPage);
}

void CResourceMgr::OnSignalShowDeviceFram(const QModelIndex* pIndex)
{
    if (!pIndex)
        return;
    m_lastDeviceTypeIndex = *pIndex;
    QModelIndex top = *pIndex;
    while (top.parent().isValid())
        top = top.parent();
    CDeviceResourceMgr* frame = m_pUi->m_pFrameDeviceResource;
    frame->SetLableInfo(QString());
    const QVariant addNode = top.data(rmp::kAddDeviceTypeRole);
    if (addNode.isValid() && addNode.toInt() == 0) {
        CAddDeviceTypeDlg dialog(this);
        if (dialog.exec() == QDialog::Accepted)
            frame->ReFreshDeviceTypeNode();
        frame->SelectRootNode();
        return;
    }
    const int kind = frame->GetItemTypeByIndex(top);
    switch (kind) {
        case CDeviceResourceModel::MarbDevice: {
            const CDeviceResourceTranslation translation;
            frame->SetLableInfo(translation.GetMarbDeviceDescription());
            frame->SetLableInfoToolTip(translation.GetMarbDeviceFullDescription());
            ShowPage(m_pMarbDevicePage);
            break;
        }
        case CDeviceResourceModel::SkyletDevice:
            frame->SetLableInfo(tr("Device on %1: The device(s) registered on %1").arg(rmp::SkyletName()));
            ShowPage(m_pSkyletPage);
            break;
        case CDeviceResourceModel::StreamMediaServer:
            frame->SetLableInfo(
                tr("Stream Media Server: Transmitting real-time audio and video streaming, reduce "
                   "device network pressure"));
            ShowPage(m_pSMSManage);
            break;
        case CDeviceResourceModel::TransportThirdPartyDevice:
            frame->SetLableInfo(
                tr("Transport Third Party Device: Third Party Encoder Device,used by transport product"));
            ShowPage(m_pTransportThirdPartyPage);
            break;
        case CDeviceResourceModel::FerrantDevice:
            frame->SetLableInfo(tr("Ferrant Control Panel: Bastion 32, QDX 46"));
            ShowPage(m_pFerrantPage);
            break;
        case CDeviceResourceModel::UpgradeServer:
            frame->SetLableInfo(tr("Upgrade server: obtain device upgrade information from the %1 platform and "
                                   "upgrade the device")
                                    .arg(rmp::SkyletName()));
            ShowPage(m_pUpgradeServerPage);
            break;
        default:
            break;
    }
    const std::vector<corvane::IClientManagerPluginAPI*> plugins = CDeviceResourceModel::ManagerPlugins();
    if (kind == CDeviceResourceModel::SkyletDevice) {
        for (auto it = plugins.rbegin(); it != plugins.rend(); ++it) {
            corvane::IDeviceView* view = (*it)->GetDeviceView();
            if (view && m_pSkyletPage && view->GetViewWidget() == m_pSkyletPage) {
                view->ShowIndex(pIndex);
                break;
            }
        }
    }
    if (kind == CDeviceResourceModel::StreamMediaServer) {
        m_pSMSManage->UpdateAfterSwitchUser();
        return;
    }
    for (corvane::IClientManagerPluginAPI* plugin : plugins) {
        if (corvane::IDeviceView* view = plugin->GetDeviceView())
            view->UpdateView();
    }
}

}  // namespace Corvane
