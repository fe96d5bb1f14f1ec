#include "ui/ResourceManage/RemoteDeviceModel.h"

#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QStandardItemModel>

namespace remote_device_model_test {

using Corvane::CRemoteDeviceModel;

// A source of three columns: rows of name, address and port, with a channel below the first.
void Fill(QStandardItemModel& source, const QStringList& names)
{
    for (const QString& name : names)
        source.appendRow({new QStandardItem(name), new QStandardItem("10.0.0.1"), new QStandardItem("8000")});
    source.item(0)->appendRow(new QStandardItem(names.first() + " channel"));
}

TEST(RemoteDeviceModelTest, AloneItIsOneColumnWithoutRows)
{
    CRemoteDeviceModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 1);
    EXPECT_FALSE(model.index(0, 0).isValid());
    EXPECT_TRUE(model.GetAllModels().isEmpty());
}

// The rows are the sources' own, in the order they were added, seen through
// the one column whatever columns the sources have.
TEST(RemoteDeviceModelTest, ShowsTheAddedSourcesThroughItsOneColumn)
{
    QStandardItemModel recorders;
    QStandardItemModel encoders;
    Fill(recorders, {"NVR A", "NVR B"});
    Fill(encoders, {"Encoder"});
    CRemoteDeviceModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.AddModel(&recorders);
    model.AddModel(&encoders);

    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 1);
    EXPECT_EQ(model.index(0, 0).data().toString(), "NVR A");
    EXPECT_EQ(model.index(1, 0).data().toString(), "NVR B");
    EXPECT_EQ(model.index(2, 0).data().toString(), "Encoder");
    EXPECT_FALSE(model.index(0, 1).isValid());
    const QModelIndex channel = model.index(0, 0, model.index(2, 0));
    EXPECT_EQ(channel.data().toString(), "Encoder channel");
    EXPECT_EQ(model.MapToSource(channel).model(), &encoders);

    // A row the source gains shows at once; a source taken out takes its rows along.
    recorders.appendRow(new QStandardItem("NVR C"));
    EXPECT_EQ(model.index(2, 0).data().toString(), "NVR C");
    model.RemoveModel(&recorders);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.index(0, 0).data().toString(), "Encoder");
}

}  // namespace remote_device_model_test
