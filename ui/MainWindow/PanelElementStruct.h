#pragma once

#include <QPixmap>
#include <QString>

namespace Corvane {

// One tile of the control panel: the control-panel part of a page
// descriptor. The pair (frame ID, plug-in PID) is the page key.
struct PanelElementStruct
{
    QString FrameID;
    // Empty for the client's built-in pages.
    QString PluginPID;
    QString PanelName;
    QString PanelDescription;
    QPixmap PanelIcon;
};

}  // namespace Corvane
