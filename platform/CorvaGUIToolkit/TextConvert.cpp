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

// The text is a piece of something (a CSV row, a name), never a whole file:
// a byte-order mark at its start is one of its characters, kept as such.
QString ConvertToUnicode(const std::string& text, const char* codec)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return FindCodec(codec)->toUnicode(text.data(), int(text.size()), &state);
}

}  // namespace CorvaGUIToolkit
