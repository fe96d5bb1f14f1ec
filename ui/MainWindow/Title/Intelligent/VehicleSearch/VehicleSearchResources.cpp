#include "ui/MainWindow/Title/Intelligent/VehicleSearch/VehicleSearchResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be called outside any namespace.
static void InitVehicleSearchQrc()
{
    Q_INIT_RESOURCE(VehicleSearch);
}

namespace Corvane {

void InitVehicleSearchResources()
{
    static const bool registered = (InitVehicleSearchQrc(), true);
    Q_UNUSED(registered);
}

}  // namespace Corvane
