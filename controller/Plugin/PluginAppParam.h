#pragma once

namespace corvane {

// What the plug-in list says of one application plug-in.
struct PluginAppParam
{
    // Whether the plug-in's page may be dragged out of its tab.
    bool Drag = false;
};

}  // namespace corvane
