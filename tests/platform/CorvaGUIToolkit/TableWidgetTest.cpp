#include "CorvaGUIToolkit/TableWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QSignalSpy>
#include <QStringList>
#include <QStyleOptionViewItem>
#include <QTest>

#include "CorvaGUIToolkit/HeaderView.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "CorvaGUIToolkit/TreeViewModel.h"

namespace corvane::test {
namespace table_widget_test {

using CorvaGUIToolkit::CHeaderView;
using CorvaGUIToolkit::CTableWidget;

class TableWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_table.SetColumnCount(2);
        m_table.SetHeaderLabels({"Output", "Sound"});
        m_table.SetHeaderCheckable(0, true);
        m_table.resize(300, 200);
    }

    void AddRows(const std::vector<bool>& checked)
    {
        for (bool check : checked) {
            const int row = m_table.AddBottomLevelItem();
            m_table.SetText(row, 0, QString("A->%1").arg(row + 1));
            m_table.SetCheckState(row, 0, check);
        }
    }

    std::vector<Qt::CheckState> RowStates() const
    {
        std::vector<Qt::CheckState> states;
        for (int row = 0; row < m_table.TopLevelItemCount(); ++row)
            states.push_back(m_table.GetCheckState(row, 0));
        return states;
    }

    void Show()
    {
        m_table.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_table));
    }

    // Clicks the box of header section 0, as the operator does.
    void ClickHeaderBox()
    {
        QWidget* header = m_table.header()->viewport();
        QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(10, header->height() / 2));
    }

    void ClickRowBox(int row)
    {
        const QModelIndex cell = m_table.GetIndex(row, 0);
        QStyleOptionViewItem option;
        option.initFrom(&m_table);
        option.rect = m_table.visualRect(cell);
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        const QRect box = m_table.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &m_table);
        QTest::mouseClick(m_table.viewport(), Qt::LeftButton, {}, box.center());
    }

    Qt::CheckState HeaderState() const { return m_table.GetHeaderView()->SectionCheckState(0); }

    CTableWidget m_table;
};

TEST_F(TableWidgetTest, RowsAreAddressedByNumberAndRemovedAsAsked)
{
    EXPECT_FALSE(m_table.rootIsDecorated());
    EXPECT_TRUE(m_table.uniformRowHeights());
    ASSERT_NE(m_table.GetHeaderView(), nullptr);
    EXPECT_EQ(m_table.GetHeaderView()->model(), m_table.model());

    EXPECT_EQ(m_table.AddBottomLevelItem(), 0);
    EXPECT_EQ(m_table.AddBottomLevelItem(), 1);
    EXPECT_EQ(m_table.AddBottomLevelItem(), 2);
    m_table.SetText(1, 0, "A->2");
    m_table.SetText(2, 1, "Camera03");
    m_table.SetData(2, 0, 34, Qt::UserRole);
    EXPECT_EQ(m_table.GetText(1, 0), "A->2");
    EXPECT_EQ(m_table.GetText(2, 1), "Camera03");
    EXPECT_EQ(m_table.GetData(2, 0, Qt::UserRole).toInt(), 34);
    EXPECT_EQ(m_table.GetIndex(2, 1).data().toString(), "Camera03");
    EXPECT_FALSE(m_table.GetIndex(3, 0).isValid());
    EXPECT_EQ(m_table.GetRowCount(), 3);

    EXPECT_TRUE(m_table.RemoveItem(1));
    EXPECT_FALSE(m_table.RemoveItem(5));
    EXPECT_EQ(m_table.TopLevelItemCount(), 2);
    EXPECT_EQ(m_table.GetText(1, 1), "Camera03") << "the rows below move up";
    EXPECT_EQ(m_table.GetData(1, 0, Qt::UserRole).toInt(), 34);

    m_table.Clear();
    EXPECT_EQ(m_table.TopLevelItemCount(), 0);
    EXPECT_EQ(m_table.AddBottomLevelItem(), 0) << "a cleared table numbers from 0 again";
}

