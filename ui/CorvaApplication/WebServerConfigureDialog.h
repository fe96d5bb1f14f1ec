#pragma once

#include "ui/CorvaApplication/SinglePortConfigureDialog.h"

namespace Corvane {

// Asks for another port for the stand-alone web server and stores the port
// chosen in the client configuration before it closes.
class CWebServerConfigureDialog : public CSinglePortConfigureDialog
{
    Q_OBJECT

public:
    CWebServerConfigureDialog(const QString& port, const QString& owner, QWidget* parent = nullptr);

    QString GetWebServerPortString() const { return PortText(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void BeforeAccept(const QString& port) override;
};

}  // namespace Corvane
