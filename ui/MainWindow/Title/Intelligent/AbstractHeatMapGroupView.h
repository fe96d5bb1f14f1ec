#pragma once

#include "Dataloom/ExpandTreeView.h"

namespace Corvane {

// The camera tree of the report pages: its context menu unfolds or folds the
// whole tree, and only on empty space or on an item with children.
class CAbstractHeatMapGroupView : public Dataloom::CExpandTreeView
{
    Q_OBJECT

public:
    explicit CAbstractHeatMapGroupView(QWidget* parent = nullptr);
    ~CAbstractHeatMapGroupView() override;

private slots:
    void OnShowMenu(QPoint ptMenu);
};

}  // namespace Corvane
