#include "ui/LocalLog/LogFilterDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/FilterViewContainer.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Public/PublicWidget/TableRows.h"
#include "ui/LocalLog/ClientMoreWidget.h"
#include "ui/LocalLog/ServerMoreWidget.h"
#include "ui/Public/PublicWidget/ComboBoxEx.h"

namespace corvane::test {
namespace log_filter_dialog_test {

using CorvaGUIToolkit::CDialogScript;
using CorvaGUIToolkit::CTreeViewItem;
using CorvaGUIToolkit::CTreeViewModel;
using Corvane::CComboBoxEx;
using Corvane::CLogFilterDialog;

// What tells the two dialogs apart, as the page's tables lay them out.
struct DialogKind
{
    const char* name;
    std::function<std::unique_ptr<CLogFilterDialog>()> make;
    QString title;
    QSize size;
    int columns;
    int mainColumn;
    int subColumn;
    int mainTypeRole;
    // The table column each keyword list 1, 2, ... restricts.
    std::vector<int> keywordColumns;
    // Field object name by table column.
    std::map<int, QString> fields;
    QStringList hiddenFields;
};

void PrintTo(const DialogKind& kind, std::ostream* out)
{
    *out << kind.name;
}

const DialogKind kClient{"client log",
                         [] { return std::make_unique<Corvane::CClientMoreWidget>(); },
                         "Client Log Filter",
                         {500, 450},
                         12,
                         2,
                         3,
                         CorvaGUIToolkit::ClientLogMainTypeRole,
                         {1, 4, 5, 6, 7, 8, 9},
                         {{1, "pConditionD"},
                          {2, "pConditionA"},
                          {3, "pConditionB"},
                          {4, "pConditionE"},
                          {5, "pConditionF"},
                          {6, "pConditionJ"},
                          {7, "pConditionG"},
                          {8, "pConditionH"},
                          {9, "pConditionI"}},
                         {"pLblJ", "pConditionJ"}};

const DialogKind kServer{"device log",
                         [] { return std::make_unique<Corvane::CServerMoreWidget>(); },
                         "Server Log Filter",
                         {500, 400},
                         8,
                         1,
                         2,
                         CorvaGUIToolkit::DeviceLogMainTypeRole,
                         {3, 4, 5, 6, 7},
                         {{1, "pConditionA"},
                          {2, "pConditionB"},
                          {3, "pConditionD"},
                          {4, "pConditionE"},
                          {5, "pConditionF"},
                          {6, "pConditionG"},
                          {7, "pConditionH"}},
                         {}};

const QString kFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

class LogFilterDialogTest : public ::testing::TestWithParam<DialogKind>
{
protected:
    void SetUp() override
    {
        QStringList headers;
        for (int column = 0; column < Kind().columns; ++column)
            headers << QString("column %1").arg(column);
        m_pModel = MakeTableModel(headers);
        m_pDialog = Kind().make();
        m_pDialog->SetModel(m_pModel.get());
    }

    void TearDown() override
    {
        EXPECT_EQ(CDialogScript::PendingCount(), 0);
        CDialogScript::Clear();
    }

    static const DialogKind& Kind() { return GetParam(); }

    // One result row: its time, main and sub type, and for every other column
    // the text "<column>:<value>" (an empty value stays empty).
    void AddRow(const QString& time, const QString& mainType, const QString& subType, const QString& value)
    {
        auto item = std::make_unique<CTreeViewItem>();
        item->SetData(time, Qt::DisplayRole, 0);
        item->SetData(mainType, Qt::DisplayRole, Kind().mainColumn);
        item->SetData(subType, Qt::DisplayRole, Kind().subColumn);
        item->SetData(mainType, Kind().mainTypeRole, Kind().subColumn);
        for (int column = 1; column < Kind().columns; ++column) {
            if (column != Kind().mainColumn && column != Kind().subColumn)
                item->SetData(value.isEmpty() ? value : QString("%1:%2").arg(column).arg(value), Qt::DisplayRole,
                              column);
        }
        m_pModel->AppendItem(nullptr, std::move(item));
    }

