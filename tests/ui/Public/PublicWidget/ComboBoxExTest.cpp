#include "ui/Public/PublicWidget/ComboBoxEx.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "TableRows.h"

namespace corvane::test {
namespace combo_box_ex_test {

using CorvaGUIToolkit::CTreeViewItem;
using CorvaGUIToolkit::CTreeViewModel;
using Corvane::CComboBoxEx;

struct ListRow
{
    QString text;
    bool ticked;
    bool operator==(const ListRow& other) const { return text == other.text && ticked == other.ticked; }
};

void PrintTo(const ListRow& row, std::ostream* out)
{
    *out << '"' << row.text.toStdString() << '"' << (row.ticked ? " ticked" : "");
}

class ComboBoxExTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pModel = MakeTableModel({"Time", "Type", "Sub-type"});
        m_pBox = std::make_unique<CComboBoxEx>();
        m_pBox->SetModel(m_pModel.get());
    }

    // One row per value, in column 0.
    void Fill(const QStringList& values)
    {
        Rows rows;
        for (const QString& value : values)
            rows.push_back({value});
        AppendRows(*m_pModel, rows);
    }

    // A device-log sub-type cell knows the main type of its row under role 1358.
    void AddSubType(const QString& mainType, const QString& subType, int mainTypeRole)
    {
        auto item = std::make_unique<CTreeViewItem>();
        item->SetData(mainType, Qt::DisplayRole, 1);
        item->SetData(subType, Qt::DisplayRole, 2);
        item->SetData(mainType, mainTypeRole, 2);
        m_pModel->AppendItem(nullptr, std::move(item));
    }

    QAbstractItemModel* List() const { return m_pBox->GetViewContainer()->GetView()->model(); }

    // The rows the popup shows, with their ticks.
    std::vector<ListRow> Shown() const
    {
        std::vector<ListRow> rows;
        for (int row = 0; row < List()->rowCount(); ++row) {
            const QModelIndex index = List()->index(row, 0);
            rows.push_back({index.data().toString(), index.data(Qt::CheckStateRole).toInt() == Qt::Checked});
        }
        return rows;
    }

