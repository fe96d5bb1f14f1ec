#pragma once

#include <QList>
#include <QMap>

class QMenu;
class QWidget;

namespace Corvane {

// Places the title menus and arranges the title bars. Menu keys: 1 file,
// 2 system, 3 view, 4 tool, 5 help, 6 system switching.
class IClientTitleAPI
{
public:
    virtual ~IClientTitleAPI() = default;
    virtual void SetTitleMenus(const QMap<int, QMenu*>& menus) = 0;
    // Shows exactly the listed menus, in the listed order.
    virtual void ShowTitleMenus(const QList<int>& kinds) = 0;
    virtual void LayoutMainTitle(QWidget* title, const QMap<int, QWidget*>& parts) = 0;
    virtual void LayoutAuxiliaryTitle(QWidget* title, const QMap<int, QWidget*>& parts) = 0;
};

}  // namespace Corvane
