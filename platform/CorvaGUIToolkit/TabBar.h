#pragma once

#include <QTabBar>

namespace CorvaGUIToolkit {

// The tab bar of the toolkit's tab widget; style sheets address it as
// "CorvaGUIToolkit--CTabBar".
class CTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit CTabBar(QWidget* parent = nullptr);
};

}  // namespace CorvaGUIToolkit
