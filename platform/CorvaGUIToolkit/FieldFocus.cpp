#include "CorvaGUIToolkit/FieldFocus.h"

#include <QLineEdit>

namespace CorvaGUIToolkit {

void FocusFirstEmpty(std::initializer_list<QLineEdit*> fields)
{
    QLineEdit* chosen = nullptr;
    for (QLineEdit* field : fields) {
        if (!field)
            continue;
        chosen = field;
        if (field->text().isEmpty())
            break;
    }
    if (chosen)
        chosen->setFocus();
}

}  // namespace CorvaGUIToolkit
