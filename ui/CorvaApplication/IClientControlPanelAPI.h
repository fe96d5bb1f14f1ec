#pragma once

class QWidget;

namespace Corvane {

class IControlPanelManager;

class IClientControlPanelAPI
{
public:
    virtual ~IClientControlPanelAPI() = default;
    virtual QWidget* GetOperatorView() = 0;
    virtual void InitUi() = 0;
    // Closes and releases the view.
    virtual void Close() = 0;
    // Called once by the GUI start-up; the layout passes the manager on.
    virtual void SetControlPanelManager(IControlPanelManager* manager) = 0;
};

}  // namespace Corvane
