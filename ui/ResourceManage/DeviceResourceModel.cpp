#include "ui/ResourceManage/DeviceResourceModel.h"

#include <vector>

#include <QStandardItemModel>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/PublicClientController.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/PublicInterface/IAbstractFerrantDeviceManager.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/IAbstractSkyletManager.h"
#include "logical/PublicInterface/IAbstractTransportThirdPartyDeviceManager.h"
#include "logical/PublicInterface/IAbstractUpgradeServerManager.h"
#include "logical/PublicInterface/IClientManagerPluginAPI.h"
#include "logical/PublicInterface/IDeviceView.h"

namespace device_resource_model {

constexpr int kAddNodeRole = Qt::UserRole + 1;

corvane::IBaseAbstractDeviceManager* ManagerOfKind(int kind)
{
    const corvane::CPluginManager* plugins = corvane::CPluginManager::Instance();
    switch (kind) {
        case CDeviceResourceModel::MarbDevice:
            return plugins->GetIAbstractMarbDeviceManager();
        case CDeviceResourceModel::SkyletDevice:
            return plugins->GetIAbstractSkyletManager();
        case CDeviceResourceModel::TransportThirdPartyDevice:
            return plugins->GetIAbstractTransportThirdPartyDeviceManager();
        case CDeviceResourceModel::FerrantDevice:
            return plugins->GetIAbstractFerrantManager();
        case CDeviceResourceModel::UpgradeServer:
            return plugins->GetIAbstractUpgradeServerManager();
        default:
            return nullptr;
    }
}

}  // namespace device_resource_model

namespace drm = device_resource_model;

CDeviceResourceModel::CDeviceResourceModel(QObject* parent) : CCombination_Model(parent)
{
    ReFreshDeviceTypeNode();
}

CDeviceResourceModel::~CDeviceResourceModel()
{
    DetachAddNode();
    delete m_pAddNodeModel;
    RemoveModel(m_pServerNodeModel);
    delete m_pServerNodeModel;
}

int CDeviceResourceModel::KindOfPlugin(const corvane::IClientManagerPluginAPI& plugin,
                                       std::initializer_list<enumServerItemType> order)
{
    const std::string pluginID = plugin.GetPluginID();
    for (enumServerItemType kind : order) {
        const corvane::IBaseAbstractDeviceManager* manager = drm::ManagerOfKind(kind);
        if (manager && manager->GetPluginID() == pluginID)
            return kind;
    }
    return -1;
}

bool CDeviceResourceModel::IsKindEnabled(int kind)
{
    const CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (kind == CDeviceResourceModel::MarbDevice)
        return true;
    if (!controller)
        return false;
    switch (kind) {
        case CDeviceResourceModel::SkyletDevice:
            return controller->IsSupportSkylet();
        case CDeviceResourceModel::TransportThirdPartyDevice:
            return controller->IsSupportTransportThirdPartyDevice();
        case CDeviceResourceModel::FerrantDevice:
            return controller->IsSupportFerrant();
        case CDeviceResourceModel::UpgradeServer:
            return controller->IsSupportUpgradeServer();
        case CDeviceResourceModel::StreamMediaServer:
            return controller->IsSupportStreamMediaServer();
        default:
            return false;
    }
}

std::vector<corvane::IClientManagerPluginAPI*> CDeviceResourceModel::ManagerPlugins()
{
    std::vector<corvane::IClientManagerPluginAPI*> plugins;
    corvane::CPluginManager::Instance()->GetManagerPlugins(plugins);
    return plugins;
}

bool CDeviceResourceModel::FerrantExcluded()
{
    return CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->GetClientLanguage() == 1;
}

