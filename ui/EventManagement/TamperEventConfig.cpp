#include "ui/EventManagement/TamperEventConfig.h"

#include "ui_EventManagement.h"

CTamperEventConfig::CTamperEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CUnconfigurableEventConfig(form, parent, form.pageCover)
{
}
