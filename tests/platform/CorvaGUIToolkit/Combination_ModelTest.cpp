#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <memory>
#include <vector>

#include "CorvaGUIToolkit/Combination_Model.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "CorvaGUIToolkit/TreeViewModel.h"

namespace combination_model_test {

using CorvaGUIToolkit::CCombination_Model;
using CorvaGUIToolkit::CTreeViewItem;
using CorvaGUIToolkit::CTreeViewModel;

// Two groups with cameras in one model, a flat list in the other.
class Combination_ModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pLobby = m_groups.AppendItem(nullptr, std::make_unique<CTreeViewItem>("Lobby"));
        m_groups.AppendItem(m_pLobby, std::make_unique<CTreeViewItem>("Door"));
        m_groups.AppendItem(m_pLobby, std::make_unique<CTreeViewItem>("Desk"));
        m_pYard = m_groups.AppendItem(nullptr, std::make_unique<CTreeViewItem>("Yard"));
        m_groups.AppendItem(m_pYard, std::make_unique<CTreeViewItem>("Gate"));
        m_list.appendRow(new QStandardItem("Clear"));
        m_combined.AddModel(&m_list);
        m_combined.AddModel(&m_groups);
    }

    // The display texts of the rows under parent, as the combination shows them.
    std::vector<QString> Texts(const QModelIndex& parent = QModelIndex()) const
    {
        std::vector<QString> texts;
        for (int row = 0; row < m_combined.rowCount(parent); ++row)
            texts.push_back(m_combined.index(row, 0, parent).data().toString());
        return texts;
    }

    QStandardItemModel m_list;
    CTreeViewModel m_groups;
    CTreeViewItem* m_pLobby = nullptr;
    CTreeViewItem* m_pYard = nullptr;
    CCombination_Model m_combined;
    QAbstractItemModelTester m_tester{&m_combined, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(Combination_ModelTest, ShowsTheRowsOfItsModelsInTheOrderTheyWereAdded)
{
    EXPECT_EQ(Texts(), (std::vector<QString>{"Clear", "Lobby", "Yard"}));
    EXPECT_EQ(Texts(m_combined.index(1, 0)), (std::vector<QString>{"Door", "Desk"}));
    EXPECT_EQ(Texts(m_combined.index(2, 0)), (std::vector<QString>{"Gate"}));
    EXPECT_EQ(m_combined.GetAllModels(), (QList<QAbstractItemModel*>{&m_list, &m_groups}));

    const QModelIndex desk = m_combined.index(1, 0, m_combined.index(1, 0));
    EXPECT_EQ(m_combined.MapToSource(desk), m_groups.IndexFromItem(m_pLobby->Child(1)));
    EXPECT_EQ(m_combined.MapFromSource(m_groups.IndexFromItem(m_pLobby->Child(1))), desk);
    EXPECT_EQ(m_combined.parent(desk), m_combined.index(1, 0));

    m_combined.AddModel(&m_list);
    EXPECT_EQ(m_combined.rowCount(), 3) << "a model is added once";
}

TEST_F(Combination_ModelTest, ReadsAndWritesAnyRoleOfTheSubModels)
{
    QSignalSpy changed(&m_combined, &QAbstractItemModel::dataChanged);
    const QModelIndex gate = m_combined.index(0, 0, m_combined.index(2, 0));
    EXPECT_TRUE(m_combined.setData(gate, 2, 360));
    EXPECT_EQ(m_pYard->Child(0)->Data(360).toInt(), 2);
    EXPECT_EQ(gate.data(360).toInt(), 2);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), gate);

    m_list.item(0)->setData("Clear", Qt::UserRole + 1);
    EXPECT_EQ(m_combined.index(0, 0).data(Qt::UserRole + 1).toString(), "Clear");
}

TEST_F(Combination_ModelTest, FollowsRowsAddedAndRemovedInItsModels)
{
    QSignalSpy inserted(&m_combined, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&m_combined, &QAbstractItemModel::rowsRemoved);

    m_list.appendRow(new QStandardItem("None"));
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 1) << "the second row of the first model";
    EXPECT_EQ(Texts(), (std::vector<QString>{"Clear", "None", "Lobby", "Yard"}));

    CTreeViewItem* hall = m_groups.AppendItem(nullptr, std::make_unique<CTreeViewItem>("Hall"));
    m_groups.AppendItem(hall, std::make_unique<CTreeViewItem>("Stairs"));
    ASSERT_EQ(inserted.count(), 3);
    EXPECT_EQ(inserted[1][1].toInt(), 4) << "top-level rows of the second model come after the first's";
    EXPECT_EQ(inserted[2][0].toModelIndex(), m_combined.index(4, 0));
    EXPECT_EQ(Texts(m_combined.index(4, 0)), (std::vector<QString>{"Stairs"}));

    const QPersistentModelIndex gate = m_combined.index(0, 0, m_combined.index(3, 0));
    m_groups.RemoveItem(m_pLobby, 0);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][0].toModelIndex(), m_combined.index(2, 0));
    EXPECT_EQ(Texts(m_combined.index(2, 0)), (std::vector<QString>{"Desk"}));

    m_groups.RemoveItem(nullptr, 0);
    EXPECT_EQ(Texts(), (std::vector<QString>{"Clear", "None", "Yard", "Hall"}));
    ASSERT_TRUE(gate.isValid());
    EXPECT_EQ(gate.data().toString(), "Gate") << "an index kept across the changes still finds its row";
    EXPECT_EQ(gate.parent().row(), 2);
}

TEST_F(Combination_ModelTest, AResetOfASubModelResetsTheCombination)
{
    QSignalSpy reset(&m_combined, &QAbstractItemModel::modelReset);
    m_groups.Clear();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(Texts(), (std::vector<QString>{"Clear"}));

    {
        QStandardItemModel temporary;
        temporary.appendRow(new QStandardItem("Gone"));
        m_combined.AddModel(&temporary);
        EXPECT_EQ(m_combined.rowCount(), 2);
    }
    EXPECT_EQ(Texts(), (std::vector<QString>{"Clear"})) << "a model that goes leaves the combination";
}

}  // namespace combination_model_test

namespace combination_model_test {

TEST_F(Combination_ModelTest, ARemovedModelLeavesItsRowsAndIsNoLongerFollowed)
{
    QSignalSpy removed(&m_combined, &QAbstractItemModel::rowsRemoved);
    m_combined.RemoveModel(&m_list);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.front().at(1).toInt(), 0);
    EXPECT_EQ(removed.front().at(2).toInt(), 0);
    EXPECT_EQ(Texts(), (std::vector<QString>{"Lobby", "Yard"}));
    EXPECT_EQ(Texts(m_combined.index(0, 0)), (std::vector<QString>{"Door", "Desk"}));

    m_list.appendRow(new QStandardItem("Later"));
    EXPECT_EQ(m_combined.rowCount(), 2) << "changes of a removed model do not reach the combination";
    m_combined.RemoveModel(&m_list);
    EXPECT_EQ(removed.count(), 1) << "removing twice does nothing";
    m_combined.AddModel(&m_list);
    EXPECT_EQ(Texts(), (std::vector<QString>{"Lobby", "Yard", "Clear", "Later"}));
}

}  // namespace combination_model_test
