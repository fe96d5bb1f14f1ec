#pragma once

#include <QString>
#include <QStringList>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

// The mail the operator is about to send from the client: subject, text and
// the attached files, shown for a last look. This form composes the mail;
// sending it through the configured mail server is not part of it.
class CSendEmailDlg : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    CSendEmailDlg(QWidget* parent, const QStringList& attachments, const QString& subject, const QString& body);

    QStringList GetAttachments() const { return m_attachments; }
    QString GetSubject() const { return m_strSubject; }
    QString GetBody() const { return m_strBody; }

private:
    QStringList m_attachments;
    QString m_strSubject;
    QString m_strBody;
};
