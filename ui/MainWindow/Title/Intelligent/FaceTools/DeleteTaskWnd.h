#pragma once

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class QLabel;

namespace CorvaGUIToolkit {
class CLabel;
}

// Asks before a collision task is cancelled.
class CDeleteTaskWnd : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CDeleteTaskWnd(QWidget* parent);
    ~CDeleteTaskWnd() override;

    void SetWndShowText(QString text);
    // True only when OK closed the dialog.
    void GetKeepTaskStatus(bool& keep) const { keep = m_bKeepTask; }

private slots:
    void OnApplyBtn();
    void OnCancelBtn();

private:
    QLabel* m_pIconLabel = nullptr;
    CorvaGUIToolkit::CLabel* m_pLabel = nullptr;
    bool m_bKeepTask = false;
};
