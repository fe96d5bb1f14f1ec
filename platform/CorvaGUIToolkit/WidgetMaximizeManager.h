#pragma once

namespace CorvaGUIToolkit {

// What "maximise" means for the client's windows, process-wide: the main
// title sets it from the system configuration, the resolution menus read it.
// GUI thread.
class CWidgetMaximizeManager
{
public:
    enum MaximizeMode
    {
        Maximized = 0,
        FullScreen = 1,
    };

    static int GetWidgetMaximizeMode();
    static void SetWidgetMaximizeMode(int mode);
};

}  // namespace CorvaGUIToolkit
