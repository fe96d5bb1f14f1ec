#include "ui/EventManagement/ChanCtrlEventConfig.h"

#include "ui_EventManagement.h"

namespace ACC {

CChanCtrlEventConfig::CChanCtrlEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CUnconfigurableEventConfig(form, parent, form.m_pTabWidgetChanCtrl)
{
}

bool CChanCtrlEventConfig::Load(const std::string&)
{
    return RefuseLoad();
}

}  // namespace ACC