    // Three kinds of log, one row with empty cells.
    void AddResults()
    {
        AddRow("2019-03-01 08:00:00", "Alarm", "Motion", "b");
        AddRow("2019-02-27 23:10:05", "Operation", "Login", "a");
        AddRow("2019-03-01 07:59:59", "Operation", "Logout", "");
        AddRow("2019-03-01 07:00:00", "System", "Start", "a");
    }

    template <class Widget>
    Widget* Child(const QString& name) const
    {
        Widget* widget = m_pDialog->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    CComboBoxEx* Field(int column) const { return Child<CComboBoxEx>(Kind().fields.at(column)); }
    QDateTimeEdit* Start() const { return Child<QDateTimeEdit>("pStartTime"); }
    QDateTimeEdit* End() const { return Child<QDateTimeEdit>("pEndTime"); }

    // Ticks exactly the listed values in the field's popup, as the user does.
    static void Tick(CComboBoxEx* field, const QStringList& values)
    {
        field->showPopup();
        QAbstractItemModel* list = field->GetViewContainer()->GetView()->model();
        for (int row = 0; row < list->rowCount(); ++row) {
            const QModelIndex index = list->index(row, 0);
            const bool ticked = values.contains(index.data().toString());
            list->setData(index, ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        }
        field->hidePopup();
    }

    // Runs the dialog; work is what the user does before pressing the button.
    int RunAsUser(const std::function<void()>& work, bool confirm = true)
    {
        CDialogScript::Push({QString(), QDialog::Rejected, [&](CorvaGUIToolkit::CBaseDialog& dialog) {
                                 work();
                                 auto* base = static_cast<CLogFilterDialog*>(&dialog);
                                 QTest::mouseClick(confirm ? base->GetConfirmBtn() : base->GetCancelBtn(),
                                                   Qt::LeftButton);
                             }});
        return m_pDialog->exec();
    }

    // The distinct values of a column, sorted, as the filled field offers them.
    QStringList ColumnValues(int column) const
    {
        QStringList values = ColumnTexts(*m_pModel, column);
        values.sort();
        values.removeDuplicates();
        return values;
    }

    std::unique_ptr<CTreeViewModel> m_pModel;
    std::unique_ptr<CLogFilterDialog> m_pDialog;
};

TEST_P(LogFilterDialogTest, StartsInConditionModeWithTheFormItNames)
{
    EXPECT_EQ(m_pDialog->GetTitle(), Kind().title);
    m_pDialog->show();
    EXPECT_EQ(m_pDialog->minimumSize(), m_pDialog->maximumSize()) << "a fixed size";
    EXPECT_GE(m_pDialog->width(), Kind().size.width());
    EXPECT_GE(m_pDialog->height(), Kind().size.height());
    EXPECT_TRUE(m_pDialog->GetCloseBtn()->isVisible());
    EXPECT_TRUE(m_pDialog->GetConfirmBtn()->isVisible());
    EXPECT_TRUE(m_pDialog->GetCancelBtn()->isVisible());
    EXPECT_TRUE(Child<QRadioButton>("pConditionBtn")->isChecked());
    EXPECT_FALSE(m_pDialog->IsKeywordChecked());
    EXPECT_FALSE(Child<QLineEdit>("pKeywordEdt")->isEnabled());
    EXPECT_TRUE(Child<QWidget>("pConditionFrame")->isEnabled());
    EXPECT_EQ(End()->time(), QTime(23, 59, 59));
    for (const auto& [column, name] : Kind().fields) {
        CComboBoxEx* field = Field(column);
        EXPECT_EQ(field->isVisible(), !Kind().hiddenFields.contains(name)) << name.toStdString();
        EXPECT_EQ(field->focusPolicy(), Qt::NoFocus) << name.toStdString();
    }
    for (const QString& name : Kind().hiddenFields)
        EXPECT_FALSE(Child<QWidget>(name)->isVisible()) << name.toStdString();
}

// The sizes suit a small font; a larger one makes the dialog grow (below).
TEST_P(LogFilterDialogTest, TakesItsOwnSizeWithASmallFont)
{
    const QFont previous = QApplication::font();
    QFont small = previous;
    small.setPixelSize(9);
    QApplication::setFont(small);
    const std::unique_ptr<CLogFilterDialog> dialog = Kind().make();
    QApplication::setFont(previous);
    EXPECT_EQ(dialog->size(), Kind().size);
}

// What the user sees must be whole: every text fits its widget, and no two
// widgets of the form lie over each other.
TEST_P(LogFilterDialogTest, TheFormShowsEveryTextWholeAndNothingOverlaps)
{
    m_pDialog->show();
    const auto isControl = [](const QWidget* widget) {
        return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
               qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
               qobject_cast<const QLineEdit*>(widget);
    };
    const auto isPartOfAControl = [&](const QWidget* widget) {
        for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
            if (isControl(parent))
                return true;
        return false;
    };
    QVector<QWidget*> shown;
    for (QWidget* widget : m_pDialog->GetSetUpUiWidget()->findChildren<QWidget*>()) {
        if (!isControl(widget) || !widget->isVisible() || isPartOfAControl(widget))
            continue;
        shown << widget;
        if (qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
            qobject_cast<QDateTimeEdit*>(widget)) {
            EXPECT_GE(widget->width(), widget->sizeHint().width()) << widget->objectName().toStdString() << " is cut";
        }
        EXPECT_TRUE(m_pDialog->rect().contains(QRect(widget->mapTo(m_pDialog.get(), QPoint()), widget->size())))
            << widget->objectName().toStdString() << " leaves the dialog";
    }
    shown << m_pDialog->GetConfirmBtn() << m_pDialog->GetCancelBtn();
    for (int i = 0; i < shown.size(); ++i) {
        const QRect a(shown[i]->mapTo(m_pDialog.get(), QPoint()), shown[i]->size());
        for (int j = i + 1; j < shown.size(); ++j) {
            const QRect b(shown[j]->mapTo(m_pDialog.get(), QPoint()), shown[j]->size());
            EXPECT_FALSE(a.intersects(b))
                << shown[i]->objectName().toStdString() << " overlaps " << shown[j]->objectName().toStdString();
        }
    }
}

TEST_P(LogFilterDialogTest, UpdateDataOffersEveryValueAndTheRangeOfTheResults)
{
    AddResults();
    m_pDialog->UpdateData();

    EXPECT_EQ(Start()->dateTime().toString(kFormat), "2019-02-27 23:10:05");
    EXPECT_EQ(End()->dateTime().toString(kFormat), "2019-03-01 08:00:00");
    const std::vector<QStringList> lists = m_pDialog->GetKeyWords();
    ASSERT_EQ(lists.size(), Kind().keywordColumns.size() + 1);
    EXPECT_EQ(lists[0], QStringList({"2019-02-27 23:10:05", "2019-03-01 08:00:00"}));
    for (std::size_t i = 0; i < Kind().keywordColumns.size(); ++i) {
        const int column = Kind().keywordColumns[i];
        EXPECT_EQ(lists[i + 1], ColumnValues(column)) << "list " << i + 1 << ", column " << column;
        EXPECT_TRUE(lists[i + 1].contains("")) << "the blank value is offered as well";
    }
    EXPECT_EQ(m_pDialog->GetSelectedMainType(), QStringList({"Alarm", "Operation", "System"}));
    EXPECT_EQ(m_pDialog->GetSelectedSubType(), QStringList({"Login", "Logout", "Motion", "Start"}));
}

TEST_P(LogFilterDialogTest, TheUsersChoicesComeBackOnceConfirmed)
{
    AddResults();
    m_pDialog->UpdateData();
    const int first = Kind().keywordColumns[0];
    const int second = Kind().keywordColumns[1];

    const int result = RunAsUser([&] {
        Tick(Field(Kind().mainColumn), {"Operation", "System"});
        Tick(Field(first), {QString("%1:a").arg(first)});
        Tick(Field(second), {});
        Start()->setDateTime(QDateTime::fromString("2019-03-01 00:00:00", kFormat));
    });

    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_FALSE(m_pDialog->IsKeywordChecked());
    EXPECT_EQ(m_pDialog->GetSelectedMainType(), QStringList({"Operation", "System"}));
    EXPECT_EQ(m_pDialog->GetSelectedSubType(), QStringList({"Login", "Logout", "Start"}))
        << "the sub types of the chosen main types only";
    const std::vector<QStringList> lists = m_pDialog->GetKeyWords();
    EXPECT_EQ(lists[0], QStringList({"2019-03-01 00:00:00", "2019-03-01 08:00:00"}));
    EXPECT_EQ(lists[1], QStringList({QString("%1:a").arg(first)}));
    EXPECT_TRUE(lists[2].isEmpty()) << "nothing ticked excludes every row";
    EXPECT_EQ(lists[3], ColumnValues(Kind().keywordColumns[2])) << "an untouched field excludes nothing";

    // The choices stay for the next opening, until the lists are refreshed.
    EXPECT_EQ(RunAsUser([] {}, false), QDialog::Rejected);
    EXPECT_EQ(m_pDialog->GetKeyWords()[1], QStringList({QString("%1:a").arg(first)}));
    m_pDialog->RestoreData();
    EXPECT_EQ(m_pDialog->GetKeyWords()[1], ColumnValues(first));
    EXPECT_EQ(m_pDialog->GetKeyWords()[2], ColumnValues(second));
    EXPECT_EQ(m_pDialog->GetSelectedMainType(), QStringList({"Alarm", "Operation", "System"}));
}

TEST_P(LogFilterDialogTest, TheTwoWaysToFilterEnableOneAreaAtATime)
{
    m_pDialog->show();
    auto* keywordBtn = Child<QRadioButton>("pKeywordBtn");
    auto* conditionBtn = Child<QRadioButton>("pConditionBtn");
    auto* keywordEdt = Child<QLineEdit>("pKeywordEdt");
    auto* frame = Child<QWidget>("pConditionFrame");

    const int result = RunAsUser([&] {
        QTest::mouseClick(keywordBtn, Qt::LeftButton);
        QTest::keyClicks(keywordEdt, "abc");
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(m_pDialog->IsKeywordChecked());
    EXPECT_EQ(m_pDialog->GetKeyWord(), "abc");
    EXPECT_TRUE(keywordEdt->isEnabled());
    EXPECT_FALSE(frame->isEnabled());

    QTest::mouseClick(conditionBtn, Qt::LeftButton);
    EXPECT_FALSE(m_pDialog->IsKeywordChecked());
    EXPECT_FALSE(keywordEdt->isEnabled());
    EXPECT_TRUE(frame->isEnabled());
}

TEST_P(LogFilterDialogTest, SettersChooseTheirWayToFilter)
{
    AddResults();
    m_pDialog->UpdateData();
    auto* keywordEdt = Child<QLineEdit>("pKeywordEdt");
    auto* frame = Child<QWidget>("pConditionFrame");

    m_pDialog->SetKeyWord("abc");
    EXPECT_TRUE(m_pDialog->IsKeywordChecked());
    EXPECT_EQ(m_pDialog->GetKeyWord(), "abc");
    EXPECT_FALSE(frame->isEnabled());
    EXPECT_TRUE(keywordEdt->isEnabled());

    m_pDialog->SetSelectedMainType({"Alarm"});
    EXPECT_FALSE(m_pDialog->IsKeywordChecked());
    EXPECT_FALSE(keywordEdt->isEnabled());
    EXPECT_TRUE(frame->isEnabled());
    EXPECT_EQ(m_pDialog->GetSelectedMainType(), QStringList({"Alarm"}));
    EXPECT_EQ(m_pDialog->GetSelectedSubType(), QStringList({"Motion"}));

    m_pDialog->SetKeyWord("x");
    m_pDialog->SetSelectedMainType({"Operation"});
    m_pDialog->SetSelectedSubType({"Logout"});
    EXPECT_FALSE(m_pDialog->IsKeywordChecked());
    EXPECT_EQ(m_pDialog->GetSelectedSubType(), QStringList({"Logout"}));
}

TEST_P(LogFilterDialogTest, ListsWithoutValuesAndTimesThatDoNotParse)
{
    const std::size_t lists = Kind().keywordColumns.size() + 1;
    const auto expectEmptyFields = [&](const char* when) {
        const std::vector<QStringList> keywords = m_pDialog->GetKeyWords();
        ASSERT_EQ(keywords.size(), lists) << when;
        EXPECT_EQ(keywords[0].size(), 2) << when;
        for (std::size_t i = 1; i < lists; ++i)
            EXPECT_TRUE(keywords[i].isEmpty()) << when << ", list " << i;
        EXPECT_TRUE(m_pDialog->GetSelectedMainType().isEmpty()) << when;
    };
    expectEmptyFields("never filled");

    m_pDialog->SetTimes("2019-05-01 09:30:00", "2019-05-02 10:00:00");
    m_pDialog->UpdateData();
    expectEmptyFields("no results");
    EXPECT_EQ(m_pDialog->GetKeyWords()[0], QStringList({"2019-05-01 09:30:00", "2019-05-02 10:00:00"}))
        << "without results the range stays";

    m_pDialog->SetTimes("yesterday", "2019-05-02");
    EXPECT_EQ(m_pDialog->GetKeyWords()[0], QStringList({"2019-05-01 09:30:00", "2019-05-02 10:00:00"}));

    AddResults();
    m_pDialog->UpdateData();
    m_pDialog->ClearAllItems();
    expectEmptyFields("cleared");
    EXPECT_EQ(m_pDialog->GetKeyWords()[0], QStringList({"2019-02-27 23:10:05", "2019-03-01 08:00:00"}));
}

// A search marks its rows; the lists are refilled when the dialog is shown
// or read through TakeInChangedRows(), and a clear in between leaves them empty.
TEST_P(LogFilterDialogTest, RowsMarkedChangedReachTheListsWhenShownOrTakenIn)
{
    AddResults();
    m_pDialog->MarkRowsChanged();
    EXPECT_TRUE(m_pDialog->GetSelectedMainType().isEmpty()) << "nothing is listed before it is needed";
    m_pDialog->show();
    EXPECT_EQ(m_pDialog->GetSelectedMainType(), QStringList({"Alarm", "Operation", "System"})) << "shown";
    m_pDialog->hide();

    m_pDialog->ClearAllItems();
    m_pDialog->MarkRowsChanged();
    m_pDialog->TakeInChangedRows();
    EXPECT_EQ(m_pDialog->GetSelectedMainType(), QStringList({"Alarm", "Operation", "System"})) << "taken in";

    m_pDialog->MarkRowsChanged();
    m_pDialog->ClearAllItems();
    m_pDialog->TakeInChangedRows();
    EXPECT_TRUE(m_pDialog->GetSelectedMainType().isEmpty()) << "a clear after the mark leaves the lists empty";
}

INSTANTIATE_TEST_SUITE_P(Dialogs, LogFilterDialogTest, ::testing::Values(kClient, kServer),
                         [](const auto& info) { return std::string(info.param.name[0] == 'c' ? "Client" : "Device"); });

TEST(ClientMoreWidgetTest, TabsThroughTheWaysAndTheRange)
{
    Corvane::CClientMoreWidget dialog;
    dialog.show();
    const QStringList expected{"pKeywordBtn", "pKeywordEdt", "pConditionBtn", "pStartTime", "pEndTime"};
    QWidget* const first = dialog.findChild<QWidget*>(expected.first());
    QStringList order;
    QWidget* widget = first;
    do {
        if (expected.contains(widget->objectName()) && !order.contains(widget->objectName()))
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first);
    EXPECT_EQ(order, expected);
}

}  // namespace log_filter_dialog_test
}  // namespace corvane::test
