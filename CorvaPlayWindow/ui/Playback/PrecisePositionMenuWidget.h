#pragma once

#include <QDateTime>

#include "CorvaGUIToolkit/WidgetMenu.h"

namespace CorvaGUIToolkit {
class CCalendarTimeWidget;
}  // namespace CorvaGUIToolkit

namespace CorvaPlayWindow {

// The Precise Position panel of the playback menu: a date and a time to
// jump to, handed on as picked.
class CPrecisePositionMenuWidget : public CorvaGUIToolkit::CWidgetMenu
{
    Q_OBJECT

public:
    explicit CPrecisePositionMenuWidget(QWidget* parent = nullptr);

    CorvaGUIToolkit::CCalendarTimeWidget* GetCalendarTimeWidget() const { return m_pCalendarTimeWidget; }

signals:
    void SignalDateChanged(QDateTime dtTime);

private:
    CorvaGUIToolkit::CCalendarTimeWidget* m_pCalendarTimeWidget = nullptr;
};

}  // namespace CorvaPlayWindow
