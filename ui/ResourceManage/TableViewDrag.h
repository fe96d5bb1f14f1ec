#pragma once

#include <QPersistentModelIndex>
#include <QPoint>

#include "CorvaGUIToolkit/TableView.h"

// A table whose rows are dragged as "DeviceMrg/Drag" onto the server table;
// it handles Ctrl and Shift clicks itself.
class CTableViewDrag : public CorvaGUIToolkit::CTableView
{
    Q_OBJECT

public:
    // The drag format; its data is empty.
    static constexpr const char* kDragFormat = "DeviceMrg/Drag";

    explicit CTableViewDrag(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Remember(const QMouseEvent* event);

    QPoint m_pressPos;
    QPersistentModelIndex m_pressIndex;
};
