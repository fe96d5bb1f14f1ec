#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "TableRows.h"
#include "support/PaintCount.h"
#include "ui/Public/PublicWidget/ComboBoxEx.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/FilterWidgetEx.h"
#include "ui/Public/PublicWidget/MutiPageWidget.h"

namespace corvane::test {
namespace muti_page_widget_ex_test {

using Corvane::CMutiPageWidgetEx;

const Rows kLog = {
    {"2020-01-02 10:00:00", "Alarm", "Motion", "camera 1"},
    {"2020-01-03 10:00:00", "Alarm", "", "camera 2"},
    {"2020-01-04 10:00:00", "Exception", "Disk Full", "recorder"},
    {"2020-01-05 10:00:00", "Operation", "Login", "admin"},
};

// A few turns of the event loop, without waiting for anything.
void RunTurns()
{
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
}

class MutiPageWidgetExTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pModel = MakeTableModel({"Time", "Main Type", "Sub Type", "Description"});
        m_pWidget = std::make_unique<CMutiPageWidgetEx>();
        m_pWidget->resize(800, 500);
        m_pWidget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWidget.get()));
    }

    // Rows as a log page adds them: each sub-type cell knows its main type.
    void AddLog(const Rows& rows) { AddLog(*m_pWidget, rows); }
    static void AddLog(CMutiPageWidgetEx& widget, const Rows& rows)
    {
        QList<CorvaGUIToolkit::CTreeViewItem*> items = MakeItems(rows);
        for (CorvaGUIToolkit::CTreeViewItem* item : items)
            item->SetData(item->Data(Qt::DisplayRole, 1), CorvaGUIToolkit::DeviceLogMainTypeRole, 2);
        widget.AddTopLevelItems(items);
    }

    // What a log page does on SignalFilterWithKeyWords: one list per column.
    void FilterByConditions()
    {
        Corvane::CFilterWidgetEx* bar = m_pWidget->GetFilterWidget();
        m_pWidget->FilterWithKeyWords({{"2020-01-01 00:00:00", "2020-01-31 23:59:59"},
                                       bar->GetMainTypeComboBox()->GetSelectedStringItems(),
                                       bar->GetSubTypeComboBox()->GetSelectedStringItems()});
    }

    QStringList Filtered(int column) const { return ColumnTexts(*m_pWidget->GetTreeView()->GetBackupModel(), column); }

    template <class T>
    T* Child(const char* name) const
    {
        return m_pWidget->findChild<T*>(name);
    }

    std::unique_ptr<CorvaGUIToolkit::CTreeViewModel> m_pModel;
    std::unique_ptr<CMutiPageWidgetEx> m_pWidget;
};

TEST_F(MutiPageWidgetExTest, BaseInformationNeedsBothColumnsInTheModel)
{
    const struct
    {
        const char* name;
        int mainColumn;
        int subColumn;
        bool taken;
    } cases[] = {
        {"a sub-type column past the last", 1, 7, false},
        {"a sub-type column just past the last", 1, 4, false},
        {"a negative main-type column", -1, 2, false},
        {"both inside", 1, 2, true},
    };
    for (const auto& test : cases) {
        m_pWidget->SetBaseInformation(m_pModel.get(), test.mainColumn, test.subColumn);
        Corvane::CFilterWidgetEx* bar = m_pWidget->GetFilterWidget();
        EXPECT_EQ(bar->GetMainTypeColumn(), 1) << test.name;
        EXPECT_EQ(bar->GetSubTypeColumn(), test.taken ? 2 : 1) << test.name;
        EXPECT_EQ(m_pWidget->GetTreeView()->model() != nullptr && m_pWidget->GetTreeView()->model()->columnCount() == 4,
                  test.taken)
            << test.name;
        EXPECT_EQ(Child<QLabel>("pLblB")->text(), test.taken ? "Sub Type:" : "") << test.name;
    }
    m_pWidget->SetBaseInformation(nullptr, 1, 2);
    EXPECT_EQ(m_pWidget->GetFilterWidget()->GetSubTypeColumn(), 2);
}

TEST_F(MutiPageWidgetExTest, TheShowHideButtonTogglesTheFilterBar)
{
    QPushButton* button = Child<QPushButton>("pShowHideBtn");
    const QString hiddenLook = button->styleSheet();
    EXPECT_FALSE(m_pWidget->GetFilterWidget()->isVisible());
    EXPECT_TRUE(hiddenLook.contains("SepShow.png"));
    for (const char* picture : {"SepShow", "SepHide", "FrameGap"})
        EXPECT_FALSE(QPixmap(QString(":/Corvane/Icon/Images/Public/Icon/%1.png").arg(picture)).isNull()) << picture;

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(m_pWidget->GetFilterWidget()->isVisible());
    EXPECT_TRUE(button->styleSheet().contains("SepHide.png"));
    EXPECT_TRUE(Child<QWidget>("pCtrlWidget")->isVisible()) << "the strip stays";

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(m_pWidget->GetFilterWidget()->isVisible());
    EXPECT_EQ(button->styleSheet(), hiddenLook);

    m_pWidget->SetFilterWidgetShow(false);
    EXPECT_FALSE(Child<QWidget>("pCtrlWidget")->isVisible());
    m_pWidget->SetFilterWidgetShow(true);
    m_pWidget->SetShowHideBtnVisible(false);
    EXPECT_TRUE(m_pWidget->GetFilterWidget()->isVisible());
    EXPECT_FALSE(button->isVisible());
}

