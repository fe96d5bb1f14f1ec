#pragma once

#include <QTabWidget>

namespace CorvaGUIToolkit {

// A tab widget of the toolkit's look, with a CTabBar; its style sheet is the
// toolkit's Tab.qss until a host sets another.
class CTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit CTabWidget(QWidget* parent = nullptr);
};

}  // namespace CorvaGUIToolkit
