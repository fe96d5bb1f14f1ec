#include "Dataloom/EmailMgrDialog.h"

#include <QHeaderView>
#include <QLabel>
#include <QList>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/TableView.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/EmailManager.h"

namespace {

enum EmailQueueColumn
{
    kEmailQueueSubject,
    kEmailQueueRecipients,
    kEmailQueueCreated,
    kEmailQueueState,
    kEmailQueueAttempts,
    kEmailQueueColumns,
};

QString EmailQueueStateText(CEmailManager::MailState state)
{
    switch (state) {
        case CEmailManager::kWaiting:
            return CEmailMgrDialog::tr("Waiting");
        case CEmailManager::kSending:
            return CEmailMgrDialog::tr("Sending");
        default:
            return CEmailMgrDialog::tr("Not sent");
    }
}

QList<QStandardItem*> EmailQueueRow(const CEmailManager::QueuedMail& mail)
{
    QList<QStandardItem*> row;
    row << new QStandardItem(mail.subject) << new QStandardItem(mail.recipients.join(QStringLiteral("; ")))
        << new QStandardItem(mail.created.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
        << new QStandardItem(EmailQueueStateText(mail.state)) << new QStandardItem(QString::number(mail.attempts));
    row[kEmailQueueRecipients]->setToolTip(row[kEmailQueueRecipients]->text());
    if (mail.state == CEmailManager::kNotSent)
        row[kEmailQueueState]->setToolTip(CEmailManager::FailureText(mail.failure));
    for (QStandardItem* item : row)
        item->setEditable(false);
    return row;
}

}  // namespace

CEmailMgrDialog::CEmailMgrDialog(QWidget* parent) : CBaseDialog(parent)
{
    SetTitle(tr("Message Queue"));
    SetCloseBtnVisible(true);
    m_pQueueLabel = new QLabel(tr("No message is waiting to be sent."), GetSetUpUiWidget());
    m_pQueueLabel->setObjectName(QStringLiteral("m_pQueueLabel"));
    m_pQueueLabel->setAlignment(Qt::AlignCenter);
    m_pModel = new QStandardItemModel(0, kEmailQueueColumns, this);
    m_pModel->setHorizontalHeaderLabels({tr("Subject"), tr("Recipients"), tr("Created"), tr("State"), tr("Attempts")});
    m_pQueueTable = new CorvaGUIToolkit::CTableView(GetSetUpUiWidget());
    m_pQueueTable->setObjectName(QStringLiteral("m_pQueueTable"));
    m_pQueueTable->setModel(m_pModel);
    m_pQueueTable->setRootIsDecorated(false);
    m_pQueueTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pQueueTable->header()->setStretchLastSection(false);
    m_pQueueTable->header()->setSectionResizeMode(kEmailQueueSubject, QHeaderView::Stretch);
    for (int column : {kEmailQueueRecipients, kEmailQueueCreated, kEmailQueueState, kEmailQueueAttempts})
        m_pQueueTable->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(m_pQueueLabel);
    layout->addWidget(m_pQueueTable);
    setMinimumSize(880, 320);
    connect(CorvaGUIToolkit::CUiSingleton<CEmailManager>::Instance(), &CEmailManager::SignalQueueChanged, this,
            &CEmailMgrDialog::OnQueueChanged);
    OnQueueChanged();
}

void CEmailMgrDialog::OnQueueChanged()
{
    const std::vector<CEmailManager::QueuedMail>& queue = CorvaGUIToolkit::CUiSingleton<CEmailManager>::Instance()->GetQueue();
    m_pModel->removeRows(0, m_pModel->rowCount());
    for (const CEmailManager::QueuedMail& mail : queue)
        m_pModel->appendRow(EmailQueueRow(mail));
    m_pQueueLabel->setVisible(queue.empty());
    m_pQueueTable->setVisible(!queue.empty());
}
