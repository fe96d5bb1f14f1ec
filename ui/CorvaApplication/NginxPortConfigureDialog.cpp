#include "ui/CorvaApplication/NginxPortConfigureDialog.h"

namespace Corvane {

CNginxPortConfigureDialog::CNginxPortConfigureDialog(const QString& port, const QString& owner, QWidget* parent)
    : CSinglePortConfigureDialog(port, owner,
                                 {tr("WebServer Configure"), 65535, tr("Port ranges from 1 to 65535."), true}, parent)
{
}

}  // namespace Corvane
