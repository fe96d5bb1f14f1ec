#include "CorvaGUIToolkit/TextConvert.h"

#include <atomic>
#include <iterator>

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

// The encoding types devices report, by number.
constexpr const char* kDeviceCodecNames[] = {
    nullptr,        "GB2312",       "GBK",          "Big5",         "Shift_JIS",    "EUC-KR",
    "UTF-8",        "ISO-8859-1",   "ISO-8859-2",   "ISO-8859-3",   "ISO-8859-4",   "ISO-8859-5",
    "ISO-8859-6",   "ISO-8859-7",   "ISO-8859-8",   "ISO-8859-9",   "ISO-8859-10",  "ISO-8859-13",
    "ISO-8859-14",  "ISO-8859-15",  "ISO-8859-16",  "windows-1250", "windows-1251", "windows-1252",
    "windows-1253", "windows-1254", "windows-1255", "windows-1256", "windows-1257", "windows-1258"};

}  // namespace

QTextCodec* GetDeviceCodec(unsigned char encodeType)
{
    return FindCodec(encodeType < std::size(kDeviceCodecNames) ? kDeviceCodecNames[encodeType] : nullptr);
}

void InitGuiTextCodec(QTextCodec* codec)
{
    g_defaultCodec.store(codec);
}

std::string ConvertFromUnicode(const QString& text, const char* codec)
{
    return FindCodec(codec)->fromUnicode(text).toStdString();
}

bool DefaultCodecKeepsAscii()
{
    // Asked once per codec and thread: the default codec seldom changes.
    thread_local QTextCodec* asked = nullptr;
    thread_local bool keeps = false;
    QTextCodec* codec = FindCodec(nullptr);
    if (codec != asked) {
        QString ascii;
        QByteArray bytes;
        for (int c = 0; c < 0x80; ++c) {
            ascii.append(QLatin1Char(char(c)));
            bytes.append(char(c));
        }
        keeps = codec->fromUnicode(ascii) == bytes;
        asked = codec;
    }
    return keeps;
}

// The text is a piece of something (a CSV row, a name), never a whole file:
// a byte-order mark at its start is one of its characters, kept as such.
QString ConvertToUnicode(const std::string& text, const char* codec)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return FindCodec(codec)->toUnicode(text.data(), int(text.size()), &state);
}

}  // namespace CorvaGUIToolkit
