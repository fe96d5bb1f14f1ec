#include "ui/ResourceManage/RemoteDeviceModel.h"

namespace Corvane {

CRemoteDeviceModel::CRemoteDeviceModel(QObject* parent) : CCombination_Model(parent)
{
    SetColumnCount(1);
}

}  // namespace Corvane
