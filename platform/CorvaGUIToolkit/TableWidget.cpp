#include "CorvaGUIToolkit/TableWidget.h"

#include <QHeaderView>

namespace CorvaGUIToolkit {

CTableWidget::CTableWidget(QWidget* parent) : QTableWidget(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
}

}  // namespace CorvaGUIToolkit
