#pragma once

// The resource table of the device-management panel: a toolkit table whose
// rows can be dragged (as the row number of the pressed row) onto the group tree.

#include <QPoint>
#include <QString>

#include "CorvaGUIToolkit/TableView.h"

class CDragableTableView : public CorvaGUIToolkit::CTableView
{
    Q_OBJECT

public:
    explicit CDragableTableView(QWidget* parent = nullptr);

    void SetViewDragEnable(bool enable);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPoint m_pointPress;
    QString m_strMimeType;
};
