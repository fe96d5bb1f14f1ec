#pragma once

#include <string>

#include <QPixmap>
#include <QString>

namespace corvane {

class IAbstractWidget;

// The user interface of an application plug-in: its pages and the window of
// its own it may offer. Implemented by the plug-ins only, so the order of the
// operations is the contract they are built against. GUI thread.
class IAbstractAppUI
{
public:
    virtual ~IAbstractAppUI() = default;

    // The plug-in's main page, or null; the page stays the plug-in's.
    virtual IAbstractWidget* GetMainWidget() = 0;
    // A further page by its frame ID (UTF-8), or null when the plug-in has none.
    virtual IAbstractWidget* GetWidgetByFrameID(const std::string& frameID) = 0;
    // The name of the plug-in's own window; empty when it offers none.
    virtual QString GetAuxiliaryName() = 0;
    virtual QPixmap GetAuxiliaryIcon() = 0;
    // The plug-in brings its pages back to the work they were doing, or notes it.
    virtual void RestoreWorkState() = 0;
    virtual void SaveWorkState() = 0;
};

}  // namespace corvane
