#include "CorvaGUIToolkit/Action.h"

#include <QPointer>
#include <QToolButton>

namespace CorvaGUIToolkit {

CAction::CAction(const QString& text, QObject* parent) : QAction(text, parent) {}

CAction::CAction(const QIcon& icon, const QString& text, QObject* parent) : QAction(icon, text, parent) {}

void CAction::SetLinkButton(QToolButton* button)
{
    if (!button)
        return;
    button->setDefaultAction(this);
    if (!isVisible())
        button->hide();
    // QToolButton follows everything of its default action but its
    // visibility: the button follows each change of it, and may be hidden on
    // its own while the action is visible.
    QPointer<QToolButton> guarded(button);
    connect(this, &QAction::changed, button, [this, guarded, wasVisible = isVisible()]() mutable {
        if (!guarded || isVisible() == wasVisible)
            return;
        wasVisible = isVisible();
        guarded->setVisible(wasVisible);
    });
}

}  // namespace CorvaGUIToolkit
