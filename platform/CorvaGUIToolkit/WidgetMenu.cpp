#include "CorvaGUIToolkit/WidgetMenu.h"

#include <QWidgetAction>

namespace CorvaGUIToolkit {

CWidgetMenu::CWidgetMenu(QWidget* parent) : CMenu(parent)
{
    m_pContent = new QWidget(this);
    m_pContent->setObjectName("CWidgetMenuContent");
    m_pAction = new QWidgetAction(this);
    m_pAction->setDefaultWidget(m_pContent);
    addAction(m_pAction);
}

CWidgetMenu::~CWidgetMenu() = default;

}  // namespace CorvaGUIToolkit
