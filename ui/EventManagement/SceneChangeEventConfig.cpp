#include "ui/EventManagement/SceneChangeEventConfig.h"

#include "ui_EventManagement.h"

CSceneChangeEventConfig::CSceneChangeEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CUnconfigurableEventConfig(form, parent, form.pageScene)
{
}
