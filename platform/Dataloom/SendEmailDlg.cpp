#include "Dataloom/SendEmailDlg.h"

#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

CSendEmailDlg::CSendEmailDlg(QWidget* parent, const QStringList& attachments, const QString& subject,
                             const QString& body)
    : CBaseDialogWithBottom(parent), m_attachments(attachments), m_strSubject(subject), m_strBody(body)
{
    SetTitle(subject);
    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    auto* text = new QLabel(body);
    text->setObjectName(QStringLiteral("m_pLabelEmailBody"));
    layout->addWidget(text);
    QStringList names;
    for (const QString& attachment : attachments)
        names << QFileInfo(attachment).fileName();
    auto* files = new QLabel(names.join(QLatin1Char('\n')));
    files->setObjectName(QStringLiteral("m_pLabelEmailAttachments"));
    layout->addWidget(files);
    SetCloseBtnVisible(true);
}
