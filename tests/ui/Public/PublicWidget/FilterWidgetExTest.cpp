#include "ui/Public/PublicWidget/FilterWidgetEx.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "TableRows.h"
#include "ui/Public/PublicWidget/ComboBoxEx.h"

namespace corvane::test {
namespace filter_widget_ex_test {

using Corvane::CComboBoxEx;
using Corvane::CFilterWidgetEx;

class FilterWidgetExTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pModel = MakeTableModel({"Time", "Main Type", "Sub Type"});
        AppendRows(*m_pModel,
                   {{"t1", "Alarm", "Motion"}, {"t2", "Exception", "Disk Full"}, {"t3", "Operation", "Login"}});
        m_pBar = std::make_unique<CFilterWidgetEx>();
        m_pBar->SetSubTypeColumn(2);
        m_pBar->SetModel(m_pModel.get());
        m_pBar->AddTopLevelItems();
        // The bar's signals in the order they came.
        QObject::connect(m_pBar.get(), &CFilterWidgetEx::SignalFilterWithKeyWord,
                         [this](const QString& keyword) { m_log << "keyword:" + keyword; });
        QObject::connect(m_pBar.get(), &CFilterWidgetEx::SignalFilterWithKeyWords, [this] { m_log << "conditions"; });
        QObject::connect(m_pBar.get(), &CFilterWidgetEx::SignalClearFilter, [this] { m_log << "clear"; });
        QObject::connect(m_pBar.get(), &CFilterWidgetEx::SignalMoreBtnClicked, [this] { m_log << "more"; });
        m_pBar->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pBar.get()));
    }

    template <class T>
    T* Child(const char* name) const
    {
        return m_pBar->findChild<T*>(name);
    }

    void Click(const char* button) { QTest::mouseClick(Child<QPushButton>(button), Qt::LeftButton); }

    std::unique_ptr<CorvaGUIToolkit::CTreeViewModel> m_pModel;
    std::unique_ptr<CFilterWidgetEx> m_pBar;
    QStringList m_log;
};

TEST_F(FilterWidgetExTest, StartsInConditionModeWithLabelsFromTheModel)
{
    EXPECT_TRUE(Child<QRadioButton>("pConditionBtn")->isChecked());
    EXPECT_FALSE(Child<QLineEdit>("pKeywordEdt")->isEnabled());
    EXPECT_TRUE(Child<QWidget>("pFrameCtrl")->isEnabled());
    EXPECT_EQ(Child<QLabel>("pLblA")->text(), "Main Type:");
    EXPECT_EQ(Child<QLabel>("pLblB")->text(), "Sub Type:");
    EXPECT_EQ(m_pBar->GetMainTypeComboBox()->currentText(), "All");
    EXPECT_FALSE(QPixmap(":/Corvane/Icon/Images/Public/Icon/IconFilter.png").isNull());
    EXPECT_FALSE(QPixmap(":/Corvane/Button/Images/Public/Control/Button/Button.png").isNull());
}

TEST_F(FilterWidgetExTest, FilterEmitsWhatTheModeAsksFor)
{
    QTest::mouseClick(Child<QRadioButton>("pKeywordBtn"), Qt::LeftButton);
    ASSERT_TRUE(Child<QLineEdit>("pKeywordEdt")->isEnabled());
    EXPECT_FALSE(Child<QWidget>("pFrameCtrl")->isEnabled());
    QTest::keyClicks(Child<QLineEdit>("pKeywordEdt"), "  abc  ");
    Click("pFilterBtn");
    QTest::keyClick(Child<QLineEdit>("pKeywordEdt"), Qt::Key_Return);

    QTest::mouseClick(Child<QRadioButton>("pConditionBtn"), Qt::LeftButton);
    QTest::keyClick(Child<QLineEdit>("pKeywordEdt"), Qt::Key_Return);
    Click("pFilterBtn");
    Click("pMoreBtn");
    EXPECT_EQ(m_log, QStringList({"keyword:abc", "keyword:abc", "conditions", "more"}));
}

