#include "Dataloom/RegionLogicModel.h"

namespace Dataloom {

CRegionLogicModel::CRegionLogicModel(corvane::IGroupManager* groupManager, QObject* parent,
                                       const LogicNodeParam& param)
    : CLogicModel(groupManager, parent, param)
{
}

}  // namespace Dataloom
