#pragma once

#include "CorvaGUIToolkit/WarningDlg.h"

class QLabel;

namespace corvane {

// The confirmation asked before the client quits: "Exit", "Are you sure you
// want to exit?", OK and Cancel; exec() gives 1 when the operator confirms.
// It is the toolkit's question box with its own object name ("CQuitClass"),
// and deliberately has no meta-object of its own: scripts and journals of
// automated runs see it as the question box it is.
class CQuitDialog : public CorvaGUIToolkit::CWarningDlg
{
public:
    explicit CQuitDialog(QWidget* parent);

    // Replaces the question; the client itself keeps the default one.
    void SetContentText(const QString& text) const;

private:
    QLabel* m_pLabel = nullptr;
};

}  // namespace corvane
