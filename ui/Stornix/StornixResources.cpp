#include "ui/Stornix/StornixResources.h"

#include <QtGlobal>

// Resources are named at global scope.
void InitStornixResources()
{
    Q_INIT_RESOURCE(Stornix);
}
