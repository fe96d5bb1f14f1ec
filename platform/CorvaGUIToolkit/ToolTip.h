#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace CorvaGUIToolkit {

// The balloon that points the user at a field: Qt's tool tip, shown at once
// at a global screen position, gone after a while or at the next input.
class CToolTip
{
public:
    // widget, when given, is the one the tip belongs to (its screen is used).
    static void ShowText(const QPoint& globalPos, const QString& text, QWidget* widget = nullptr);

    // The tip about a field: just under it, so that the field and what is
    // typed into it stay in sight, in lines no wider than reads well, and
    // within the field's window.
    static void ShowUnder(QWidget& field, const QString& text);
};

}  // namespace CorvaGUIToolkit
