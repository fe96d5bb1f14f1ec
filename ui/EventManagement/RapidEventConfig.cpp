#include "ui/EventManagement/RapidEventConfig.h"

#include "ui_EventManagement.h"

CRapidEventConfig::CRapidEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CUnconfigurableEventConfig(form, parent, form.pageRapid)
{
}
