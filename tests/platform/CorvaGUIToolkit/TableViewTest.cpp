#include "CorvaGUIToolkit/TableView.h"

#include <gtest/gtest.h>

#include <QPixmap>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include "CorvaGUIToolkit/SortFilterModel.h"

namespace table_view_test {

using CorvaGUIToolkit::CItemDataRole;
using CorvaGUIToolkit::CTableView;

TEST(TableViewTest, AClickTellsWhetherARowPictureWasHit)
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem("plain"));
    auto* withIcon = new QStandardItem("with icon");
    QPixmap icon(12, 12);
    icon.fill(Qt::blue);
    withIcon->setData(icon, CorvaGUIToolkit::ActionIconRole);
    model.appendRow(withIcon);

    CTableView view;
    view.setModel(&model);
    view.resize(200, 150);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy clicked(&view, &CTableView::SignalClicked);
    for (int row = 0; row < 2; ++row)
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(model.index(row, 0)).center());
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked[0][1].value<CItemDataRole>(), CorvaGUIToolkit::DisplayDataRole);
    EXPECT_EQ(clicked[1][1].value<CItemDataRole>(), CorvaGUIToolkit::ActionIconRole);
    EXPECT_EQ(clicked[1][0].value<QModelIndex>().data().toString(), "with icon");
}

TEST(SortFilterModelTest, FilterModesDecideWhetherBranchesStay)
{
    QStandardItemModel tree;
    auto* group = new QStandardItem("Lobby");
    group->appendRow(new QStandardItem("Door camera"));
    group->appendRow(new QStandardItem("Desk camera"));
    tree.appendRow(group);
    tree.appendRow(new QStandardItem("Door group"));

    CorvaGUIToolkit::CSortFilterModel proxy;
    proxy.setSourceModel(&tree);
    proxy.setFilterRegExp(QRegExp("Door"));
    const struct
    {
        int mode;
        int topLevelRows;
        int rowsUnderLobby;
    } cases[] = {
        {CorvaGUIToolkit::CSortFilterModel::FilterOwnText, 1, 0},
        {CorvaGUIToolkit::CSortFilterModel::FilterOwnOrChildText, 2, 1},
    };
    for (const auto& test : cases) {
        proxy.SetFilterMode(test.mode);
        EXPECT_EQ(proxy.GetFilterMode(), test.mode);
        EXPECT_EQ(proxy.rowCount(), test.topLevelRows) << test.mode;
        const QModelIndexList lobby = proxy.match(proxy.index(0, 0), Qt::DisplayRole, "Lobby");
        EXPECT_EQ(lobby.isEmpty() ? 0 : proxy.rowCount(lobby.first()), test.rowsUnderLobby) << test.mode;
    }
}

}  // namespace table_view_test
