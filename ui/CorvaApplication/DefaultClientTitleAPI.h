#pragma once

#include <memory>

#include <QMap>

#include "ui/CorvaApplication/IClientTitleAPI.h"

namespace CorvaGUIToolkit {
class CMenuBar;
}

namespace Corvane {

// The built-in title layout: the title menus in a menu bar of its own, the
// title text centred, the buttons to its right.
class CDefaultClientTitleAPI : public IClientTitleAPI
{
public:
    CDefaultClientTitleAPI();
    ~CDefaultClientTitleAPI() override;

    void SetTitleMenus(const QMap<int, QMenu*>& menus) override;
    void ShowTitleMenus(const QList<int>& kinds) override;
    void LayoutMainTitle(QWidget* title, const QMap<int, QWidget*>& parts) override;
    void LayoutAuxiliaryTitle(QWidget* title, const QMap<int, QWidget*>& parts) override;

    QWidget* GetMenuBar() const;

private:
    std::unique_ptr<CorvaGUIToolkit::CMenuBar> m_pMenuBar;
    QMap<int, QMenu*> m_mapMenus;
};

}  // namespace Corvane
