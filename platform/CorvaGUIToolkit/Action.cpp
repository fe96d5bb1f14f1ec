#include "CorvaGUIToolkit/Action.h"

namespace CorvaGUIToolkit {

CAction::CAction(const QString& text, QObject* parent) : QAction(text, parent) {}

CAction::CAction(const QIcon& icon, const QString& text, QObject* parent) : QAction(icon, text, parent) {}

}  // namespace CorvaGUIToolkit
