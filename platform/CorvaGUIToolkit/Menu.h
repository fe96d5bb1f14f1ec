#pragma once

#include <QMenu>

namespace CorvaGUIToolkit {

// A menu of the toolkit's look (the style sheet styles it by class); title
// menus are made with their text, context menus without.
class CMenu : public QMenu
{
    Q_OBJECT

public:
    explicit CMenu(QWidget* parent = nullptr);
    CMenu(const QString& title, QWidget* parent = nullptr);
};

}  // namespace CorvaGUIToolkit
