#pragma once

#include <string>

#include <QString>

class QTextCodec;

namespace CorvaGUIToolkit {

// Makes codec the toolkit's default text codec (start-up sets UTF-8); null goes
// back to the local 8-bit encoding. Safe to read from any thread.
void InitGuiTextCodec(QTextCodec* codec);

// Text in a named codec, or in the default codec when no codec (or an unknown
// one) is given.
std::string ConvertFromUnicode(const QString& text, const char* codec = nullptr);
QString ConvertToUnicode(const std::string& text, const char* codec = nullptr);
// Whether the default codec writes each ASCII character as that one byte, so
// that an ASCII text converts to itself.
bool DefaultCodecKeepsAscii();

// The codec of a device's texts by the encoding type the device reports at
// login; 0 (the device does not say) or an unknown type gives the local
// 8-bit encoding. Never null.
QTextCodec* GetDeviceCodec(unsigned char encodeType);

}  // namespace CorvaGUIToolkit
