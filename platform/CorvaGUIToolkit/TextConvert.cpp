#include "CorvaGUIToolkit/TextConvert.h"

#include <atomic>

#include <QTextCodec>

namespace CorvaGUIToolkit {

namespace {

std::atomic<QTextCodec*> g_defaultCodec{nullptr};

QTextCodec* FindCodec(const char* codec)
{
    QTextCodec* found = codec ? QTextCodec::codecForName(codec) : nullptr;
    if (!found)
        found = g_defaultCodec.load();
    return found ? found : QTextCodec::codecForLocale();
}

}  // namespace

void InitGuiTextCodec(QTextCodec* codec)
{
    g_defaultCodec.store(codec);
}

std::string ConvertFromUnicode(const QString& text, const char* codec)
{
    return FindCodec(codec)->fromUnicode(text).toStdString();
}

QString ConvertToUnicode(const std::string& text, const char* codec)
{
    return FindCodec(codec)->toUnicode(QByteArray::fromStdString(text));
}

}  // namespace CorvaGUIToolkit
