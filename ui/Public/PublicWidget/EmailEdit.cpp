#include "ui/Public/PublicWidget/EmailEdit.h"

#include <QKeyEvent>

namespace Corvane {

CEmailEdit::CEmailEdit(QWidget* parent) : CorvaGUIToolkit::CLineEdit(parent) {}

void CEmailEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->text() == QLatin1String(";")) {
        event->accept();
        return;
    }
    CorvaGUIToolkit::CLineEdit::keyPressEvent(event);
}

}  // namespace Corvane
