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

// The toolkit's tab widget for a form that builds each page before adding it.
// Tab.qss is its tab bar's own style sheet rather than its own, which is all
// it styles: a page moved in meets no style sheet of the tab widget's, so its
// widgets are restyled on the way only where an application-wide style sheet
// asks for it. Its host sets no other style sheet on it.
class CFormTabWidget : public CTabWidget
{
public:
    explicit CFormTabWidget(QWidget* parent = nullptr);
};

}  // namespace CorvaGUIToolkit