TEST_F(FilterWidgetExTest, ClearFilterTellsTheOwnerThenFiltersAgain)
{
    m_pBar->SetKeyWord("door");
    Click("pFilterClearBtn");
    EXPECT_EQ(Child<QLineEdit>("pKeywordEdt")->text(), "");
    m_pBar->SetSelectedMainType({"Alarm"});
    Click("pFilterClearBtn");
    EXPECT_EQ(m_log, QStringList({"clear", "keyword:", "clear", "conditions"}));
    EXPECT_EQ(m_pBar->GetMainTypeComboBox()->GetSelectedStringItems(), QStringList({"Alarm"}))
        << "the boxes keep their choices";
}

TEST_F(FilterWidgetExTest, SettersSwitchTheModeWithoutFiltering)
{
    m_pBar->SetKeyWord("door");
    EXPECT_TRUE(Child<QRadioButton>("pKeywordBtn")->isChecked());
    EXPECT_EQ(Child<QLineEdit>("pKeywordEdt")->text(), "door");
    m_pBar->SetSelectedSubType({"Login"});
    EXPECT_TRUE(Child<QRadioButton>("pConditionBtn")->isChecked());
    EXPECT_EQ(m_pBar->GetSubTypeComboBox()->GetSelectedStringItems(), QStringList({"Login"}));
    EXPECT_TRUE(m_log.isEmpty());
}

TEST_F(FilterWidgetExTest, TheSubTypeBoxFollowsTheMainTypeChoice)
{
    // Log models tell each sub-type cell the main type of its row.
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QModelIndex mainType = m_pModel->index(row, 1);
        m_pModel->setData(m_pModel->index(row, 2), mainType.data(), CorvaGUIToolkit::DeviceLogMainTypeRole);
    }
    m_pBar->RestoreData();
    m_pBar->SetSelectedMainType({"Alarm", "Operation"});
    EXPECT_EQ(m_pBar->GetSubTypeComboBox()->GetSelectedStringItems(), QStringList({"Login", "Motion"}));
    m_pBar->SetSelectedMainType({"Exception"});
    EXPECT_EQ(m_pBar->GetSubTypeComboBox()->GetSelectedStringItems(), QStringList({"Disk Full"}));
}

TEST_F(FilterWidgetExTest, ChoicesSurviveANewSearchWhereTheValuesStillExist)
{
    m_pBar->SetSelectedMainType({"Alarm", "Exception"});
    m_pBar->ClearAllItems();
    EXPECT_EQ(m_pBar->GetMainTypeComboBox()->currentText(), "");

    m_pModel->Clear();
    AppendRows(*m_pModel,
               {{"t4", "Alarm", "Motion"}, {"t5", "Exception", "Disk Full"}, {"t6", "Information", "Start"}});
    m_pBar->AddTopLevelItems();
    EXPECT_EQ(m_pBar->GetMainTypeComboBox()->GetSelectedStringItems(), QStringList({"Alarm", "Exception"}));
    EXPECT_EQ(m_pBar->GetMainTypeComboBox()->currentText(), "Alarm;Exception");

    m_pBar->RestoreData();
    EXPECT_EQ(m_pBar->GetMainTypeComboBox()->currentText(), "All");
    EXPECT_EQ(m_pBar->GetMainTypeComboBox()->GetSelectedStringItems().size(), 3);
}

TEST_F(FilterWidgetExTest, ARememberedChoiceWithNoValueLeftChoosesNothing)
{
    m_pBar->SetSelectedMainType({"Operation"});
    m_pBar->ClearAllItems();
    m_pModel->Clear();
    AppendRows(*m_pModel, {{"t4", "Alarm", "Motion"}});
    m_pBar->AddTopLevelItems();
    EXPECT_TRUE(m_pBar->GetMainTypeComboBox()->GetSelectedStringItems().isEmpty());
}

// A hidden bar fills its boxes only when shown or asked for; searches it
// never showed still carry the user's choice on.
TEST_F(FilterWidgetExTest, AHiddenBarKeepsItsChoicesOverSearchesItNeverShowed)
{
    m_pBar->SetSelectedMainType({"Exception"});
    m_pBar->hide();
    for (int search = 0; search < 2; ++search) {
        m_pBar->ClearAllItems();
        m_pModel->Clear();
        AppendRows(*m_pModel, {{"t4", "Alarm", "Motion"}, {"t5", "Exception", "Disk Full"}});
        m_pBar->AddTopLevelItems();
    }
    EXPECT_EQ(m_pBar->GetMainTypeComboBox()->GetSelectedStringItems(), QStringList({"Exception"}));
}

}  // namespace filter_widget_ex_test
}  // namespace corvane::test
