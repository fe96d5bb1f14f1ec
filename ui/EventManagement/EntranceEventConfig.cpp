#include "ui/EventManagement/EntranceEventConfig.h"

#include "ui_EventManagement.h"

CEntranceEventConfig::CEntranceEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CUnconfigurableEventConfig(form, parent, form.pageEntrance)
{
}
