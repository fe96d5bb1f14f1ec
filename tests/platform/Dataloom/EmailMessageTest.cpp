#include "Dataloom/EmailMessage.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>
#include <QTimeZone>

namespace email_message_test {

using Dataloom::CEmailMessage;

const QDateTime kDate(QDate(2024, 3, 5), QTime(7, 8, 9), Qt::OffsetFromUTC, 5400);

struct Parsed
{
    QList<QByteArray> headerLines;  // unfolded: continuation lines joined to their header
    QByteArray body;
};

Parsed Parse(const QByteArray& message)
{
    const int end = message.indexOf("\r\n\r\n");
    Parsed parsed;
    for (const QByteArray& line : message.left(end).split('\n')) {
        const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
        if ((text.startsWith(' ') || text.startsWith('\t')) && !parsed.headerLines.isEmpty())
            parsed.headerLines.last() += text;
        else
            parsed.headerLines.append(text);
    }
    parsed.body = message.mid(end + 4);
    return parsed;
}

QByteArray Header(const Parsed& parsed, const QByteArray& name)
{
    for (const QByteArray& line : parsed.headerLines) {
        if (line.startsWith(name + ": "))
            return line.mid(name.size() + 2);
    }
    return "(none)";
}

QList<QByteArray> HeaderNames(const Parsed& parsed)
{
    QList<QByteArray> names;
    for (const QByteArray& line : parsed.headerLines)
        names.append(line.left(line.indexOf(':')));
    return names;
}

// The text of a header made of encoded words, each of which must decode to
// whole characters on its own.
QString DecodeWords(const QByteArray& value)
{
    static const QRegularExpression word(QStringLiteral("=\\?UTF-8\\?B\\?([A-Za-z0-9+/=]*)\\?="));
    QString text;
    auto it = word.globalMatch(QString::fromLatin1(value));
    while (it.hasNext()) {
        const QByteArray bytes = QByteArray::fromBase64(it.next().captured(1).toLatin1());
        EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes) << "a character was cut between encoded words";
        text += QString::fromUtf8(bytes);
    }
    return text;
}

// The parts of a multipart body, each with its headers.
QList<QByteArray> Parts(const QByteArray& body, const QByteArray& boundary)
{
    const QByteArray delimiter = "--" + boundary;
    QList<QByteArray> parts;
    for (int from = body.indexOf(delimiter + "\r\n"); from >= 0;) {
        const int start = from + delimiter.size() + 2;
        const int next = body.indexOf("\r\n" + delimiter, start);
        if (next < 0)
            break;
        parts.append(body.mid(start, next + 2 - start));
        from = body.indexOf(delimiter + "\r\n", next + 2);
    }
    return parts;
}

// The text of a quoted string.
QByteArray Unquoted(const QByteArray& quoted)
{
    QByteArray text;
    for (int i = 1; i + 1 < quoted.size(); ++i) {
        if (quoted[i] == '\\')
            ++i;
        text += quoted[i];
    }
    return text;
}

// A parameter of a header as a reader of RFC 2231 joins it: the parameter
// alone, or its numbered sections in their order, each quoted or in
// percent-encoded UTF-8 (the charset before the first) and of whole characters.
QString ParameterOf(const QByteArray& header, const QByteArray& attribute)
{
    static const QRegularExpression parameter(
        QStringLiteral("; *([A-Za-z]+)(?:\\*(\\d+))?(\\*)?=(\"(?:[^\"\\\\]|\\\\.)*\"|[^;]*)"));
    QMap<int, QByteArray> sections;
    bool extended = false;
    auto it = parameter.globalMatch(QString::fromLatin1(header));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(1).toLatin1() != attribute)
            continue;
        const int number = match.capturedLength(2) > 0 ? match.captured(2).toInt() : -1;
        const QByteArray text = match.captured(4).toLatin1();
        QByteArray value;
        if (match.capturedLength(3) > 0) {
            extended = true;
            QByteArray encoded = text;
            if (number <= 0) {
                EXPECT_TRUE(text.startsWith("UTF-8''")) << text.constData();
                encoded = text.mid(7);
            }
            value = QByteArray::fromPercentEncoding(encoded);
            EXPECT_EQ(QString::fromUtf8(value).toUtf8(), value) << "a character was cut between sections";
        } else {
            value = Unquoted(text);
        }
        EXPECT_FALSE(sections.contains(number)) << "section " << number << " twice";
        sections[number] = value;
    }
    QByteArray joined;
    for (int number = sections.contains(-1) ? -1 : 0; sections.contains(number); ++number)
        joined += sections.take(number);
    EXPECT_TRUE(sections.isEmpty()) << "sections out of sequence";
    return extended ? QString::fromUtf8(joined) : QString::fromLatin1(joined);
}

