#include "CorvaGUIToolkit/InputValid.h"

namespace CorvaGUIToolkit {

bool IsInputValid(const QString& text)
{
    return !text.contains(QLatin1Char('\''));
}

}  // namespace CorvaGUIToolkit
