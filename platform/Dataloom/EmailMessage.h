#pragma once

// One e-mail as it goes to the SMTP server. Texts come from alarms, device
// names and operators, so nothing they hold may start a header line of its
// own: line breaks in header texts become blanks, and texts beyond plain
// ASCII travel as RFC 2047 encoded words. The body is UTF-8 in base64.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace Dataloom {

class CEmailMessage
{
public:
    // from: "Name <address>" or a bare address; to: the recipients, each of
    // either form.
    CEmailMessage(QString from, QStringList to, QString subject, QString body);

    // Sent as a base64 part of its own under the file name given.
    void AddAttachment(const QString& fileName, const QByteArray& content);

    // The whole message with CRLF line ends, dated and identified as given
    // (the identifier without angle brackets).
    QByteArray ToBytes(const QDateTime& date, const QString& messageId) const;
    // A new identifier in the sender's domain.
    QString NewMessageId() const;

    // The bare address of "Name <address>" or of an address alone; blanks,
    // line breaks and stray angle brackets are left out.
    static QString AddressOf(const QString& entry);
    // The entries of a list separated by ";", trimmed, those without an address left out.
    static QStringList SplitAddressList(const QString& list);

private:
    struct Attachment
    {
        QString fileName;
        QByteArray content;
    };

    QByteArray Headers(const QDateTime& date, const QString& messageId) const;
    QByteArray TextPart() const;

    QString m_strFrom;
    QStringList m_lstTo;
    QString m_strSubject;
    QString m_strBody;
    QList<Attachment> m_lstAttachments;
};

}  // namespace Dataloom
