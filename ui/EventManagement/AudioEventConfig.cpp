#include "ui/EventManagement/AudioEventConfig.h"

#include "ui_EventManagement.h"

CAudioEventConfig::CAudioEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CUnconfigurableEventConfig(form, parent, form.pageAudio)
{
}