QByteArray Bytes(const CEmailMessage& message)
{
    return message.ToBytes(kDate, QStringLiteral("id-1@example.org"));
}

TEST(EmailMessageTest, LineBreaksInTextsStartNoHeaderOfTheirOwn)
{
    const CEmailMessage message(QStringLiteral("Desk\r\nBcc: x@evil.example <desk@example.org>"),
                                {QStringLiteral("ops@example.org\nX-Injected: 1")},
                                QStringLiteral("Motion\r\nBcc: intruder@evil.example\rX-Priority: 1"),
                                QStringLiteral("line one"));

    const Parsed parsed = Parse(Bytes(message));
    EXPECT_EQ(HeaderNames(parsed), (QList<QByteArray>{"Date", "From", "To", "Subject", "Message-ID", "MIME-Version",
                                                      "Content-Type", "Content-Transfer-Encoding"}));
    EXPECT_EQ(Header(parsed, "Subject"), "Motion Bcc: intruder@evil.example X-Priority: 1");
}

TEST(EmailMessageTest, SubjectsBeyondPlainAsciiTravelAsEncodedWordsOfWholeCharacters)
{
    struct Case
    {
        const char* what;
        QString subject;
    };
    const Case cases[] = {
        {"accents", QStringLiteral("Bewegungserkennung: Tür Süd")},
        {"long CJK text", QString::fromUtf8("移动侦测报警").repeated(20)},
        {"characters outside the basic plane", QString::fromUtf8("Alarm \xF0\x9F\x94\xA5").repeated(15)},
        {"plain text that reads like an encoded word", QStringLiteral("=?UTF-8?B?SGk=?=")},
        {"plain text too long for one line", QStringLiteral("x").repeated(1200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = Bytes(
            CEmailMessage(QStringLiteral("a@example.org"), {QStringLiteral("b@example.org")}, c.subject, QString()));
        for (const QByteArray& line : bytes.left(bytes.indexOf("\r\n\r\n")).split('\n'))
            EXPECT_LE(line.size(), 77) << "76 characters and CR: " << line.constData();
        const QByteArray subject = Header(Parse(bytes), "Subject");
        EXPECT_TRUE(subject.startsWith("=?UTF-8?B?"));
        EXPECT_EQ(DecodeWords(subject), c.subject);
    }
}

TEST(EmailMessageTest, PlainSubjectsStayAsTheyAre)
{
    const QByteArray bytes = Bytes(CEmailMessage(QStringLiteral("a@example.org"), {QStringLiteral("b@example.org")},
                                                 QStringLiteral("Motion Detection Alarm"), QString()));
    EXPECT_EQ(Header(Parse(bytes), "Subject"), "Motion Detection Alarm");
}

TEST(EmailMessageTest, TheBodyIsUtf8InBase64WithCrLfLineEnds)
{
    const QString body = QString::fromUtf8(
        "Alarm Time: 2024-03-05 07:08:09\nAlarm Source: Kamera Tür\r\nAlarm Detail: "
        "移动\n.\nlast");
    const Parsed parsed = Parse(Bytes(
        CEmailMessage(QStringLiteral("a@example.org"), {QStringLiteral("b@example.org")}, QStringLiteral("s"), body)));

    EXPECT_EQ(Header(parsed, "Content-Type"), "text/plain; charset=UTF-8");
    EXPECT_EQ(Header(parsed, "Content-Transfer-Encoding"), "base64");
    for (const QByteArray& line : parsed.body.split('\n'))
        EXPECT_LE(line.size(), 77);
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(parsed.body)),
              QString::fromUtf8("Alarm Time: 2024-03-05 07:08:09\r\nAlarm Source: Kamera Tür\r\nAlarm Detail: "
                                "移动\r\n.\r\nlast"));
}

