#include "ui/EventManagement/CrossDeviceEventWidget.h"

#include "ui_EventManagement.h"

namespace ACC {

CCrossDeviceEventWidget::CCrossDeviceEventWidget(Ui::CEventManagement& form, QWidget* parent)
    : CUnconfigurableEventConfig(form, parent, form.m_pTabWidgetCrossDevice)
{
}

bool CCrossDeviceEventWidget::Load(const std::string&)
{
    return RefuseLoad();
}

}  // namespace ACC
