#pragma once

#include "CorvaGUIToolkit/Combination_Model.h"

namespace Corvane {

// The remote devices as one combined tree of a single column. It has no rows
// of its own: it shows only the models added to it, as its base combines them.
class CRemoteDeviceModel : public CorvaGUIToolkit::CCombination_Model
{
    Q_OBJECT

public:
    explicit CRemoteDeviceModel(QObject* parent = nullptr);
};

}  // namespace Corvane