TEST(EmailMessageTest, DateAndMessageIdHeadersFollowTheMailFormat)
{
    QLocale::setDefault(QLocale(QLocale::German));
    const QDateTime west(QDate(2024, 11, 30), QTime(23, 59, 0), Qt::OffsetFromUTC, -12600);
    const CEmailMessage message(QStringLiteral("Desk <desk@example.org>"), {QStringLiteral("b@example.org")},
                                QStringLiteral("s"), QString());

    EXPECT_EQ(Header(Parse(Bytes(message)), "Date"), "Tue, 05 Mar 2024 07:08:09 +0130");
    EXPECT_EQ(Header(Parse(message.ToBytes(west, QStringLiteral("x@y"))), "Date"), "Sat, 30 Nov 2024 23:59:00 -0330");
    EXPECT_EQ(Header(Parse(Bytes(message)), "Message-ID"), "<id-1@example.org>");
    QLocale::setDefault(QLocale::c());

    EXPECT_TRUE(message.NewMessageId().endsWith(QLatin1String("@example.org")));
    EXPECT_NE(message.NewMessageId(), message.NewMessageId());
    const CEmailMessage noDomain(QString(), {QStringLiteral("b@example.org")}, QStringLiteral("s"), QString());
    EXPECT_TRUE(noDomain.NewMessageId().endsWith(QLatin1String("@localhost")));
}

TEST(EmailMessageTest, DisplayNamesAreQuotedOrEncodedAsTheyNeed)
{
    const CEmailMessage message(QStringLiteral("Wache, Nord <desk@example.org>"),
                                {QStringLiteral("b@example.org"), QStringLiteral("\"Zentrale Süd\" <c@example.org>"),
                                 QStringLiteral("Ops Team <d@example.org>")},
                                QStringLiteral("s"), QString());
    const Parsed parsed = Parse(Bytes(message));

    EXPECT_EQ(Header(parsed, "From"), "\"Wache, Nord\" <desk@example.org>");
    const QByteArray to = Header(parsed, "To");
    EXPECT_TRUE(to.startsWith("b@example.org, =?UTF-8?B?")) << to.constData();
    EXPECT_EQ(DecodeWords(to), QStringLiteral("Zentrale Süd"));
    EXPECT_TRUE(to.endsWith("<c@example.org>, Ops Team <d@example.org>")) << to.constData();
}

TEST(EmailMessageTest, LongDisplayNamesKeepEveryLineWithin998Bytes)
{
    const QString longAddress = QStringLiteral("a").repeated(240) + QStringLiteral("@example.org");
    struct Case
    {
        const char* what;
        QString name;
        QString address;
    };
    const Case cases[] = {
        {"a name quoting doubles", QStringLiteral("\\\"").repeated(300), QStringLiteral("desk@example.org")},
        {"a plain name beside a long address", QStringLiteral("x").repeated(899), longAddress},
        {"a quoted name beside a long address", QStringLiteral("Wache, Nord ").repeated(60), longAddress},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString entry = QLatin1Char('"') + c.name + QStringLiteral("\" <") + c.address + QLatin1Char('>');
        const QByteArray bytes = Bytes(CEmailMessage(entry, {entry}, QStringLiteral("s"), QString()));
        for (const QByteArray& line : bytes.split('\n'))
            EXPECT_LE(line.size(), 999) << "998 bytes and CR: " << line.left(60).constData();
        const Parsed parsed = Parse(bytes);
        for (const QByteArray& header : {QByteArray("From"), QByteArray("To")}) {
            const QByteArray mailbox = Header(parsed, header);
            EXPECT_TRUE(mailbox.endsWith(" <" + c.address.toLatin1() + '>')) << mailbox.left(60).constData();
            const QByteArray phrase = mailbox.left(mailbox.lastIndexOf(" <"));
            const QString name = phrase.startsWith("=?UTF-8?B?") ? DecodeWords(phrase)
                                 : phrase.startsWith('"')       ? QString::fromLatin1(Unquoted(phrase))
                                                                : QString::fromLatin1(phrase);
            EXPECT_EQ(name, c.name);
        }
    }
}

