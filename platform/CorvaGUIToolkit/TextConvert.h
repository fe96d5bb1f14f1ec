#pragma once

#include <string>

#include <QString>

namespace CorvaGUIToolkit {

// Text in a named codec, or in the local 8-bit encoding when no codec (or an
// unknown one) is given.
std::string ConvertFromUnicode(const QString& text, const char* codec = nullptr);
QString ConvertToUnicode(const std::string& text, const char* codec = nullptr);

}  // namespace CorvaGUIToolkit
