#pragma once

#include "CorvaGUIToolkit/BaseDialog.h"

class QLabel;
class QProgressBar;

namespace CorvaGUIToolkit {

// A modal progress window of a long export: the bar follows OnProgressChanged
// in percent and the window accepts itself at 100 %; Cancel emits
// SignalCancel and closes the window, the work's owner stops the work.
class CProgress : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CProgress(QWidget* parent = nullptr);

public slots:
    // Percent done; values outside 0 to 100 (or not a number) show the nearest end.
    void OnProgressChanged(float percent);

signals:
    void SignalCancel();

private:
    QProgressBar* m_pBar = nullptr;
    QLabel* m_pPercent = nullptr;
};

}  // namespace CorvaGUIToolkit
