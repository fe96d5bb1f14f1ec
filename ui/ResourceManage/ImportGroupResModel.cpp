#include "ui/ResourceManage/ImportGroupResModel.h"

#include <QPixmap>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/NodeKind.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Singleton.h"

// The pictures of the import page live in the client's static library.
static void InitImportPagePictures()
{
    Q_INIT_RESOURCE(ImportResource);
    Q_INIT_RESOURCE(ResourceMgr);
    Q_INIT_RESOURCE(GroupResource);
}

namespace Corvane {

namespace import_group_res_model {

bool HasActions(unsigned int kind)
{
    switch (kind) {
        case Dataloom::GroupNode:
        case Dataloom::CameraNode:
        case Dataloom::AlarmInputNode:
        case Dataloom::RegionNode:
            return true;
        default:
            return false;
    }
}

}  // namespace import_group_res_model

namespace igrm = import_group_res_model;

CImportGroupResModel::CImportGroupResModel(Dataloom::LogicNodeParam param, QObject* parent)
    : CLogicModel(Foundry::CSingleton<corvane::CPluginManager>::Instance()->GetIGroupManager(), parent, param)
{
    InitImportPagePictures();
}

CImportGroupResModel::~CImportGroupResModel() = default;

QVariant CImportGroupResModel::data(const QModelIndex& index, int role) const
{
    switch (role) {
        case CorvaGUIToolkit::ActionIconRole:
        case CorvaGUIToolkit::SecondActionIconRole:
        case CorvaGUIToolkit::ActionTextRole:
        case CorvaGUIToolkit::SecondActionTextRole:
            break;
        default:
            return CLogicModel::data(index, role);
    }
    if (!igrm::HasActions(CLogicModel::data(index, CorvaGUIToolkit::NodeKindRole).toUInt()))
        return CLogicModel::data(index, role);
    switch (role) {
        case CorvaGUIToolkit::ActionIconRole:
            return QPixmap(QStringLiteral(":/Corvane/Icon/Images/Public/Icon/Delete.png"));
        case CorvaGUIToolkit::SecondActionIconRole:
            return QPixmap(QStringLiteral(":/Corvane/Icon/Images/Public/Icon/Edit.png"));
        case CorvaGUIToolkit::ActionTextRole:
            return tr("Delete");
        default:
            return tr("Modify");
    }
}

Qt::DropActions CImportGroupResModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

}  // namespace Corvane
