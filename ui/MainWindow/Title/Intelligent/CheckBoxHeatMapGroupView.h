#pragma once

#include <Qt>

#include "ui/MainWindow/Title/Intelligent/AbstractHeatMapGroupView.h"

class QAbstractItemModel;

namespace Corvane {

// A report camera tree whose clicks check whole subtrees, up to the largest
// number of checked items the model's header gives (role 365).
class CCheckBoxHeatMapGroupView : public CAbstractHeatMapGroupView
{
    Q_OBJECT

public:
    explicit CCheckBoxHeatMapGroupView(QWidget* parent = nullptr);
    ~CCheckBoxHeatMapGroupView() override;

    // Writes the state on the leaves below index; false when the limit
    // stopped the walk.
    bool UpdateChecked(QAbstractItemModel* model, const QModelIndex& index, Qt::CheckState state);

    // 1: the limit counts checked cameras; any other value: checked groups.
    int m_nCheckMode = 1;

signals:
    void SignalSendModelIndex(const QModelIndex& miIndex);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace Corvane