TEST_F(MutiPageWidgetExTest, TheKeywordFiltersTheTableInside)
{
    m_pWidget->SetBaseInformation(m_pModel.get(), 1, 2);
    AddLog(kLog);
    m_pWidget->SetFilterWidgetShow(true);
    m_pWidget->GetFilterWidget()->SetKeyWord("  camera  ");
    QTest::mouseClick(Child<QPushButton>("pFilterBtn"), Qt::LeftButton);
    EXPECT_EQ(Filtered(3), QStringList({"camera 2", "camera 1"}));
    EXPECT_EQ(Child<QLabel>("pSumLabel")->text(), "2");
}

TEST_F(MutiPageWidgetExTest, ConditionsComeBackFromTheOwnerAsValueLists)
{
    m_pWidget->SetBaseInformation(m_pModel.get(), 1, 2);
    AddLog(kLog);
    QSignalSpy conditions(m_pWidget.get(), &CMutiPageWidgetEx::SignalFilterWithKeyWords);
    QObject::connect(m_pWidget.get(), &CMutiPageWidgetEx::SignalFilterWithKeyWords, [this] { FilterByConditions(); });
    Corvane::CFilterWidgetEx* bar = m_pWidget->GetFilterWidget();
    const struct
    {
        const char* name;
        QStringList mainTypes;
        QStringList subTypes;
        QStringList descriptions;
    } cases[] = {
        {"one main type, every sub-type", {"Alarm"}, {"", "Motion"}, {"camera 2", "camera 1"}},
        {"the blank sub-type only", {"Alarm"}, {""}, {"camera 2"}},
        {"two main types", {"Alarm", "Exception"}, {"Disk Full", "Motion"}, {"recorder", "camera 1"}},
        {"every main type",
         {"Alarm", "Exception", "Operation"},
         {"", "Disk Full", "Login", "Motion"},
         {"admin", "recorder", "camera 2", "camera 1"}},
    };
    for (const auto& test : cases) {
        bar->SetSelectedMainType(test.mainTypes);
        bar->SetSelectedSubType(test.subTypes);
        m_pWidget->SetFilterWidgetShow(true);
        QTest::mouseClick(Child<QPushButton>("pFilterBtn"), Qt::LeftButton);
        EXPECT_EQ(Filtered(3), test.descriptions) << test.name;
    }
    EXPECT_EQ(conditions.count(), 4);
}

TEST_F(MutiPageWidgetExTest, ANewSearchKeepsTheBoxesChoices)
{
    m_pWidget->SetBaseInformation(m_pModel.get(), 1, 2);
    AddLog(kLog);
    m_pWidget->GetFilterWidget()->SetSelectedMainType({"Alarm", "Operation"});
    m_pWidget->ClearAllItems();
    EXPECT_EQ(Child<QLabel>("pSumLabel")->text(), "0");
    AddLog(kLog);
    EXPECT_EQ(m_pWidget->GetFilterWidget()->GetMainTypeComboBox()->GetSelectedStringItems(),
              QStringList({"Alarm", "Operation"}));
    EXPECT_EQ(m_pWidget->GetFilterWidget()->GetSubTypeComboBox()->GetSelectedStringItems(),
              QStringList({"", "Login", "Motion"}));
}

// The rows go in and the columns are fitted in one turn of the event loop;
// the table is drawn in the next, as it would have been drawn at once.
TEST_F(MutiPageWidgetExTest, AddedRowsAreDrawnInTheNextTurn)
{
    m_pWidget->SetBaseInformation(m_pModel.get(), 1, 2);
    QWidget* rows = m_pWidget->GetTreeView()->viewport();
    const struct
    {
        const char* name;
        bool shown;
        bool ownerHolds;  // the owner keeps the table from being drawn
        bool drawnLater;
    } cases[] = {
        {"a shown table", true, false, true},
        {"a hidden table", false, false, false},
        {"a table its owner holds", true, true, false},
    };
    for (const auto& test : cases) {
        m_pWidget->setVisible(test.shown);
        m_pWidget->ClearAllItems();
        RunTurns();
        m_pWidget->setUpdatesEnabled(!test.ownerHolds);
        const CPaintCount paints(*rows);
        AddLog(kLog);
        m_pWidget->FitColumnsToContents();
        EXPECT_EQ(m_pWidget->updatesEnabled(), !test.ownerHolds && !test.drawnLater) << test.name;
        EXPECT_EQ(paints.Paints(), 0) << test.name;
        RunTurns();
        EXPECT_EQ(m_pWidget->updatesEnabled(), !test.ownerHolds) << test.name;
        EXPECT_EQ(paints.Paints() > 0, test.shown && !test.ownerHolds) << test.name;
        m_pWidget->setUpdatesEnabled(true);
    }

    // The same pixels as a table whose rows went in before it was shown.
    const auto model = MakeTableModel({"Time", "Main Type", "Sub Type", "Description"});
    CMutiPageWidgetEx twin;
    twin.SetBaseInformation(model.get(), 1, 2);
    twin.resize(m_pWidget->size());
    AddLog(twin, kLog);
    twin.FitColumnsToContents();
    twin.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&twin));
    m_pWidget->show();
    m_pWidget->ClearAllItems();
    RunTurns();
    AddLog(kLog);
    m_pWidget->FitColumnsToContents();
    RunTurns();
    EXPECT_EQ(m_pWidget->grab().toImage(), twin.grab().toImage());
}

}  // namespace muti_page_widget_ex_test
}  // namespace corvane::test
