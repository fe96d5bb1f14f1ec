#pragma once

#include <QTreeView>

namespace CorvaGUIToolkit {

// A tree view of the toolkit's look: whole rows are selected, rows are of
// one height, and items are not edited in place.
class CTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit CTreeView(QWidget* parent = nullptr);
};

}  // namespace CorvaGUIToolkit
