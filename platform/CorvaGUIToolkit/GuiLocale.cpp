#include "CorvaGUIToolkit/GuiLocale.h"

#include <QLocale>

namespace CorvaGUIToolkit {

void InitGuiLocale(const QLocale& locale)
{
    QLocale::setDefault(locale);
}

}  // namespace CorvaGUIToolkit
