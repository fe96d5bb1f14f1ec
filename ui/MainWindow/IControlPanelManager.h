#pragma once

namespace Corvane {

// The control-panel manager as the control-panel layouts see it: the GUI
// start-up hands it to the layout, which only passes it on to its home page.
class IControlPanelManager
{
public:
    enum ViewType
    {
        OperationView = 0,
        ManagementView = 1,
    };

    virtual ~IControlPanelManager() = default;
};

}  // namespace Corvane
