#include "CorvaGUIToolkit/StandardItemModel.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TableView.h"

namespace standard_item_model_test {

using CorvaGUIToolkit::CStandardItemModel;

// A check list whose header section 0 carries the "All" check box.
class StandardItemModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_model.setColumnCount(1);
        m_model.setHeaderData(0, Qt::Horizontal, "All");
        m_model.setHeaderData(0, Qt::Horizontal, true, CorvaGUIToolkit::HeaderCheckableRole);
    }

    void AddRows(const std::vector<Qt::CheckState>& states)
    {
        for (const Qt::CheckState state : states) {
            auto* row = new QStandardItem(QString("row %1").arg(m_model.rowCount()));
            row->setCheckable(true);
            row->setCheckState(state);
            m_model.appendRow(row);
        }
    }

    int HeaderState() const { return m_model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(); }

    std::vector<Qt::CheckState> RowStates() const
    {
        std::vector<Qt::CheckState> states;
        for (int row = 0; row < m_model.rowCount(); ++row)
            states.push_back(m_model.item(row)->checkState());
        return states;
    }

    CStandardItemModel m_model;
};

TEST_F(StandardItemModelTest, HeaderIsCheckedExactlyWhenEveryRowIs)
{
    const struct
    {
        const char* name;
        std::vector<Qt::CheckState> rows;
        int header;
    } cases[] = {
        {"no rows", {}, Qt::Unchecked},
        {"every row checked", {Qt::Checked, Qt::Checked}, Qt::Checked},
        {"one row unchecked", {Qt::Checked, Qt::Unchecked, Qt::Checked}, Qt::Unchecked},
        {"one row partly checked", {Qt::Checked, Qt::PartiallyChecked}, Qt::Unchecked},
    };
    for (const auto& test : cases) {
        m_model.removeRows(0, m_model.rowCount());
        AddRows(test.rows);
        EXPECT_EQ(HeaderState(), test.header) << test.name;
    }
}

TEST_F(StandardItemModelTest, CheckingTheHeaderChecksEveryRow)
{
    AddRows({Qt::Checked, Qt::Unchecked});
    m_model.setHeaderData(0, Qt::Horizontal, Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(RowStates(), std::vector<Qt::CheckState>({Qt::Checked, Qt::Checked}));
    m_model.setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(RowStates(), std::vector<Qt::CheckState>({Qt::Unchecked, Qt::Unchecked}));
}

TEST_F(StandardItemModelTest, RowChangesAnnounceAHeaderChange)
{
    AddRows({Qt::Checked, Qt::Checked});
    qRegisterMetaType<Qt::Orientation>();
    QSignalSpy header(&m_model, &QAbstractItemModel::headerDataChanged);
    m_model.item(1)->setCheckState(Qt::Unchecked);
    EXPECT_GE(header.count(), 1);
    EXPECT_EQ(HeaderState(), Qt::Unchecked);
}

TEST_F(StandardItemModelTest, AnOrdinaryHeaderKeepsWhatIsWritten)
{
    CStandardItemModel plain(1, 2);
    plain.setHeaderData(1, Qt::Horizontal, Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(plain.headerData(1, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(plain.headerData(0, Qt::Horizontal, Qt::CheckStateRole).isValid());
}

TEST_F(StandardItemModelTest, ClickingTheHeaderOfATableTogglesEveryRow)
{
    AddRows({Qt::Checked, Qt::Unchecked});
    CorvaGUIToolkit::CTableView view;
    view.setModel(&m_model);
    view.resize(200, 150);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QWidget* header = view.header()->viewport();
    QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(10, header->height() / 2));
    EXPECT_EQ(RowStates(), std::vector<Qt::CheckState>({Qt::Checked, Qt::Checked}));
    QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(10, header->height() / 2));
    EXPECT_EQ(RowStates(), std::vector<Qt::CheckState>({Qt::Unchecked, Qt::Unchecked}));
}

// A disabled row of a list can be neither selected nor dragged; enabling it
// again gives back both, and the row's other flags stay as they were.
TEST(StandardItemTest, ADisabledRowIsNeitherSelectableNorDraggable)
{
    QStandardItemModel model;
    auto* item = new CorvaGUIToolkit::CStandardItem(QStringLiteral("call"));
    item->setCheckable(true);
    model.appendRow(item);
    item->SetEnabled(false);
    const Qt::ItemFlags off = model.flags(model.index(0, 0));
    EXPECT_FALSE(off & Qt::ItemIsEnabled);
    EXPECT_FALSE(off & Qt::ItemIsSelectable);
    EXPECT_FALSE(off & Qt::ItemIsDragEnabled);
    EXPECT_TRUE(off & Qt::ItemIsUserCheckable);

    QTableView view;
    view.setModel(&model);
    view.selectRow(0);
    EXPECT_FALSE(view.selectionModel()->isSelected(model.index(0, 0)));

    item->SetEnabled(true);
    const Qt::ItemFlags on = model.flags(model.index(0, 0));
    EXPECT_TRUE(on & Qt::ItemIsEnabled);
    EXPECT_TRUE(on & Qt::ItemIsSelectable);
    EXPECT_TRUE(on & Qt::ItemIsDragEnabled);
    EXPECT_TRUE(on & Qt::ItemIsUserCheckable);
}

}  // namespace standard_item_model_test
