#include "CorvaGUIToolkit/TableView.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QLineEdit>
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

// Over a cell that names a cursor the view shows it; elsewhere its own.
TEST(TableViewTest, ACellsCursorShowsWhileThePointerIsOverIt)
{
    QStandardItemModel model;
    auto* switchCell = new QStandardItem("switch");
    switchCell->setData(QCursor(Qt::PointingHandCursor), CorvaGUIToolkit::CursorRole);
    model.appendRow(switchCell);
    model.appendRow(new QStandardItem("plain"));
    CTableView view;
    view.setModel(&model);
    view.resize(200, 150);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    emit view.entered(model.index(0, 0));
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::PointingHandCursor);
    emit view.entered(model.index(1, 0));
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::ArrowCursor);
    emit view.entered(model.index(0, 0));
    emit view.viewportEntered();
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST(TableViewTest, ADoubleClickAndAWrittenEditAreReportedWithTheirCell)
{
    // The first column is read-only, so a double click on it opens no editor.
    QStandardItemModel model;
    for (const char* row : {"0", "1"}) {
        auto* name = new QStandardItem(QString("row ") + row);
        name->setEditable(false);
        model.appendRow({name, new QStandardItem(QString("note ") + row)});
    }
    CTableView view;
    view.setModel(&model);
    view.resize(300, 150);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy doubleClicked(&view, &CTableView::SignalDoubleClicked);
    QSignalSpy edited(&view, &CTableView::SignalEditingFinished);

    const QPoint row1 = view.visualRect(model.index(1, 0)).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, row1);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, row1);
    ASSERT_EQ(doubleClicked.count(), 1);
    EXPECT_EQ(doubleClicked[0][0].value<QModelIndex>(), model.index(1, 0));

    // Written with Return: reported once the model holds the text.
    const struct
    {
        const char* name;
        Qt::Key key;
        const char* note;
        int reports;
    } cases[] = {{"written", Qt::Key_Return, "checked", 1}, {"abandoned", Qt::Key_Escape, "checked", 0}};
    for (const auto& c : cases) {
        edited.clear();
        const QModelIndex note = model.index(0, 1);
        view.edit(note);
        auto* editor = view.viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr) << c.name;
        editor->selectAll();
        QTest::keyClicks(editor, c.key == Qt::Key_Return ? "checked" : "ignored");
        QTest::keyClick(editor, c.key);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(edited.count(), c.reports) << c.name;
        if (c.reports == 1) {
            EXPECT_EQ(edited[0][0].value<QModelIndex>(), note) << c.name;
        }
        EXPECT_EQ(note.data().toString(), c.note) << c.name;
    }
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
