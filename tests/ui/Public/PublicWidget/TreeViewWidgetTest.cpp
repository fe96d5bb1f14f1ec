#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>

#include <functional>

#include "CorvaGUIToolkit/LocationViewWidget.h"
#include "Dataloom/ExpandTreeView.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"

Q_DECLARE_METATYPE(corvane::Stream::StreamType)

namespace tree_view_widget_test {

// What a context menu offered when it opened, as "text" or "(text)" when disabled.
struct MenuSeen
{
    QStringList entries;
    bool allExpandChecked = false;
};

// Runs open (which opens a context menu modally), notes the menu that came
// up and closes it.
MenuSeen WatchMenu(const std::function<void()>& open)
{
    MenuSeen seen;
    QTimer::singleShot(0, [&seen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            seen.entries << (action->isEnabled() ? action->text() : "(" + action->text() + ")");
        }
        const QAction* expand = menu->actions().value(0);
        seen.allExpandChecked =
            expand && expand->icon().cacheKey() != 0 &&
            expand->icon().pixmap(16).toImage() == QIcon(":/images/public/CheckBox/checkbox.png").pixmap(16).toImage();
        menu->close();
    });
    open();
    QApplication::processEvents();
    return seen;
}

// Two groups of cameras in the framed tree.
class TreeViewWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const auto& [group, cameras] : {std::pair<QString, QStringList>{"Lobby", {"Door", "Desk"}},
                                             std::pair<QString, QStringList>{"Yard", {"Gate"}}}) {
            auto* item = new QStandardItem(group);
            for (const QString& camera : cameras)
                item->appendRow(new QStandardItem(camera));
            m_model.appendRow(item);
        }
        m_widget.resize(315, 563);
        m_widget.show();
    }

    Dataloom::CExpandTreeView* View() const { return m_widget.findChild<Dataloom::CExpandTreeView*>("m_pGroupView"); }
    QModelIndex Camera(int group, int row) const { return m_model.index(row, 0, m_model.index(group, 0)); }

    // Selects the rows as a user would with the control key held.
    void Select(const QModelIndexList& rows)
    {
        View()->selectionModel()->clearSelection();
        for (const QModelIndex& row : rows)
            View()->selectionModel()->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    void DoubleClick(const QModelIndex& index)
    {
        View()->expandAll();
        const QPoint at = View()->visualRect(index).center();
        QTest::mouseDClick(View()->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    }

    QStandardItemModel m_model;
    CTreeViewWidget m_widget;
};

TEST_F(TreeViewWidgetTest, TheFormIsLaidOutAsTheFramedTree)
{
    EXPECT_EQ(m_widget.objectName(), "CTreeViewWidgetClass");
    EXPECT_TRUE(m_widget.styleSheet().contains("TreeBgExA.png) 34 5 16 5"));
    const auto* title = m_widget.findChild<QLabel*>("m_pLabelName");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->height(), 30);
    EXPECT_NE(m_widget.findChild<CorvaGUIToolkit::CLocationViewWidget*>("m_pLocationViewWidget"), nullptr);
    ASSERT_NE(View(), nullptr);
    EXPECT_TRUE(View()->isHeaderHidden());

    m_widget.SetTitle("Cameras");
    EXPECT_EQ(title->text(), "Cameras");
    m_widget.SetTitleVisible(false);
    EXPECT_TRUE(title->isHidden());
}

TEST_F(TreeViewWidgetTest, AModelShowsWithItsFirstRowCurrentAndNullKeepsTheOldOne)
{
    QSignalSpy current(&m_widget, &CTreeViewWidget::SignalCurrentIndexChanged);
    m_widget.SetModel(&m_model);
    EXPECT_EQ(m_widget.GetModel(), &m_model);
    EXPECT_EQ(m_widget.CurrentGroupViewIndex(), m_model.index(0, 0));
    ASSERT_GE(current.count(), 1);
    EXPECT_EQ(current.last()[0].toModelIndex(), m_model.index(0, 0));

    View()->setCurrentIndex(Camera(1, 0));
    EXPECT_EQ(current.last()[0].toModelIndex(), Camera(1, 0)) << "a new current item is reported";

    m_widget.SetModel(nullptr);
    EXPECT_EQ(m_widget.GetModel(), nullptr);
    EXPECT_EQ(View()->model(), &m_model) << "the tree keeps showing the old model";
    const int reported = current.count();
    View()->setCurrentIndex(Camera(0, 1));
    EXPECT_EQ(current.count(), reported) << "the old model's selection is no longer reported";

    m_widget.SetCurrentIndex(QModelIndex());
    EXPECT_EQ(m_widget.CurrentGroupViewIndex(), Camera(0, 1)) << "an invalid index is ignored";
}

