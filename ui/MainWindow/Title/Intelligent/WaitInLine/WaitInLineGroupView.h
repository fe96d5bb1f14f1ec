#pragma once

#include <Qt>

#include "Dataloom/ExpandTreeView.h"

class QAbstractItemModel;

namespace Corvane {

// The queue-length report's tree of groups, cameras and queue regions; it
// keeps the expand tree view's own context menu.
class CAbstractWaitInLineGroupView : public Dataloom::CExpandTreeView
{
    Q_OBJECT

public:
    explicit CAbstractWaitInLineGroupView(QWidget* parent = nullptr);
    ~CAbstractWaitInLineGroupView() override;

private slots:
    void OnShowMenu(QPoint ptMenu);
};

// The same with check boxes: a region checked on its box beyond the most the
// model's header gives (role 365) is unchecked again. Groups and cameras are
// left to the tree view and the model.
class CCheckBoxWaitInLineGroupView : public CAbstractWaitInLineGroupView
{
    Q_OBJECT

public:
    explicit CCheckBoxWaitInLineGroupView(QWidget* parent = nullptr);
    ~CCheckBoxWaitInLineGroupView() override;

    // Writes the state on the leaves at and below index; false once the
    // most has been reached.
    bool UpdateChecked(QAbstractItemModel* model, const QModelIndex& index, Qt::CheckState state);
    // The checked leaves below parent, at any depth below nodes that are not
    // unchecked.
    int GetCheckCount(QAbstractItemModel* model, const QModelIndex& parent);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace Corvane