void CDeviceResourceModel::ReFreshDeviceTypeNode()
{
    if (m_bShowAddNode)
        DetachAddNode();
    const std::vector<corvane::IClientManagerPluginAPI*> plugins = ManagerPlugins();
    if (plugins.empty())
        return;
    bool pending = false;
    for (auto it = plugins.rbegin(); it != plugins.rend(); ++it) {
        const int kind = FerrantExcluded()
                             ? KindOfPlugin(**it, {MarbDevice, TransportThirdPartyDevice, SkyletDevice, UpgradeServer})
                             : KindOfPlugin(**it, {MarbDevice, TransportThirdPartyDevice, SkyletDevice, FerrantDevice,
                                                   UpgradeServer});
        if (kind < 0 || m_pKindModels[kind])
            continue;
        if (!IsKindEnabled(kind)) {
            pending = true;
            continue;
        }
        corvane::IDeviceView* view = (*it)->GetDeviceView();
        QAbstractItemModel* model = view ? view->GetDeviceTypeModel() : nullptr;
        if (!model)
            continue;
        AddModel(model);
        m_pKindModels[kind] = model;
        view->UpdateView();
    }
    AttachServerNode();
    if (pending && m_bShowAddNode)
        AttachAddNode();
}

void CDeviceResourceModel::ShowAddDeviceTypeNode(bool show)
{
    bool pending = !IsKindEnabled(StreamMediaServer);
    for (corvane::IClientManagerPluginAPI* plugin : ManagerPlugins()) {
        const int kind = KindOfPlugin(*plugin, {TransportThirdPartyDevice, SkyletDevice, FerrantDevice, UpgradeServer});
        if (kind < 0 || (kind == FerrantDevice && FerrantExcluded()))
            continue;
        pending = pending || !IsKindEnabled(kind);
    }
    if (!show)
        DetachAddNode();
    else if (pending)
        AttachAddNode();
    m_bShowAddNode = show;
}

int CDeviceResourceModel::GetItemTypeByIndex(const QModelIndex& index) const
{
    if (!index.isValid())
        return -1;
    const QAbstractItemModel* model = MapToSource(index).model();
    for (int kind :
         {MarbDevice, TransportThirdPartyDevice, StreamMediaServer, SkyletDevice, FerrantDevice, UpgradeServer}) {
        if (model && m_pKindModels[kind] == model)
            return kind;
    }
    return -1;
}

QModelIndex CDeviceResourceModel::GetSourceIndex(const QModelIndex& index) const
{
    return MapToSource(index);
}

QIcon CDeviceResourceModel::GetGroupIcon(int type) const
{
    switch (type) {
        case AddDeviceType:
            return QIcon(QStringLiteral(":/Corvane/Icon/Images/Public/Icon/Add.png"));
        case MarbDevice:
        case FerrantDevice:
            return QIcon(QStringLiteral(":/Corvane/Tree/Images/Public/Control/Tree/Device.png"));
        case StreamMediaServer:
            return QIcon(QStringLiteral(":/Corvane/Tree/Images/Public/Control/Tree/ServerStreamMedia.png"));
        case TransportThirdPartyDevice:
            return QIcon(QStringLiteral(":/Corvane/Tree/Images/Public/Control/Tree/TransportThirdPartyDevice.png"));
        case UpgradeServer:
            return QIcon(QStringLiteral(":/Corvane/Tree/Images/Public/Control/Tree/UpgradeServer.png"));
        default:
            return QIcon();
    }
}

// The stream media servers come from no plug-in: their node is the tree's
// own, there once the operator switched the category on.
void CDeviceResourceModel::AttachServerNode()
{
    if (m_pKindModels[StreamMediaServer] || !IsKindEnabled(StreamMediaServer))
        return;
    m_pServerNodeModel = new QStandardItemModel;
    auto* item = new QStandardItem(GetGroupIcon(StreamMediaServer), tr("Stream Media Server"));
    item->setEditable(false);
    m_pServerNodeModel->appendRow(item);
    AddModel(m_pServerNodeModel);
    m_pKindModels[StreamMediaServer] = m_pServerNodeModel;
}

// The node stays last: it is taken out before kinds are added and put back after.
void CDeviceResourceModel::AttachAddNode()
{
    if (!m_pAddNodeModel) {
        m_pAddNodeModel = new QStandardItemModel;
        auto* item = new QStandardItem(GetGroupIcon(AddDeviceType), tr("Add Device Type"));
        item->setEditable(false);
        item->setData(0, drm::kAddNodeRole);
        m_pAddNodeModel->appendRow(item);
    }
    if (!GetAllModels().contains(m_pAddNodeModel))
        AddModel(m_pAddNodeModel);
}

void CDeviceResourceModel::DetachAddNode()
{
    RemoveModel(m_pAddNodeModel);
}