TEST_F(TreeViewWidgetTest, OnlyADoubleClickOnOneResourceIsReported)
{
    m_widget.SetModel(&m_model);
    QSignalSpy doubleClicked(&m_widget, &CTreeViewWidget::SignalItemDoubleClicked);
    struct Case
    {
        const char* what;
        QModelIndexList selected;
        QModelIndex clicked;
        bool reported;
    };
    const std::vector<Case> cases = {
        {"a camera alone", {Camera(0, 1)}, Camera(0, 1), true},
        {"a group", {m_model.index(1, 0)}, m_model.index(1, 0), false},
        {"a camera while two rows are selected", {Camera(0, 0), Camera(1, 0)}, Camera(1, 0), false},
    };
    for (const Case& c : cases) {
        doubleClicked.clear();
        Select(c.selected);
        m_widget.GroupDoubleClicked(c.clicked);
        ASSERT_EQ(doubleClicked.count(), c.reported ? 1 : 0) << c.what;
        if (c.reported) {
            EXPECT_EQ(doubleClicked[0][0].toModelIndex(), c.clicked) << c.what;
        }
    }

    doubleClicked.clear();
    View()->clearSelection();
    DoubleClick(Camera(1, 0));
    ASSERT_EQ(doubleClicked.count(), 1) << "a user's double-click on a camera";
    EXPECT_EQ(doubleClicked[0][0].toModelIndex(), Camera(1, 0));
}

TEST_F(TreeViewWidgetTest, TheSearchLineFiltersTheTreeUntilCleared)
{
    m_widget.SetModel(&m_model);
    auto* search = m_widget.findChild<CorvaGUIToolkit::CLocationViewWidget*>("m_pLocationViewWidget");
    QTest::keyClicks(search, "gate");
    EXPECT_TRUE(View()->isRowHidden(0, QModelIndex()));
    EXPECT_FALSE(View()->isRowHidden(1, QModelIndex()));
    m_widget.ClearLocationView();
    EXPECT_TRUE(search->text().isEmpty());
    EXPECT_FALSE(View()->isRowHidden(0, QModelIndex()));
}

TEST_F(TreeViewWidgetTest, TheContextMenusOfferWhatTheSelectionAllows)
{
    m_widget.SetModel(&m_model);
    QModelIndex camera = Camera(0, 0);
    EXPECT_TRUE(WatchMenu([&] { m_widget.ItemRightClicked(camera); }).entries.isEmpty()) << "no menu before CreateMenu";

    m_widget.CreateMenu();
    m_widget.CreateMenu();
    const QList<QMenu*> menus = m_widget.findChildren<QMenu*>();
    ASSERT_EQ(menus.size(), 2) << "the menus are built once";
    EXPECT_EQ(menus[0]->actions().size() + menus[1]->actions().size(), 9) << "eight entries and a separator";
    for (QMenu* menu : menus) {
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                EXPECT_EQ(action->parent(), &m_widget) << action->text().toStdString();
            }
        }
    }

    struct Case
    {
        const char* what;
        QModelIndexList selected;
        QModelIndex clicked;
        QStringList entries;
    };
    const std::vector<Case> cases = {
        {"one camera", {Camera(0, 0)}, Camera(0, 0), {"Modify", "Delete", "Update Camera Name"}},
        {"two cameras", {Camera(0, 0), Camera(0, 1)}, Camera(0, 1), {"(Modify)", "Delete", "Update Camera Name"}},
        {"one group",
         {m_model.index(0, 0)},
         m_model.index(0, 0),
         {"All Expand", "All Shrink", "Modify", "Delete", "Update Camera Name"}},
        {"two groups",
         {m_model.index(0, 0), m_model.index(1, 0)},
         m_model.index(1, 0),
         {"All Expand", "All Shrink", "(Modify)", "Delete", "Update Camera Name"}},
    };
    for (Case c : cases) {
        Select(c.selected);
        const MenuSeen seen = WatchMenu([&] { m_widget.ItemRightClicked(c.clicked); });
        EXPECT_EQ(seen.entries, c.entries) << c.what;
        if (!c.clicked.parent().isValid()) {
            EXPECT_TRUE(seen.allExpandChecked) << c.what << ": \"All Expand\" shows the ticked box";
        }
    }
    QModelIndex invalid;
    EXPECT_TRUE(WatchMenu([&] { m_widget.ItemRightClicked(invalid); }).entries.isEmpty());
}

TEST_F(TreeViewWidgetTest, RowsChosenForViewingAreForwardedWithTheirStream)
{
    m_widget.SetModel(&m_model);
    qRegisterMetaType<corvane::Stream::StreamType>("corvane::Stream::StreamType");
    QSignalSpy opened(&m_widget, &CTreeViewWidget::SignelModelIndexList);
    Select({Camera(0, 0), Camera(1, 0)});
    View()->OpenSelected(corvane::Stream::StreamType(1));
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened[0][0].value<QModelIndexList>(), (QModelIndexList{Camera(0, 0), Camera(1, 0)}));
    EXPECT_EQ(opened[0][1].value<corvane::Stream::StreamType>(), corvane::Stream::StreamType(1));
}

}  // namespace tree_view_widget_test
