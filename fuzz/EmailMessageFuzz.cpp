// The e-mail a message is sent as, from texts alarms, device names and
// operators give: the sender, the recipient list, the subject, the body and
// an attachment with its name. No text starts a header line of its own, the
// attachment decodes back, and with addresses of at most 254 characters
// (RFC 5321) no line passes 998 bytes.

#include <QByteArrayList>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include "Dataloom/EmailMessage.h"
#include "FuzzSupport.h"

namespace {

using Dataloom::CEmailMessage;

constexpr int kLongestAddress = 254;
constexpr int kLongestLine = 998;

QString TakeText(corvane_fuzz::CInputReader& input)
{
    return QString::fromStdString(input.TakeText(input.Take<std::uint16_t>() % 2048));
}

bool AddressesFit(const QStringList& entries)
{
    for (const QString& entry : entries) {
        if (CEmailMessage::AddressOf(entry).toUtf8().size() > kLongestAddress)
            return false;
    }
    return true;
}

void CheckAddresses(const QStringList& entries)
{
    static const QRegularExpression blanksAndBrackets(QStringLiteral("[\\s<>]"));
    for (const QString& entry : entries) {
        const QString address = CEmailMessage::AddressOf(entry);
        if (address.isEmpty() || address.contains(blanksAndBrackets))
            corvane_fuzz::Fail(QStringLiteral("a listed entry without a clean address: ") + entry.left(80));
    }
}

// Goes through the message line by line: the headers of the message and of
// each part, each part's base64 lines up to the next boundary. Answers the
// last part's bytes.
QByteArray CheckLines(const QByteArray& message, bool addressesFit)
{
    static const QByteArrayList kNames = {"Date", "From", "To", "Subject", "Message-ID", "MIME-Version",
                                          "Content-Type", "Content-Transfer-Encoding", "Content-Disposition"};
    bool inHeaders = true;
    QByteArray part;
    for (QByteArray line : message.split('\n')) {
        if (addressesFit && line.size() > kLongestLine + 1)
            corvane_fuzz::Fail(QStringLiteral("a line of %1 bytes: ").arg(line.size()) +
                               QString::fromLatin1(line.left(80)));
        line.chop(line.endsWith('\r') ? 1 : 0);
        if (line.startsWith("--=_part_")) {
            if (line.endsWith("--"))
                break;
            inHeaders = true;
            continue;
        }
        if (!inHeaders) {
            part += line;
        } else if (line.isEmpty()) {
            inHeaders = false;
            part.clear();
        } else if (!line.startsWith(' ') && !kNames.contains(line.left(line.indexOf(':')))) {
            corvane_fuzz::Fail(QStringLiteral("a header of its own: ") + QString::fromLatin1(line.left(80)));
        }
    }
    return QByteArray::fromBase64(part);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    corvane_fuzz::CInputReader input(data, size);
    const QString from = TakeText(input);
    const QStringList to = CEmailMessage::SplitAddressList(TakeText(input));
    CheckAddresses(to);
    const QString subject = TakeText(input);
    const QString body = TakeText(input);
    const QString fileName = TakeText(input);
    const QByteArray content = QByteArray::fromStdString(input.TakeText(input.Left()));

    CEmailMessage message(from, to, subject, body);
    message.AddAttachment(fileName, content);
    const QByteArray bytes = message.ToBytes(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC), message.NewMessageId());
    if (CheckLines(bytes, AddressesFit(to) && AddressesFit({from})) != content)
        corvane_fuzz::Fail(QStringLiteral("the attachment does not decode back"));
    return 0;
}
