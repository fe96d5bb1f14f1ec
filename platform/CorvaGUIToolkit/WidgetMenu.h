#pragma once

#include "CorvaGUIToolkit/Menu.h"

class QWidgetAction;

namespace CorvaGUIToolkit {

// A menu whose whole content is one widget: shown as a sub-menu, it opens a
// small panel instead of a list of actions. Derived panels lay their form out
// on GetContentWidget().
class CWidgetMenu : public CMenu
{
    Q_OBJECT

public:
    explicit CWidgetMenu(QWidget* parent = nullptr);
    ~CWidgetMenu() override;

    QWidget* GetContentWidget() const { return m_pContent; }

private:
    QWidget* m_pContent = nullptr;
    QWidgetAction* m_pAction = nullptr;
};

}  // namespace CorvaGUIToolkit
