#include "ui/CorvaApplication/WebServerConfigureDialog.h"

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "ui/CorvaApplication/ConfirmKey.h"

namespace Corvane {

CWebServerConfigureDialog::CWebServerConfigureDialog(const QString& port, const QString& owner, QWidget* parent)
    : CSinglePortConfigureDialog(port, owner, {tr("WebServer Configure"), 32768, tr("ranges from 1 to 32768"), false},
                                 parent)
{
}

void CWebServerConfigureDialog::keyPressEvent(QKeyEvent* event)
{
    if (IsConfirmKey(*event))
        OnOKBtnClicked();
    else
        CSinglePortConfigureDialog::keyPressEvent(event);
}

void CWebServerConfigureDialog::BeforeAccept(const QString& port)
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->SaveConfigXml(
        Dataloom::CClientConfigManager::WebServerPort, port, false);
}

}  // namespace Corvane
