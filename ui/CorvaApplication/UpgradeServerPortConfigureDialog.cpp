#include "ui/CorvaApplication/UpgradeServerPortConfigureDialog.h"

namespace Corvane {

CUpgradeServerPortConfigureDialog::CUpgradeServerPortConfigureDialog(const QString& port, const QString& owner,
                                                                     QWidget* parent)
    : CSinglePortConfigureDialog(
          port, owner, {tr("Upgrade Server Configuration"), 65535, tr("Port ranges from 1 to 65535."), true}, parent)
{
}

}  // namespace Corvane
