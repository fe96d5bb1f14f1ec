#pragma once

#include <string>

#include "CorvaGUIToolkit/Menu.h"

namespace CorvaGUIToolkit {
class CAction;
}

namespace Corvane {

// "Basic" and "Advanced" remote configuration of one device; each entry
// first confirms the operator's device-configuration right on it.
class CGroupRemoteConfigMenu : public CorvaGUIToolkit::CMenu
{
    Q_OBJECT

public:
    explicit CGroupRemoteConfigMenu(QWidget* parent);

    void SetDeviceGUID(std::string deviceGUID) { m_strDeviceGUID = std::move(deviceGUID); }

private slots:
    void OnShowProxyWebConfigWnd();
    void OnShowMoreRemConfigWnd();

private:
    void Show(bool advanced);

    CorvaGUIToolkit::CAction* m_pBasicAction = nullptr;
    CorvaGUIToolkit::CAction* m_pAdvancedAction = nullptr;
    std::string m_strDeviceGUID;
    QWidget* m_pParentWidget = nullptr;
};

}  // namespace Corvane
