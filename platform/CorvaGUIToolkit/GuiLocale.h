#pragma once

class QLocale;

namespace CorvaGUIToolkit {

// Makes locale the default of every QLocale made from now on (number and date
// formats of the toolkit's widgets follow the interface language).
void InitGuiLocale(const QLocale& locale);

}  // namespace CorvaGUIToolkit
