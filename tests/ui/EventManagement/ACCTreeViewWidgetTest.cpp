#include "ui/EventManagement/ACCTreeViewWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/LocationViewWidget.h"
#include "CorvaGUIToolkit/TreeView.h"

namespace corvane::test {
namespace acc_tree_view_widget_test {

// Two hosts, the first with two doors, the second with one.
void FillHosts(QStandardItemModel& model)
{
    auto* first = new QStandardItem("Host A");
    first->appendRow(new QStandardItem("Door A1"));
    first->appendRow(new QStandardItem("Door A2"));
    auto* second = new QStandardItem("Host B");
    second->appendRow(new QStandardItem("Door B1"));
    model.appendRow(first);
    model.appendRow(second);
}

class ACCTreeViewWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillHosts(m_model);
        m_tree.resize(287, 400);
        m_tree.show();
    }

    CorvaGUIToolkit::CTreeView* View() { return m_tree.GetCurrentTreeView(); }
    CorvaGUIToolkit::CLocationViewWidget* Search()
    {
        return m_tree.findChild<CorvaGUIToolkit::CLocationViewWidget*>("m_pLocationViewWidget");
    }

    QStandardItemModel m_model;
    ACC::CACCTreeViewWidget m_tree;
};

TEST_F(ACCTreeViewWidgetTest, BuildsTheTitledTreeWithoutHeader)
{
    EXPECT_EQ(m_tree.objectName(), "CACCTreeViewWidgetClass");
    EXPECT_TRUE(View()->isHeaderHidden());
    EXPECT_EQ(View()->editTriggers(), QAbstractItemView::NoEditTriggers);
    ASSERT_NE(Search(), nullptr);
    EXPECT_EQ(Search()->GetView(), View()) << "the search box filters the tree";
    EXPECT_EQ(m_tree.findChild<QFrame*>("m_pTittleFrame")->height(), 35);
    m_tree.SetTitle("Event Card Linkage");
    auto* title = m_tree.findChild<CorvaGUIToolkit::CLabel*>("m_pLabelName");
    EXPECT_EQ(title->text(), "Event Card Linkage");
    EXPECT_EQ(title->toolTip(), "Event Card Linkage");
    m_tree.SetHeaderHide(false);
    EXPECT_FALSE(View()->isHeaderHidden());
}

TEST_F(ACCTreeViewWidgetTest, KeepsANameTheFormGaveIt)
{
    QWidget form;
    auto* tree = new ACC::CACCTreeViewWidget(&form);
    tree->setObjectName("m_pDeviceTreeCardLink");
    EXPECT_EQ(tree->objectName(), "m_pDeviceTreeCardLink");
}

TEST_F(ACCTreeViewWidgetTest, AModelShowsWithItsFirstRowCurrentAndNullOnlyForgetsIt)
{
    m_tree.SetModel(&m_model);
    EXPECT_EQ(m_tree.GetModel(), &m_model);
    EXPECT_EQ(m_tree.CurrentViewIndex(), m_model.index(0, 0));
    m_tree.SetModel(nullptr);
    EXPECT_EQ(m_tree.GetModel(), nullptr);
    EXPECT_EQ(View()->model(), &m_model) << "the view keeps what it shows";
}

TEST_F(ACCTreeViewWidgetTest, ASelectionIsReportedAsTheOneSelectedOrElseTheCurrentIndex)
{
    m_tree.SetModel(&m_model);
    View()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QSignalSpy changes(&m_tree, &ACC::CACCTreeViewWidget::SignalCurrentIndexChanged);
    const QModelIndex hostB = m_model.index(1, 0);
    View()->selectionModel()->setCurrentIndex(hostB, QItemSelectionModel::ClearAndSelect);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.takeFirst()[0].value<QModelIndex>(), hostB);

    View()->selectionModel()->clearSelection();
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(changes.last()[0].value<QModelIndex>(), hostB) << "none selected: the current one";
    changes.clear();
    View()->selectionModel()->select(QItemSelection(m_model.index(0, 0), hostB), QItemSelectionModel::Select);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].value<QModelIndex>(), hostB) << "two rows: the current one, not the first";
    EXPECT_EQ(m_tree.SelectedIndexes().size(), 2);
}

