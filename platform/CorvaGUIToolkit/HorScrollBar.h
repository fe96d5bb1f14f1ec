#pragma once

#include <QScrollBar>

namespace CorvaGUIToolkit {

// A horizontal scroll bar of the toolkit's look.
class CHorScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit CHorScrollBar(QWidget* parent = nullptr);
};

}  // namespace CorvaGUIToolkit
