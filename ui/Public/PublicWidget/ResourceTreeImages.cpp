#include "ui/Public/PublicWidget/ResourceTreeImages.h"

#include <QtGlobal>

void InitResourceTreeImages()
{
    Q_INIT_RESOURCE(ResourceTree);
}