TEST_F(TableWidgetTest, HeaderLabelsWidenTheTableWhenThereAreMore)
{
    m_table.SetHeaderLabels({"Time", "Min", "Max"});
    EXPECT_EQ(m_table.ColumnCount(), 3);
    EXPECT_EQ(m_table.model()->headerData(2, Qt::Horizontal).toString(), "Max");
    m_table.SetHeaderLabel(1, QString());
    EXPECT_EQ(m_table.model()->headerData(1, Qt::Horizontal).toString(), QString());
    m_table.SetHeaderLabels({"Only"});
    EXPECT_EQ(m_table.ColumnCount(), 3) << "fewer labels leave the columns";
}

TEST_F(TableWidgetTest, ACheckStateIsReportedAtOnceAndAClickOnTheBoxTogglesIt)
{
    AddRows({false, false});
    QSignalSpy changes(m_table.model(), &QAbstractItemModel::dataChanged);
    m_table.SetCheckState(1, 0, true);
    ASSERT_EQ(changes.count(), 1) << "before SetCheckState returns";
    EXPECT_EQ(changes[0][0].value<QModelIndex>(), m_table.GetIndex(1, 0));
    EXPECT_EQ(m_table.GetData(1, 0, Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(m_table.GetCheckState(1, 0), Qt::Checked);
    EXPECT_EQ(m_table.GetCheckState(0, 0), Qt::Unchecked);

    Show();
    ClickRowBox(0);
    EXPECT_EQ(RowStates(), std::vector<Qt::CheckState>({Qt::Checked, Qt::Checked}));
    ClickRowBox(1);
    EXPECT_EQ(RowStates(), std::vector<Qt::CheckState>({Qt::Checked, Qt::Unchecked}));
}

TEST_F(TableWidgetTest, TheHeaderBoxFollowsEveryRowHiddenOrNot)
{
    const struct
    {
        const char* what;
        std::vector<bool> rows;
        int hiddenRow;
        Qt::CheckState header;
    } cases[] = {
        {"no rows", {}, -1, Qt::Unchecked},
        {"none checked", {false, false, false}, -1, Qt::Unchecked},
        {"some checked", {false, true, false}, -1, Qt::PartiallyChecked},
        {"all checked", {true, true, true}, -1, Qt::Checked},
        {"a hidden unchecked row keeps the box partial", {true, false, true}, 1, Qt::PartiallyChecked},
        {"a hidden checked row counts", {false, true}, 1, Qt::PartiallyChecked},
    };
    for (const auto& c : cases) {
        m_table.Clear();
        AddRows(c.rows);
        if (c.hiddenRow >= 0)
            m_table.setRowHidden(c.hiddenRow, QModelIndex(), true);
        EXPECT_EQ(HeaderState(), c.header) << c.what;
    }
    m_table.Clear();
    AddRows({false, false});
    m_table.SetHeaderCheckState(0, true);
    EXPECT_EQ(RowStates(), std::vector<Qt::CheckState>({Qt::Checked, Qt::Checked}));
    EXPECT_EQ(HeaderState(), Qt::Checked);
    m_table.SetHeaderCheckState(0, false);
    EXPECT_EQ(HeaderState(), Qt::Unchecked);
}

TEST_F(TableWidgetTest, ClickingTheHeaderBoxChangesTheRowsUnlessTurnedOff)
{
    const struct
    {
        const char* what;
        bool autoChange;
        std::vector<bool> before;
        Qt::CheckState reported;
        std::vector<Qt::CheckState> after;
    } cases[] = {
        {"partial to all", true, {true, false, true}, Qt::Checked, {Qt::Checked, Qt::Checked, Qt::Checked}},
        {"all to none", true, {true, true}, Qt::Unchecked, {Qt::Unchecked, Qt::Unchecked}},
        {"none to all", true, {false, false}, Qt::Checked, {Qt::Checked, Qt::Checked}},
        {"turned off: reported only", false, {true, false}, Qt::Checked, {Qt::Checked, Qt::Unchecked}},
        {"turned off, all checked", false, {true, true}, Qt::Unchecked, {Qt::Checked, Qt::Checked}},
    };
    Show();
    CHeaderView* header = m_table.GetHeaderView();
    EXPECT_TRUE(header->IsAutoChangeCheckbox()) << "on by default";
    for (const auto& c : cases) {
        m_table.Clear();
        AddRows(c.before);
        header->SetAutoChangeCheckbox(c.autoChange);
        QSignalSpy clicks(header, &CHeaderView::SignalHeadClicked);
        ClickHeaderBox();
        ASSERT_EQ(clicks.count(), 1) << c.what;
        EXPECT_EQ(clicks[0][0].value<Qt::CheckState>(), c.reported) << c.what;
        EXPECT_EQ(RowStates(), c.after) << c.what;
    }
}

TEST_F(TableWidgetTest, ASectionWithoutABoxReportsNoClick)
{
    AddRows({false});
    Show();
    QSignalSpy clicks(m_table.GetHeaderView(), &CHeaderView::SignalHeadClicked);
    QWidget* header = m_table.header()->viewport();
    QTest::mouseClick(header, Qt::LeftButton, {},
                      QPoint(m_table.header()->sectionViewportPosition(1) + 10, header->height() / 2));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(RowStates(), std::vector<Qt::CheckState>({Qt::Unchecked}));
}

TEST_F(TableWidgetTest, AWidgetInACellGoesWithItsRow)
{
    AddRows({false, false});
    QPointer<QLabel> sound = new QLabel("Motion Sound");
    m_table.SetItemWidget(0, 1, sound);
    EXPECT_EQ(m_table.indexWidget(m_table.GetIndex(0, 1)), sound.data());
    m_table.SetItemWidget(7, 1, new QLabel("nowhere", &m_table));  // no such row: ignored
    EXPECT_EQ(m_table.indexWidget(m_table.GetIndex(1, 1)), nullptr);

    m_table.RemoveItem(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sound.isNull());
}

TEST_F(TableWidgetTest, RowsAddedTogetherArriveInOneInsertionAndAClickNamesThePartHit)
{
    std::vector<std::unique_ptr<CorvaGUIToolkit::CTreeViewItem>> rows;
    for (const char* text : {"A->1", "A->2"}) {
        rows.push_back(std::make_unique<CorvaGUIToolkit::CTreeViewItem>());
        rows.back()->SetData(QString(text), Qt::DisplayRole, 0);
        rows.back()->SetData(static_cast<int>(Qt::Unchecked), Qt::CheckStateRole, 0);
    }
    rows.push_back(nullptr);  // nothing to add
    rows[1]->SetData(QPixmap(8, 8), CorvaGUIToolkit::ActionIconRole, 1);
    QSignalSpy inserted(m_table.model(), &QAbstractItemModel::rowsInserted);
    m_table.AddTopLevelItems(std::move(rows));
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[0][2].toInt(), 1);
    EXPECT_EQ(m_table.GetText(1, 0), "A->2");

    Show();
    ClickRowBox(1);
    EXPECT_EQ(RowStates(), std::vector<Qt::CheckState>({Qt::Unchecked, Qt::Checked}));

    QSignalSpy clicked(&m_table, &CTableWidget::SignalClicked);
    for (const QModelIndex& cell : {m_table.GetIndex(1, 1), m_table.GetIndex(0, 1)})
        QTest::mouseClick(m_table.viewport(), Qt::LeftButton, {}, m_table.visualRect(cell).center());
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked[0][0].value<QModelIndex>(), m_table.GetIndex(1, 1));
    EXPECT_EQ(clicked[0][1].value<CorvaGUIToolkit::CItemDataRole>(), CorvaGUIToolkit::ActionIconRole);
    EXPECT_EQ(clicked[1][1].value<CorvaGUIToolkit::CItemDataRole>(), CorvaGUIToolkit::DisplayDataRole);
}

}  // namespace table_widget_test
}  // namespace corvane::test
