#pragma once

#include <QToolButton>

namespace CorvaGUIToolkit {

// A tool button of the toolkit's look (style sheets name it
// "CorvaGUIToolkit--CToolButton").
class CToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CToolButton(QWidget* parent = nullptr);
};

}  // namespace CorvaGUIToolkit
