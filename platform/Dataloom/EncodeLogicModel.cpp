#include "Dataloom/EncodeLogicModel.h"

namespace Dataloom {

CEncodeLogicModel::CEncodeLogicModel(corvane::IGroupManager* groupManager, QObject* parent,
                                       const LogicNodeParam& param)
    : CLogicModel(groupManager, parent, param)
{
}

}  // namespace Dataloom
