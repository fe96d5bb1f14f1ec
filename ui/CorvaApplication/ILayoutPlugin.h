#pragma once

#include <QFactoryInterface>
#include <QtPlugin>

namespace Corvane {

class IClientMainWindowAPI;
class IClientTitleAPI;
class IClientTabSceneAPI;
class IClientControlPanelAPI;

// The root object a layout plug-in library exports. It offers layouts by
// name; any of the four interfaces may be null, and the built-in default is
// used for it. The interfaces stay the plug-in's.
class ILayoutPlugin : public QFactoryInterface
{
public:
    virtual ~ILayoutPlugin() = default;
    QStringList keys() const override = 0;
    virtual IClientMainWindowAPI* GetClientMainWindowAPI() = 0;
    virtual IClientTitleAPI* GetClientTitleAPI() = 0;
    virtual IClientTabSceneAPI* GetClientTabSceneAPI() = 0;
    virtual IClientControlPanelAPI* GetClientControlPanelAPI() = 0;
};

}  // namespace Corvane

#define CORVANE_LAYOUT_PLUGIN_IID "Corvane.ILayoutPlugin/1.0"
Q_DECLARE_INTERFACE(Corvane::ILayoutPlugin, CORVANE_LAYOUT_PLUGIN_IID)
