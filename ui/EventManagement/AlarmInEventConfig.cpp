#include "ui/EventManagement/AlarmInEventConfig.h"

#include "ui_EventManagement.h"

CAlarmInEventConfig::CAlarmInEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CUnconfigurableEventConfig(form, parent, form.m_pTabWidgetPage2)
{
}
