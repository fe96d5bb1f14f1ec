#pragma once

#include "Dataloom/LogicModel.h"

namespace Dataloom {

// The logic model of the camera trees.
class CEncodeLogicModel : public CLogicModel
{
    Q_OBJECT

public:
    CEncodeLogicModel(corvane::IGroupManager* groupManager, QObject* parent, const LogicNodeParam& param);
};

}  // namespace Dataloom
