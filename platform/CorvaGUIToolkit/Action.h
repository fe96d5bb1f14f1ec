#pragma once

#include <QAction>

class QToolButton;

#include "CorvaGUIToolkit/MultiPairData.h"

namespace CorvaGUIToolkit {

// An action of the toolkit: one object serves a menu entry and the tool-bar
// button linked to it, so enabling, hiding, relabelling or triggering it acts
// on both. Menus tell their own entries from separators by this class, and
// keep what an entry stands for (its kind) in its pair data.
class CAction : public QAction, public CMultiPairData
{
    Q_OBJECT

public:
    explicit CAction(const QString& text, QObject* parent = nullptr);
    CAction(const QIcon& icon, const QString& text, QObject* parent = nullptr);

    // The button shows this action's icon, text and enabled state, is hidden
    // while the action is, and triggers it when clicked.
    void SetLinkButton(QToolButton* button);
};

}  // namespace CorvaGUIToolkit
