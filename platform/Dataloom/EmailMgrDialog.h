#pragma once

#include "CorvaGUIToolkit/BaseDialog.h"

class QLabel;
class QStandardItemModel;

namespace CorvaGUIToolkit {
class CTableView;
}

// The queue of the e-mails the client has made and not sent, as a tool
// window: each mail's subject, recipients, when it was made, whether it
// waits, is on its way or failed (and why), and how often sending began. It
// follows the e-mail manager as the queue changes. GUI thread.
class CEmailMgrDialog : public CorvaGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CEmailMgrDialog(QWidget* parent = nullptr);

private slots:
    void OnQueueChanged();

private:
    QLabel* m_pQueueLabel = nullptr;
    CorvaGUIToolkit::CTableView* m_pQueueTable = nullptr;
    QStandardItemModel* m_pModel = nullptr;
};
