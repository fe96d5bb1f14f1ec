#pragma once

#include "Dataloom/LogicModel.h"

namespace Dataloom {

// The logic model of the region trees.
class CRegionLogicModel : public CLogicModel
{
    Q_OBJECT

public:
    CRegionLogicModel(corvane::IGroupManager* groupManager, QObject* parent, const LogicNodeParam& param);
};

}  // namespace Dataloom