    QString KeyOf(const QString& text) const
    {
        const QModelIndexList found = List()->match(List()->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
        return found.isEmpty() ? QString("<none>") : found.first().data(CorvaGUIToolkit::FilterKeyRole).toString();
    }

    // Ticks exactly the shown rows whose texts are listed, as the user does in the popup.
    void Tick(const QStringList& texts)
    {
        for (int row = 0; row < List()->rowCount(); ++row) {
            const QModelIndex index = List()->index(row, 0);
            List()->setData(index, texts.contains(index.data().toString()) ? Qt::Checked : Qt::Unchecked,
                            Qt::CheckStateRole);
        }
    }

    void OpenPopup() { m_pBox->showPopup(); }
    void ClosePopup() { m_pBox->hidePopup(); }

    std::unique_ptr<CTreeViewModel> m_pModel;
    std::unique_ptr<CComboBoxEx> m_pBox;
};

TEST_F(ComboBoxExTest, BuildsTheValueListFromAColumn)
{
    const struct
    {
        const char* name;
        QStringList values;
        bool firstAndLast;
        bool sortUnique;
        QStringList rows;
        QString editText;
    } cases[] = {
        {"sorted, once each, blank first", {"b", "a", "", "a"}, false, true, {"(Blank)", "a", "b"}, "All"},
        {"in row order with duplicates", {"b", "a", "", "a"}, false, false, {"b", "a", "(Blank)", "a"}, "All"},
        {"first and last of sorted times", {"t2", "t1", "t3"}, true, true, {"t1", "t3"}, "All"},
        {"first and last of one value", {"v"}, true, true, {"v", "v"}, "All"},
        {"no rows", {}, false, true, {}, ""},
    };
    for (const auto& test : cases) {
        m_pModel->Clear();
        Fill(test.values);
        m_pBox->UpdateData(0, test.firstAndLast, test.sortUnique);
        std::vector<ListRow> expected;
        for (const QString& row : test.rows)
            expected.push_back({row, true});
        EXPECT_EQ(Shown(), expected) << test.name;
        EXPECT_EQ(m_pBox->currentText(), test.editText) << test.name;
    }
}

TEST_F(ComboBoxExTest, KeysSubTypesWithTheirMainType)
{
    AddSubType("Alarm", "Motion", CorvaGUIToolkit::DeviceLogMainTypeRole);
    AddSubType("Alarm", "", CorvaGUIToolkit::DeviceLogMainTypeRole);
    m_pBox->UpdateData(2, false, true);
    EXPECT_EQ(KeyOf("Motion"), "All|Alarm");
    // A blank sub-type belongs to every main type.
    EXPECT_EQ(KeyOf("(Blank)"), "All|AlarmExceptionOperationInformation");

    m_pModel->Clear();
    AddSubType("SystemLog", "", CorvaGUIToolkit::ClientLogMainTypeRole);
    m_pBox->UpdateData(2, false, true);
    EXPECT_EQ(KeyOf("(Blank)"), "All|AlarmLogOperationLogSystemLog");
}

TEST_F(ComboBoxExTest, MainTypeChoiceNarrowsTheSubTypes)
{
    const int role = CorvaGUIToolkit::DeviceLogMainTypeRole;
    AddSubType("Alarm", "Motion", role);
    AddSubType("Exception", "Disk Full", role);
    AddSubType("Operation", "Login", role);
    AddSubType("Operation", "", role);
    CComboBoxEx mainBox;
    mainBox.SetModel(m_pModel.get());
    mainBox.UpdateData(1, false, true);
    m_pBox->UpdateData(2, false, true);
    QObject::connect(&mainBox, &QComboBox::editTextChanged, m_pBox.get(), &CComboBoxEx::OnFilterByMainType);

    const struct
    {
        const char* name;
        QStringList mainTypes;
        QStringList subTypes;
        QString subText;
    } cases[] = {
        {"two main types", {"Alarm", "Exception"}, {"", "Disk Full", "Motion"}, "All"},
        {"one main type", {"Operation"}, {"", "Login"}, "All"},
        {"every main type", {"Alarm", "Exception", "Operation"}, {"", "Disk Full", "Login", "Motion"}, "All"},
        {"no main type", {}, {}, ""},
    };
    for (const auto& test : cases) {
        mainBox.SetSelectedStringItems(test.mainTypes);
        EXPECT_EQ(m_pBox->GetSelectedStringItems(), test.subTypes) << test.name;
        EXPECT_EQ(m_pBox->currentText(), test.subText) << test.name;
    }
    EXPECT_EQ(mainBox.currentText(), "") << "choosing nothing empties the main-type text";

    m_pBox->OnFilterByMainType("Alarm;Exception");
    EXPECT_EQ(m_pBox->GetSelectedStringItems(), QStringList({"", "Disk Full", "Motion"}));
}

TEST_F(ComboBoxExTest, ASubTypeUnderSeveralMainTypesIsOneValue)
{
    const int role = CorvaGUIToolkit::DeviceLogMainTypeRole;
    AddSubType("Alarm", "Other", role);
    AddSubType("Exception", "Other", role);
    AddSubType("Alarm", "Other", role);
    AddSubType("Alarm", "Motion", role);
    m_pBox->UpdateData(2, false, true);
    EXPECT_EQ(Shown(), std::vector<ListRow>({{"Motion", true}, {"Other", true}}));
    EXPECT_EQ(KeyOf("Other"), "All|Alarm|Exception");
    const struct
    {
        const char* mainType;
        QStringList subTypes;
    } cases[] = {{"Alarm", {"Motion", "Other"}}, {"Exception", {"Other"}}, {"Operation", {}}};
    for (const auto& test : cases) {
        m_pBox->OnFilterByMainType(test.mainType);
        EXPECT_EQ(m_pBox->GetSelectedStringItems(), test.subTypes) << test.mainType;
    }
}

TEST_F(ComboBoxExTest, MainTypesAreMatchedAsPlainText)
{
    const int role = CorvaGUIToolkit::DeviceLogMainTypeRole;
    AddSubType("Alarm (Host)", "Zone", role);
    AddSubType("Alarm", "Motion", role);
    m_pBox->UpdateData(2, false, true);
    m_pBox->OnFilterByMainType("Alarm (Host)");
    EXPECT_EQ(m_pBox->GetSelectedStringItems(), QStringList({"Zone"}));
}

TEST_F(ComboBoxExTest, ClosingThePopupWritesTheTicksIntoTheText)
{
    const struct
    {
        const char* name;
        QStringList values;
        bool sortUnique;
        QStringList ticked;
        QString editText;
    } cases[] = {
        {"two of three", {"a", "b", "c"}, true, {"a", "b"}, "a;b"},
        {"the blank row and another", {"b", "", "a"}, true, {"(Blank)", "b"}, "(Blank);b"},
        {"the blank row between others", {"a", "", "b"}, false, {"a", "(Blank)"}, "a;(Blank)"},
        {"every row", {"a", "b"}, true, {"a", "b"}, "All"},
        {"no row", {"a", "b"}, true, {}, ""},
    };
    for (const auto& test : cases) {
        m_pModel->Clear();
        Fill(test.values);
        m_pBox->UpdateData(0, false, test.sortUnique);
        OpenPopup();
        Tick(test.ticked);
        ClosePopup();
        EXPECT_EQ(m_pBox->currentText(), test.editText) << test.name;

        // Opening the popup again reads the same ticks back from the text.
        OpenPopup();
        QStringList tickedAgain;
        for (const ListRow& row : Shown())
            if (row.ticked)
                tickedAgain << row.text;
        EXPECT_EQ(tickedAgain, test.ticked) << test.name;
        ClosePopup();
    }
}

TEST_F(ComboBoxExTest, TypedTextTicksTheNamedValues)
{
    Fill({"a", "b", "c"});
    m_pBox->UpdateData(0, false, true);
    const struct
    {
        QString typed;
        std::vector<ListRow> rows;
    } cases[] = {
        {"a;c", {{"a", true}, {"b", false}, {"c", true}}},
        {"All", {{"a", true}, {"b", true}, {"c", true}}},
        {"A;x", {{"a", false}, {"b", false}, {"c", false}}},
    };
    for (const auto& test : cases) {
        m_pBox->lineEdit()->clear();
        QTest::keyClicks(m_pBox->lineEdit(), test.typed);
        EXPECT_EQ(Shown(), test.rows) << test.typed.toStdString();
    }
}

TEST_F(ComboBoxExTest, SelectedValuesGiveTheBlankRowAsEmptyAndSkipHiddenRows)
{
    const int role = CorvaGUIToolkit::DeviceLogMainTypeRole;
    AddSubType("Alarm", "Motion", role);
    AddSubType("Exception", "Disk Full", role);
    AddSubType("Alarm", "", role);
    m_pBox->UpdateData(2, false, true);
    EXPECT_EQ(m_pBox->GetSelectedStringItems(), QStringList({"", "Disk Full", "Motion"}));
    EXPECT_EQ(m_pBox->GetSelectedItemsIndex(), std::vector<int>({0, 1, 2}));

    m_pBox->OnFilterByMainType("Alarm");
    EXPECT_EQ(m_pBox->GetSelectedStringItems(), QStringList({"", "Motion"}));
    EXPECT_EQ(m_pBox->GetSelectedItemsIndex(), std::vector<int>({0, 1}));
}

TEST_F(ComboBoxExTest, SettingASelectionTicksExactlyThoseValues)
{
    Fill({"a", "", "b", "c"});
    m_pBox->UpdateData(0, false, true);
    const struct
    {
        const char* name;
        QStringList values;
        QStringList selected;
        QString editText;
    } cases[] = {
        {"some values", {"a", "c"}, {"a", "c"}, "a;c"},
        {"the blank value", {"", "b"}, {"", "b"}, "(Blank);b"},
        {"every value", {"", "a", "b", "c"}, {"", "a", "b", "c"}, "All"},
        {"an unknown value", {"x"}, {}, "x"},
    };
    for (const auto& test : cases) {
        m_pBox->SetSelectedStringItems(test.values);
        EXPECT_EQ(m_pBox->GetSelectedStringItems(), test.selected) << test.name;
        EXPECT_EQ(m_pBox->currentText(), test.editText) << test.name;
    }
}

TEST_F(ComboBoxExTest, ClearingHidesEveryRowUntilTheNextBuild)
{
    Fill({"a", "b"});
    m_pBox->UpdateData(0, false, true);
    m_pBox->ClearAllItems();
    EXPECT_EQ(List()->rowCount(), 0);
    EXPECT_EQ(m_pBox->currentText(), "");
    EXPECT_TRUE(m_pBox->GetSelectedStringItems().isEmpty());

    m_pBox->UpdateData(0, false, true);
    EXPECT_EQ(m_pBox->GetSelectedStringItems(), QStringList({"a", "b"}));
    EXPECT_EQ(m_pBox->currentText(), "All");
}

TEST_F(ComboBoxExTest, ThePopupHeaderReadsAll)
{
    Fill({"a"});
    m_pBox->UpdateData(0, false, true);
    EXPECT_EQ(List()->headerData(0, Qt::Horizontal).toString(), "All");
    EXPECT_EQ(List()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Checked);
    Tick({});
    EXPECT_EQ(List()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

}  // namespace combo_box_ex_test
}  // namespace corvane::test
