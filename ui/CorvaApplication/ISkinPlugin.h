#pragma once

#include <QFactoryInterface>
#include <QtPlugin>

namespace Corvane {

// The root object a skin plug-in library exports: it offers skins by name.
class ISkinPlugin : public QFactoryInterface
{
public:
    virtual ~ISkinPlugin() = default;
    QStringList keys() const override = 0;
};

}  // namespace Corvane

#define CORVANE_SKIN_PLUGIN_IID "Corvane.ISkinPlugin/1.0"
Q_DECLARE_INTERFACE(Corvane::ISkinPlugin, CORVANE_SKIN_PLUGIN_IID)
