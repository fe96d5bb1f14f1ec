#include "Dataloom/AlarmInputLogicModel.h"

namespace Dataloom {

CAlarmInputLogicModel::CAlarmInputLogicModel(corvane::IGroupManager* groupManager, QObject* parent,
                                       const LogicNodeParam& param)
    : CLogicModel(groupManager, parent, param)
{
}

}  // namespace Dataloom
