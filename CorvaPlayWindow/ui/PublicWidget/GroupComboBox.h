#pragma once

#include <QMetaObject>
#include <QModelIndex>
#include <QVector>

#include "CorvaGUIToolkit/LocationComboBox.h"

namespace CorvaGUIToolkit {
class CTreeView;
}

// A drop-down whose popup shows a two-level tree (groups, resources under
// them); the chosen resource's name is its only item. The choice is kept as
// a group row and a resource row of the location model, which follow the
// model's rows as they are added, removed and renamed. A group is never the
// choice.
class CGroupComboBox : public CorvaGUIToolkit::CLocationComboBox
{
    Q_OBJECT

public:
    explicit CGroupComboBox(QWidget* parent = nullptr);

    void SetLocationModel(QAbstractItemModel* model) override;

    // Invalid when nothing is chosen.
    QModelIndex GetCurrentIndex() const;
    void SetCurrentIndex(const QModelIndex& index);
    void SetCurrentIndex(int iGroupRow, int iResourceRow);
    // Forgets the choice without telling anyone.
    void ClearCurrentIndex();
    void HidePupup();

signals:
    void SignalPressed(QModelIndex);
    void SignalCurrentIndexChanged(QModelIndex);

protected slots:
    void OnPressed(QModelIndex index);
    void OnRowsInserted(QModelIndex parent, int first, int last);
    void OnRowsRemoved(QModelIndex parent, int first, int last);
    void OnDataChanged(QModelIndex topLeft, QModelIndex bottomRight);

private:
    void ShowText(const QString& text);

    int m_iGroupRow = -1;
    int m_iResourceRow = -1;
    CorvaGUIToolkit::CTreeView* m_pView = nullptr;
    QVector<QMetaObject::Connection> m_vecModelConnections;
};
