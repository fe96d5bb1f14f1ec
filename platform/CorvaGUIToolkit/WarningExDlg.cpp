#include "CorvaGUIToolkit/WarningExDlg.h"

namespace CorvaGUIToolkit {

CWarningExDlg::CWarningExDlg(QWidget* parent, bool bConfirmOnly, const QPixmap& pixmap, const QString& text)
    : CWarningDlg(tr("Warning"), text.isEmpty() ? tr("The function is not supported by this window.") : text, pixmap,
                  !bConfirmOnly, parent)
{
}

}  // namespace CorvaGUIToolkit
