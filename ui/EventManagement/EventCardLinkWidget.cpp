#include "ui/EventManagement/EventCardLinkWidget.h"

#include "ui_EventManagement.h"

namespace ACC {

CEventCardLinkWidget::CEventCardLinkWidget(Ui::CEventManagement& form, QWidget* parent)
    : CUnconfigurableEventConfig(form, parent, form.m_pTabWidgetCardLink)
{
}

bool CEventCardLinkWidget::Load(const std::string&)
{
    return RefuseLoad();
}

}  // namespace ACC
