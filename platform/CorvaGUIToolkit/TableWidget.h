#pragma once

#include <QTableWidget>

namespace CorvaGUIToolkit {

// A table of the toolkit's look: whole rows are selected, there is no grid
// and no row header, and cells are not edited in place.
class CTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit CTableWidget(QWidget* parent = nullptr);
};

}  // namespace CorvaGUIToolkit
