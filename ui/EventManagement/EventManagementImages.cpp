#include "ui/EventManagement/EventManagementImages.h"

#include <QtGlobal>

// Outside any namespace, as Qt's resource initialisation requires.
void InitEventManagementImages()
{
    Q_INIT_RESOURCE(EventManagement);
    Q_INIT_RESOURCE(RecordSchedule);
    Q_INIT_RESOURCE(ResourceTree);
    Q_INIT_RESOURCE(ImportResource);
}