TEST(EmailMessageTest, AddressesAreTakenOutOfTheirEntries)
{
    struct Case
    {
        QString entry;
        QString address;
    };
    const Case cases[] = {
        {QStringLiteral("a@example.org"), QStringLiteral("a@example.org")},
        {QStringLiteral("  a@example.org \r\n"), QStringLiteral("a@example.org")},
        {QStringLiteral("Name <a@example.org>"), QStringLiteral("a@example.org")},
        {QStringLiteral("\"Odd <name>\" <a@example.org>"), QStringLiteral("a@example.org")},
        {QStringLiteral("Name <a@example.org"), QStringLiteral("a@example.org")},
        {QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CEmailMessage::AddressOf(c.entry), c.address) << qPrintable(c.entry);

    EXPECT_EQ(CEmailMessage::SplitAddressList(QStringLiteral(" a@example.org;B <b@example.org>;; ;<>;c@example.org")),
              (QStringList{QStringLiteral("a@example.org"), QStringLiteral("B <b@example.org>"),
                           QStringLiteral("c@example.org")}));
}

TEST(EmailMessageTest, AttachmentsAreBase64PartsUnderTheirFileNames)
{
    CEmailMessage message(QStringLiteral("a@example.org"), {QStringLiteral("b@example.org")}, QStringLiteral("s"),
                          QStringLiteral("see the pictures"));
    const QByteArray picture("\x00\xff\xd8 picture bytes \r\n--", 22);
    message.AddAttachment(QStringLiteral("cam \"1\".jpg"), picture);
    message.AddAttachment(QStringLiteral("Tür.jpg"), "second");
    const QByteArray bytes = Bytes(message);
    const Parsed parsed = Parse(bytes);

    const QByteArray contentType = Header(parsed, "Content-Type");
    ASSERT_TRUE(contentType.startsWith("multipart/mixed; boundary=\"")) << contentType.constData();
    const QByteArray boundary = contentType.mid(contentType.indexOf('"') + 1).chopped(1);
    const QList<QByteArray> sections = Parts(parsed.body, boundary);
    ASSERT_EQ(sections.size(), 3);
    EXPECT_TRUE(parsed.body.endsWith("--" + boundary + "--\r\n"));

    const Parsed text = Parse(sections[0]);
    EXPECT_EQ(QByteArray::fromBase64(text.body), "see the pictures");
    const Parsed first = Parse(sections[1]);
    EXPECT_EQ(Header(first, "Content-Disposition"), "attachment; filename=\"cam \\\"1\\\".jpg\"");
    EXPECT_EQ(QByteArray::fromBase64(first.body), picture);
    const Parsed second = Parse(sections[2]);
    EXPECT_EQ(Header(second, "Content-Disposition"), "attachment; filename*=UTF-8''T%C3%BCr.jpg");
    EXPECT_EQ(QByteArray::fromBase64(second.body), "second");
}

TEST(EmailMessageTest, LongAttachmentNamesContinueOverSectionsOnLinesOfTheirOwn)
{
    struct Case
    {
        const char* what;
        QString name;
    };
    const Case cases[] = {
        {"long CJK name", QString::fromUtf8("监控录像截图").repeated(40) + QStringLiteral(".jpg")},
        {"characters outside the basic plane", QString::fromUtf8("\xF0\x9F\x93\xB7").repeated(100) + QStringLiteral(".png")},
        {"long plain name with quotes and backslashes", QStringLiteral("cam \"front\\door\" ").repeated(60)},
        {"plain name a little too long for its line", QStringLiteral("x").repeated(60) + QStringLiteral(".jpg")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CEmailMessage message(QStringLiteral("a@example.org"), {QStringLiteral("b@example.org")}, QStringLiteral("s"),
                              QStringLiteral("t"));
        message.AddAttachment(c.name, "picture");
        const Parsed parsed = Parse(Bytes(message));
        const QByteArray contentType = Header(parsed, "Content-Type");
        const QByteArray boundary = contentType.mid(contentType.indexOf('"') + 1).chopped(1);
        const QList<QByteArray> sections = Parts(parsed.body, boundary);
        ASSERT_EQ(sections.size(), 2);
        const QByteArray& part = sections[1];
        for (const QByteArray& line : part.left(part.indexOf("\r\n\r\n")).split('\n'))
            EXPECT_LE(line.size(), 79) << "78 characters and CR: " << line.constData();
        const Parsed attachment = Parse(part);
        EXPECT_EQ(ParameterOf(Header(attachment, "Content-Disposition"), "filename"), c.name);
        EXPECT_EQ(ParameterOf(Header(attachment, "Content-Type"), "name"), c.name);
        EXPECT_EQ(QByteArray::fromBase64(attachment.body), "picture");
    }
}

}  // namespace email_message_test
