#pragma once

#include "CorvaGUIToolkit/WarningDlg.h"

namespace CorvaGUIToolkit {

// The extended warning: a warning titled "Warning" whose text defaults to
// the one for a function the window does not offer. With bConfirmOnly it
// has only its OK button, else OK and Cancel (1 after OK, 0 otherwise).
class CWarningExDlg : public CWarningDlg
{
    Q_OBJECT

public:
    CWarningExDlg(QWidget* parent, bool bConfirmOnly, const QPixmap& pixmap = QPixmap(), const QString& text = QString());
};

}  // namespace CorvaGUIToolkit
