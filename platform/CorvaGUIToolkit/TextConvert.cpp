#include "CorvaGUIToolkit/TextConvert.h"

#include <QTextCodec>

namespace CorvaGUIToolkit {

namespace {

QTextCodec* FindCodec(const char* codec)
{
    return codec ? QTextCodec::codecForName(codec) : nullptr;
}

}  // namespace

std::string ConvertFromUnicode(const QString& text, const char* codec)
{
    const QTextCodec* found = FindCodec(codec);
    return (found ? found->fromUnicode(text) : text.toLocal8Bit()).toStdString();
}

QString ConvertToUnicode(const std::string& text, const char* codec)
{
    const QByteArray bytes = QByteArray::fromStdString(text);
    const QTextCodec* found = FindCodec(codec);
    return found ? found->toUnicode(bytes) : QString::fromLocal8Bit(bytes);
}

}  // namespace CorvaGUIToolkit
