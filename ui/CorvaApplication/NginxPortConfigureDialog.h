#pragma once

#include "ui/CorvaApplication/SinglePortConfigureDialog.h"

namespace Corvane {

// Asks for another port for the remote-configuration web server.
class CNginxPortConfigureDialog : public CSinglePortConfigureDialog
{
    Q_OBJECT

public:
    CNginxPortConfigureDialog(const QString& port, const QString& owner, QWidget* parent = nullptr);

    quint16 GetNginxPort() const { return PortNumber(); }
};

}  // namespace Corvane
