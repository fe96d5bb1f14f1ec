#include "CorvaPlayWindow/ui/Playback/PrecisePositionMenuWidget.h"

#include <QGridLayout>

#include "CorvaGUIToolkit/CalendarTimeWidget.h"

namespace CorvaPlayWindow {

CPrecisePositionMenuWidget::CPrecisePositionMenuWidget(QWidget* parent) : CWidgetMenu(parent)
{
    if (objectName().isEmpty())
        setObjectName("CPrecisePositionMenuWidgetClassUi");
    QWidget* panel = GetContentWidget();
    panel->resize(400, 300);
    auto* outer = new QGridLayout(panel);
    outer->setObjectName("gridLayout_2");
    outer->setSpacing(0);
    outer->setContentsMargins(10, 1, 10, 1);
    auto* widget = new QWidget(panel);
    widget->setObjectName("widget");
    outer->addWidget(widget, 0, 0);
    auto* inner = new QGridLayout(widget);
    inner->setObjectName("gridLayout");
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    m_pCalendarTimeWidget = new CorvaGUIToolkit::CCalendarTimeWidget(widget);
    m_pCalendarTimeWidget->setObjectName("m_pCalendarTimeWidget");
    inner->addWidget(m_pCalendarTimeWidget, 0, 0);
    connect(m_pCalendarTimeWidget, &CorvaGUIToolkit::CCalendarTimeWidget::SignalDateChanged, this,
            &CPrecisePositionMenuWidget::SignalDateChanged);
}

}  // namespace CorvaPlayWindow
