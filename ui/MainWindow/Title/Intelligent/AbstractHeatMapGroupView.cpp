#include "ui/MainWindow/Title/Intelligent/AbstractHeatMapGroupView.h"

#include <memory>

#include <QCursor>

#include "ui/MainWindow/Title/Intelligent/CustomMenu.h"

namespace Corvane {

CAbstractHeatMapGroupView::CAbstractHeatMapGroupView(QWidget* parent) : Dataloom::CExpandTreeView(parent)
{
    CloseDefaultContextMenu(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &CAbstractHeatMapGroupView::OnShowMenu);
}

CAbstractHeatMapGroupView::~CAbstractHeatMapGroupView() = default;

void CAbstractHeatMapGroupView::OnShowMenu(QPoint ptMenu)
{
    // A camera row has nothing to unfold: no menu there.
    const QModelIndex index = indexAt(ptMenu);
    if (index.isValid() && !model()->index(0, 0, index).isValid())
        return;
    const std::unique_ptr<CCustomMenu> menu = std::make_unique<CCustomMenu>(this);
    menu->exec(QCursor::pos());
}

}  // namespace Corvane
