#include "ui/ResourceManage/TableViewWithStatus.h"

#include <gtest/gtest.h>

#include <QMimeData>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include "ui/ResourceManage/TableViewDrag.h"

namespace table_view_with_status_test {

QStandardItemModel* Rows(QObject* parent, int count)
{
    auto* model = new QStandardItemModel(parent);
    for (int row = 0; row < count; ++row)
        model->appendRow(new QStandardItem(QStringLiteral("Server %1").arg(row)));
    return model;
}

TEST(TableViewWithStatusTest, MovesOverRowsTheModelDoesNotMarkAreLeaves)
{
    CTableViewWithStatus view;
    QStandardItemModel* model = Rows(&view, 3);
    model->item(1)->setData(true, 796);
    view.setModel(model);
    view.resize(300, 200);
    view.show();
    QSignalSpy on(&view, &CTableViewWithStatus::SignalModelIndexMouseOn);
    QSignalSpy leave(&view, &CTableViewWithStatus::SignalModelIndexMouseLeave);
    QTest::mouseMove(view.viewport(), view.visualRect(model->index(0, 0)).center());
    QTest::mouseMove(view.viewport(), view.visualRect(model->index(1, 0)).center());
    EXPECT_EQ(leave.count(), 1);
    ASSERT_EQ(on.count(), 1);
    EXPECT_EQ(on.first().first().toModelIndex(), model->index(1, 0));
}

TEST(TableViewWithStatusTest, RowsDroppedFromAnotherApplicationAreRefused)
{
    CTableViewWithStatus view;
    QSignalSpy dropped(&view, &CTableViewWithStatus::SignalOnlineDeviceDrop);
    QMimeData data;
    data.setData(CTableViewDrag::kDragFormat, QByteArray());
    // A drop that no drag of this application began has no source.
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(dropped.count(), 0);
}

TEST(TableViewDragTest, ShiftClickAddsTheRowsFromTheCurrentOneToTheClickedOne)
{
    CTableViewDrag view;
    QStandardItemModel* model = Rows(&view, 6);
    view.setModel(model);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.resize(300, 300);
    view.show();
    view.selectionModel()->select(model->index(5, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view.setCurrentIndex(model->index(1, 0));
    view.selectionModel()->select(model->index(5, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      view.visualRect(model->index(3, 0)).center());
    QList<int> rows;
    for (const QModelIndex& index : view.selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (QList<int>{1, 2, 3, 5}));
}

}  // namespace table_view_with_status_test
