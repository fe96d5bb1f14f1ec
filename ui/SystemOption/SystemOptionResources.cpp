#include "ui/SystemOption/SystemOptionResources.h"

#include <QtGlobal>

// Resources are named at global scope.
void InitSystemOptionResources()
{
    Q_INIT_RESOURCE(SystemOption);
}
