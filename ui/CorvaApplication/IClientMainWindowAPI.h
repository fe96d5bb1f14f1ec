#pragma once

#include <QMap>

class QWidget;

namespace Corvane {

// Arranges the main window and the auxiliary windows. Part keys: 1 title
// bar, 2 tab-bar frame, 3 page stack.
class IClientMainWindowAPI
{
public:
    enum SystemType
    {
        ClientPages = 0,     // the client's own pages
        PortalisSystem = 1,  // the sibling access-control client embedded below the title bar
    };

    virtual ~IClientMainWindowAPI() = default;
    virtual void LayoutMainWindow(QWidget* window, const QMap<int, QWidget*>& parts, SystemType type) = 0;
    virtual void LayoutAuxiliaryWindow(QWidget* window, const QMap<int, QWidget*>& parts) = 0;
};

}  // namespace Corvane
