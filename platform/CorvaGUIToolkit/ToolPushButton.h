#pragma once

#include <QToolButton>

namespace CorvaGUIToolkit {

// A flat button that shows its text beside its icon, as on tool bars.
class CToolPushButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CToolPushButton(QWidget* parent = nullptr);
};

}  // namespace CorvaGUIToolkit
