#include "ui/EventManagement/DeviceEventConfig.h"

#include "ui_EventManagement.h"

CDeviceEventConfig::CDeviceEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CUnconfigurableEventConfig(form, parent, form.m_pTabWidgetPage3)
{
}
