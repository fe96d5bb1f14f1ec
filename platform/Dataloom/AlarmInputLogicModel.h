#pragma once

#include "Dataloom/LogicModel.h"

namespace Dataloom {

// The logic model of the alarm-input trees.
class CAlarmInputLogicModel : public CLogicModel
{
    Q_OBJECT

public:
    CAlarmInputLogicModel(corvane::IGroupManager* groupManager, QObject* parent, const LogicNodeParam& param);
};

}  // namespace Dataloom
