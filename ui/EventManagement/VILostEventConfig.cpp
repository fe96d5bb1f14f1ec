#include "ui/EventManagement/VILostEventConfig.h"

#include "ui_EventManagement.h"

CVILostEventConfig::CVILostEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CUnconfigurableEventConfig(form, parent, form.pageVILost)
{
}
