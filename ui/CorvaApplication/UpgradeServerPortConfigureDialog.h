#pragma once

#include "ui/CorvaApplication/SinglePortConfigureDialog.h"

namespace Corvane {

// Asks for another port for the local upgrade server.
class CUpgradeServerPortConfigureDialog : public CSinglePortConfigureDialog
{
    Q_OBJECT

public:
    CUpgradeServerPortConfigureDialog(const QString& port, const QString& owner, QWidget* parent = nullptr);

    quint16 GetServerPort() const { return PortNumber(); }
};

}  // namespace Corvane