TEST_F(ACCTreeViewWidgetTest, ANewModelGetsAFreshSelectionModelAndTheOldOneGoes)
{
    m_tree.SetModel(&m_model);
    QPointer<QItemSelectionModel> first = View()->selectionModel();
    QStandardItemModel other;
    other.appendRow(new QStandardItem("Host C"));
    m_tree.SetModel(&other);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(m_tree.CurrentViewIndex(), other.index(0, 0));
    View()->selectionModel()->clearSelection();
    QSignalSpy changes(&m_tree, &ACC::CACCTreeViewWidget::SignalCurrentIndexChanged);
    View()->selectionModel()->select(other.index(0, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(changes.count(), 1) << "the new selection is followed";
}

TEST_F(ACCTreeViewWidgetTest, AClickIsReportedAsTheSelectedItem)
{
    m_tree.SetModel(&m_model);
    QSignalSpy selected(&m_tree, &ACC::CACCTreeViewWidget::SignalItemSelected);
    const QModelIndex hostB = m_model.index(1, 0);
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, View()->visualRect(hostB).center());
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected[0][0].value<QModelIndex>(), hostB);
}

TEST_F(ACCTreeViewWidgetTest, FocusInTheSearchBoxIsReported)
{
    QSignalSpy searchClicks(&m_tree, &ACC::CACCTreeViewWidget::SignalClickSearchWidget);
    QApplication::setActiveWindow(&m_tree);
    Search()->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(searchClicks.count(), 1);
}

TEST_F(ACCTreeViewWidgetTest, ExpandsTheWholeTreeAndCollapsesOnlyBelowAValidIndex)
{
    m_tree.SetModel(&m_model);
    m_tree.ExpandAll(QModelIndex());
    EXPECT_TRUE(View()->isExpanded(m_model.index(0, 0)));
    EXPECT_TRUE(View()->isExpanded(m_model.index(1, 0)));
    m_tree.CollapseAll(QModelIndex());
    EXPECT_TRUE(View()->isExpanded(m_model.index(0, 0))) << "an invalid index changes nothing";
    m_tree.CollapseAll(m_model.index(1, 0));
    EXPECT_FALSE(View()->isExpanded(m_model.index(1, 0)));
    EXPECT_TRUE(View()->isExpanded(m_model.index(0, 0)));
    m_tree.SetExpanded(m_model.index(1, 0), true);
    EXPECT_TRUE(View()->isExpanded(m_model.index(1, 0)));
}

TEST_F(ACCTreeViewWidgetTest, TheSearchBoxCanBeClearedAndHidden)
{
    m_tree.SetModel(&m_model);
    QTest::keyClicks(Search(), "B1");
    EXPECT_TRUE(View()->isRowHidden(0, QModelIndex())) << "the search filters the hosts";
    m_tree.ClearLineEdit();
    EXPECT_TRUE(Search()->text().isEmpty());
    EXPECT_FALSE(View()->isRowHidden(0, QModelIndex()));
    m_tree.SetSearchWidgetHide();
    EXPECT_FALSE(Search()->isVisible());
    m_tree.SetCurrentIndex(m_model.index(1, 0));
    EXPECT_EQ(m_tree.CurrentViewIndex(), m_model.index(1, 0));
    m_tree.SetCurrentGroupViewIndex(m_model.index(0, 0));
    EXPECT_EQ(m_tree.CurrentViewIndex(), m_model.index(0, 0));
    m_tree.SetIndentation(7);
    EXPECT_EQ(View()->indentation(), 7);
}

}  // namespace acc_tree_view_widget_test
}  // namespace corvane::test
