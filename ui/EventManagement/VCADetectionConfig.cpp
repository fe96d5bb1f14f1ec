#include "ui/EventManagement/VCADetectionConfig.h"

#include "ui_EventManagement.h"

CVCADetectionConfig::CVCADetectionConfig(Ui::CEventManagement& form, QWidget* parent)
    : CUnconfigurableEventConfig(form, parent, form.pageVcaDete)
{
}
