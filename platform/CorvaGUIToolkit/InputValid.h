#pragma once

#include <QString>

namespace CorvaGUIToolkit {

// Whether a text typed into a settings field may be stored: it holds no
// single quote, which the client's stores and their SQL texts refuse.
bool IsInputValid(const QString& text);

}  // namespace CorvaGUIToolkit
