#pragma once

#include "CorvaGUIToolkit/TableView.h"

// The server table: tells which index the mouse is over when the model marks
// it (role 796), and takes drops of rows dragged from CTableViewDrag.
class CTableViewWithStatus : public CorvaGUIToolkit::CTableView
{
    Q_OBJECT

public:
    explicit CTableViewWithStatus(QWidget* parent = nullptr);

    virtual bool CheckMouseOnSignalValid(const QModelIndex& index);

signals:
    void SignalModelIndexMouseOn(QModelIndex miIndex);
    void SignalModelIndexMouseLeave();
    void SignalOnlineDeviceDrop();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
