#include "CorvaGUIToolkit/TabBar.h"

namespace CorvaGUIToolkit {

CTabBar::CTabBar(QWidget* parent) : QTabBar(parent)
{
    // Tab texts are short page names: shown whole, never elided.
    setElideMode(Qt::ElideNone);
    setExpanding(false);
}

}  // namespace CorvaGUIToolkit
