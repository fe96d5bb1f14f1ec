#pragma once

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class QProgressBar;

namespace CorvaGUIToolkit {

// A modal progress dialog: a bar from 0 to 100 % and a cancel button. The
// dialog accepts itself when the progress reaches 100 %; cancel tells
// SignalCancel() and closes it.
class CProgress : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CProgress(QWidget* parent = nullptr);

    int Percent() const;

signals:
    void SignalCancel();

public slots:
    void OnProgressChanged(float fPercent);

private slots:
    void OnCancelClicked();

private:
    QProgressBar* m_pBar = nullptr;
};

}  // namespace CorvaGUIToolkit
