#include "CorvaGUIToolkit/Menu.h"

namespace CorvaGUIToolkit {

CMenu::CMenu(QWidget* parent) : QMenu(parent) {}

CMenu::CMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {}

}  // namespace CorvaGUIToolkit
