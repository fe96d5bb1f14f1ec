#include "Dataloom/EmailMessage.h"

#include <cstdlib>
#include <utility>

#include <QLocale>
#include <QRegularExpression>
#include <QUuid>

namespace Dataloom {

namespace {

const QByteArray kCrLf = QByteArrayLiteral("\r\n");
// 36 bytes make 48 base64 characters: an encoded word of 60 characters, so
// that even behind "Subject: " its line stays within the 76 characters lines
// with encoded words may have.
constexpr int kEncodedWordBytes = 36;
constexpr int kBase64LineLength = 76;
// Header lines must stay under 998 bytes; longer texts are encoded and folded.
constexpr int kLongestPlainHeaderText = 900;
// The length header lines with parameters are kept to where they can be.
constexpr int kLongestParameterLine = 78;

// Every run of control characters, CR and LF among them, becomes one blank.
QString OneLine(const QString& text)
{
    static const QRegularExpression controls(QStringLiteral("[\\x00-\\x1f\\x7f]+"));
    return QString(text).replace(controls, QStringLiteral(" "));
}

bool IsPrintableAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

// How many UTF-16 units the character at i takes: two for a surrogate pair.
int CharacterLength(const QString& text, int i)
{
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

// Encoded words, folded onto lines of their own, never splitting a character.
QByteArray EncodedWords(const QString& text)
{
    QByteArray words;
    QByteArray chunk;
    const auto flush = [&] {
        if (chunk.isEmpty())
            return;
        if (!words.isEmpty())
            words += kCrLf + ' ';
        words += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (int i = 0; i < text.size();) {
        const int length = CharacterLength(text, i);
        const QByteArray character = text.mid(i, length).toUtf8();
        if (chunk.size() + character.size() > kEncodedWordBytes)
            flush();
        chunk += character;
        i += length;
    }
    flush();
    return words;
}

// A text that could be read as an encoded word is encoded too, so that it
// arrives as it was written.
bool NeedsEncoding(const QString& line)
{
    return !IsPrintableAscii(line) || line.contains(QLatin1String("=?")) || line.size() > kLongestPlainHeaderText;
}

QByteArray HeaderText(const QString& text)
{
    const QString line = OneLine(text);
    return NeedsEncoding(line) ? EncodedWords(line) : line.toLatin1();
}

QByteArray QuotedString(QString text)
{
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return '"' + text.toLatin1() + '"';
}

// A display name is encoded when it needs to be, or when quoting, which may
// double its length, would make it too long for its line.
bool EncodesPhrase(const QString& name)
{
    return NeedsEncoding(name) || QuotedString(name).size() > kLongestPlainHeaderText;
}

// The display name of a mailbox.
QByteArray Phrase(const QString& name)
{
    static const QRegularExpression atomsAndBlanks(QStringLiteral("^[A-Za-z0-9!#$%&'*+/=?^_`{|}~ -]*$"));
    if (EncodesPhrase(name))
        return EncodedWords(name);
    return atomsAndBlanks.match(name).hasMatch() ? name.toLatin1() : QuotedString(name);
}

QByteArray Mailbox(const QString& entry)
{
    const QString line = OneLine(entry).trimmed();
    const QByteArray address = CEmailMessage::AddressOf(line).toUtf8();
    const int open = line.lastIndexOf(QLatin1Char('<'));
    QString name = open > 0 ? line.left(open).trimmed() : QString();
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
        name = name.mid(1, name.size() - 2);
    if (name.isEmpty())
        return address;
    // An encoded or long name fills its line; the address goes on the next.
    const QByteArray phrase = Phrase(name);
    const bool addressApart = EncodesPhrase(name) || phrase.size() + address.size() > kLongestPlainHeaderText;
    return phrase + (addressApart ? kCrLf + " <" : QByteArray(" <")) + address + '>';
}

QByteArray DateText(const QDateTime& date)
{
    const int offsetMinutes = date.offsetFromUtc() / 60;
    const int magnitude = std::abs(offsetMinutes);
    const QString zone = QString::asprintf("%c%02d%02d", offsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    return (QLocale::c().toString(date, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")) + zone).toLatin1();
}

QByteArray Base64Lines(const QByteArray& data)
{
    const QByteArray encoded = data.toBase64();
    QByteArray lines;
    for (int i = 0; i < encoded.size(); i += kBase64LineLength)
        lines += encoded.mid(i, kBase64LineLength) + kCrLf;
    return lines;
}

QString CrLfLineEnds(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

// The header with a MIME parameter after it: the value quoted when plain
// ASCII, else in the UTF-8 form of RFC 2231. A value too long for the
// header's line continues over the numbered sections of RFC 2231
// ("name*0*=...;"), each on a line of its own and of whole characters.
QByteArray ParameterHeader(const QByteArray& header, const QByteArray& attribute, const QString& value)
{
    const QString text = OneLine(value);
    const bool plain = IsPrintableAscii(text);
    // The whole parameter for a number below 0, else that section of it.
    const auto section = [&](int number, const QString& part) -> QByteArray {
        const QByteArray name = number < 0 ? attribute : attribute + '*' + QByteArray::number(number);
        if (plain)
            return name + '=' + QuotedString(part);
        return name + (number <= 0 ? "*=UTF-8''" : "*=") + part.toUtf8().toPercentEncoding();
    };
    const QByteArray single = header + "; " + section(-1, text);
    if (single.size() <= kLongestParameterLine)
        return single;
    QByteArrayList lines;
    int start = 0;
    for (int i = 0; i < text.size();) {
        const int next = i + CharacterLength(text, i);
        // A blank before the section and ";" after it.
        if (i > start && section(lines.size(), text.mid(start, next - start)).size() + 2 > kLongestParameterLine) {
            lines.append(section(lines.size(), text.mid(start, i - start)));
            start = i;
        }
        i = next;
    }
    lines.append(section(lines.size(), text.mid(start)));
    return header + ';' + kCrLf + ' ' + lines.join(';' + kCrLf + ' ');
}

}  // namespace

CEmailMessage::CEmailMessage(QString from, QStringList to, QString subject, QString body)
    : m_strFrom(std::move(from)), m_lstTo(std::move(to)), m_strSubject(std::move(subject)), m_strBody(std::move(body))
{
}

void CEmailMessage::AddAttachment(const QString& fileName, const QByteArray& content)
{
    m_lstAttachments.append({fileName, content});
}

QByteArray CEmailMessage::ToBytes(const QDateTime& date, const QString& messageId) const
{
    QByteArray message = Headers(date, messageId);
    if (m_lstAttachments.isEmpty())
        return message + TextPart();
    // "=_" never occurs in base64 text, so no part can hold the boundary.
    const QByteArray boundary = "=_part_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    message += "Content-Type: multipart/mixed; boundary=\"" + boundary + '"' + kCrLf + kCrLf;
    message += "--" + boundary + kCrLf + TextPart();
    for (const Attachment& attachment : m_lstAttachments) {
        message += "--" + boundary + kCrLf;
        message += ParameterHeader("Content-Type: application/octet-stream", "name", attachment.fileName) + kCrLf;
        message += "Content-Transfer-Encoding: base64" + kCrLf;
        message += ParameterHeader("Content-Disposition: attachment", "filename", attachment.fileName) + kCrLf + kCrLf;
        message += Base64Lines(attachment.content);
    }
    return message + "--" + boundary + "--" + kCrLf;
}

QString CEmailMessage::NewMessageId() const
{
    static const QRegularExpression domainName(QStringLiteral("^[A-Za-z0-9.-]+$"));
    const QString address = AddressOf(m_strFrom);
    const QString domain = address.mid(address.lastIndexOf(QLatin1Char('@')) + 1);
    return QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('@') +
           (address.contains(QLatin1Char('@')) && domainName.match(domain).hasMatch() ? domain
                                                                                      : QStringLiteral("localhost"));
}

QString CEmailMessage::AddressOf(const QString& entry)
{
    QString text = OneLine(entry);
    const int open = text.lastIndexOf(QLatin1Char('<'));
    if (open >= 0) {
        const int close = text.indexOf(QLatin1Char('>'), open);
        text = text.mid(open + 1, close < 0 ? -1 : close - open - 1);
    }
    static const QRegularExpression blanksAndBrackets(QStringLiteral("[\\s<>]"));
    return text.remove(blanksAndBrackets);
}

QStringList CEmailMessage::SplitAddressList(const QString& list)
{
    QStringList entries;
    for (const QString& entry : list.split(QLatin1Char(';'))) {
        if (!AddressOf(entry).isEmpty())
            entries.append(entry.trimmed());
    }
    return entries;
}

QByteArray CEmailMessage::Headers(const QDateTime& date, const QString& messageId) const
{
    QByteArray to;
    for (const QString& entry : m_lstTo)
        to += (to.isEmpty() ? QByteArray() : "," + kCrLf + ' ') + Mailbox(entry);
    return "Date: " + DateText(date) + kCrLf + "From: " + Mailbox(m_strFrom) + kCrLf + "To: " + to + kCrLf +
           "Subject: " + HeaderText(m_strSubject) + kCrLf + "Message-ID: <" + HeaderText(messageId) + '>' + kCrLf +
           "MIME-Version: 1.0" + kCrLf;
}

QByteArray CEmailMessage::TextPart() const
{
    return "Content-Type: text/plain; charset=UTF-8" + kCrLf + "Content-Transfer-Encoding: base64" + kCrLf + kCrLf +
           Base64Lines(CrLfLineEnds(m_strBody).toUtf8());
}

}  // namespace Dataloom
