#pragma once

#include <QMenuBar>

namespace CorvaGUIToolkit {

// A menu bar of the toolkit's look, for title bars that carry their own menus.
class CMenuBar : public QMenuBar
{
    Q_OBJECT

public:
    explicit CMenuBar(QWidget* parent = nullptr);
};

}  // namespace CorvaGUIToolkit
