#include "ui/EventManagement/SelectCardComboBox.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/SearchLineEdit.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "Dataloom/PublicClientController.h"
#include "Dataloom/SiteCardRecords.h"
#include "SimulatedSite/AccessCards.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "support/BuildPaths.h"
#include "support/ClientLook.h"
#include "support/Screenshot.h"
#include "support/ShownTip.h"
#include "ui/EventManagement/CardPersonModel.h"
#include "ui/EventManagement/SelectCardComboBoxViewContainer.h"
#include "ui/EventManagement/SingleSelectModel.h"

namespace select_card_combo_box_test {

using ACC::CSelectCardComboBox;
using ACC::CSelectCardComboBoxViewContainer;

CPublicClientController& Controller()
{
    return *CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
}

// A box in a window of its own, over the cards the fixture gives the site.
class SelectCardComboBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AddCards(
            {{"P1", "Alice"}, {"P2", "Bruno"}, {"P3", "Guard [Night]"}},
            {{"C1", "1234", "P1", ""}, {"C2", "5678", "P2", ""}, {"C3", "9012", "P3", ""}, {"C4", "1x34", "P1", ""}});
        Controller().SetPersonelManager(&m_records);
        Controller().SetCardManager(&m_records);
    }
    void TearDown() override
    {
        m_pBox.reset();
        Controller().SetPersonelManager(nullptr);
        Controller().SetCardManager(nullptr);
        QToolTip::hideText();
    }

    void AddCards(const std::vector<simsite::AccessPerson>& persons, const std::vector<simsite::AccessCard>& cards)
    {
        for (const simsite::AccessPerson& person : persons)
            ASSERT_TRUE(m_cards.AddPerson(person));
        for (const simsite::AccessCard& card : cards)
            ASSERT_TRUE(m_cards.AddCard(card));
    }

    // The box at that place of the screen, shown; made for the person-name
    // type, it starts in the card-number type all the same.
    CSelectCardComboBox& Box(const QPoint& place = QPoint(50, 50), int width = 300)
    {
        m_pBox = std::make_unique<CSelectCardComboBox>(nullptr, 1);
        m_pBox->setGeometry(QRect(place, QSize(width, 30)));
        m_pBox->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_pBox.get()));
        return *m_pBox;
    }
    CSelectCardComboBoxViewContainer& Popup() const { return *m_pBox->findChild<CSelectCardComboBoxViewContainer*>(); }
    CorvaGUIToolkit::CSearchLineEdit& Filter() const { return *Popup().findChild<CorvaGUIToolkit::CSearchLineEdit*>(); }
    QAbstractItemView& View() const { return *Popup().GetView(); }
    QPoint ArrowCentre() const
    {
        QStyleOptionComboBox option;
        option.initFrom(m_pBox.get());
        option.editable = true;
        return m_pBox->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, m_pBox.get())
            .center();
    }
    std::vector<std::string> ShownCardNos() const
    {
        std::vector<std::string> numbers;
        const QSortFilterProxyModel* model = Popup().GetModel();
        for (int row = 0; row < model->rowCount(); ++row)
            numbers.push_back(model->index(row, 1).data().toString().toStdString());
        return numbers;
    }
    static QRect Screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    simsite::CAccessCards m_cards;
    Dataloom::CSiteCardRecords m_records{m_cards, Dataloom::CSiteCardRecords::Delivery::Held};
    std::unique_ptr<CSelectCardComboBox> m_pBox;
};

TEST_F(SelectCardComboBoxTest, ACardNumberTakesDigitsAndXOnlyAndAtMost32Characters)
{
    struct Case
    {
        const char* what;
        QString typed;
        QString text;
        bool told;
    };
    // The cases that tell nothing go first: a tip shown stays up a while.
    const std::vector<Case> cases = {
        {"digits and x in either case", "12x4X6", "12x4X6", false},
        {"a 33rd character", QString(33, '7'), QString(32, '7'), false},
        {"a letter other than x", "12a3", "123", true},
        {"a blank", "1 2", "12", true},
    };
    CSelectCardComboBox& box = Box();
    EXPECT_EQ(box.toolTip(), "Only numbers and X are accepted.");
    for (const Case& c : cases) {
        box.lineEdit()->clear();
        QTest::keyClicks(box.lineEdit(), c.typed);
        EXPECT_EQ(box.lineEdit()->text(), c.text) << c.what;
        const QLabel* tip = corvane::test::ShownTip();
        EXPECT_EQ(tip != nullptr, c.told) << c.what;
        if (c.told && tip) {
            EXPECT_EQ(tip->text().simplified(), "Only numbers and X are accepted.") << c.what;
        }
    }

    box.SetType(1);
    box.lineEdit()->clear();
    QTest::keyClicks(box.lineEdit(), "Ada Lovelace");
    EXPECT_EQ(box.lineEdit()->text(), "Ada Lovelace") << "a holder's name takes letters and blanks";
}

TEST_F(SelectCardComboBoxTest, OpeningMakesTheNamedCardCurrentAndLeavesTheRowOtherwise)
{
    CSelectCardComboBox& box = Box();
    box.lineEdit()->setText("5678");
    box.showPopup();
    ASSERT_TRUE(Popup().isVisible());
    EXPECT_EQ(View().currentIndex().row(), 1);
    EXPECT_EQ(View().currentIndex().data(ACC::CardNoRole).toString(), "5678");
    box.hidePopup();

    box.lineEdit()->setText("0000");
    box.showPopup();
    EXPECT_EQ(View().currentIndex().row(), 1) << "a number no card has leaves the current row";
    box.hidePopup();

    box.SetType(1);
    box.lineEdit()->setText("Guard [Night]");
    box.showPopup();
    EXPECT_EQ(View().currentIndex().row(), 2) << "the person-name type looks for the holder's name";
}

TEST_F(SelectCardComboBoxTest, ThePopupStaysOnTheScreenBelowOrAboveTheBox)
{
    for (int i = 5; i <= 30; ++i) {
        const std::string id = std::to_string(i);
        ASSERT_TRUE(m_cards.AddCard({"C" + id, "77" + id, "P1", ""}));
    }
    const QRect screen = Screen();
    struct Case
    {
        const char* what;
        QPoint place;
        int width;
        int maxVisible;
        int viewHeight;
    };
    const std::vector<Case> cases = {
        {"ten rows, raised to the least height", {50, 50}, 300, 10, -1},
        {"thirty rows", {50, 50}, 300, 30, -1},
        {"a height given", {50, 50}, 300, 10, 280},
        {"near the bottom", {50, screen.bottom() - 60}, 300, 30, -1},
        {"past the right edge", {screen.right() - 100, 50}, 300, 10, -1},
    };
    for (const Case& c : cases) {
        CSelectCardComboBox& box = Box(c.place, c.width);
        box.setMaxVisibleItems(c.maxVisible);
        box.SetViewSize(-1, c.viewHeight);
        box.showPopup();
        const QRect popup = Popup().geometry();
        const QRect global(box.mapToGlobal(QPoint(0, 0)), box.size());
        const int computed = c.maxVisible * View().sizeHintForRow(0) + 6;
        int height = std::max(c.viewHeight == -1 ? computed : c.viewHeight, 250);
        const int below = screen.bottom() - (global.bottom() - 1);
        const int above = global.top() - screen.top();
        bool opensAbove = false;
        if (height > below) {
            height = std::min(height, std::max(below, above));
            opensAbove = above > below;
        }
        EXPECT_EQ(popup.height(), height) << c.what;
        EXPECT_EQ(popup.width(), std::min(c.width, screen.width())) << c.what;
        EXPECT_EQ(popup.top(), opensAbove ? global.top() - height : global.bottom() - 1) << c.what;
        EXPECT_LE(popup.right(), screen.right()) << c.what;
        EXPECT_GE(popup.left(), screen.left()) << c.what;
        if (global.right() <= screen.right()) {
            EXPECT_EQ(popup.left(), global.left()) << c.what;
        }
        box.hidePopup();
    }
}

// Fault mended: the typed filter was used as a regular expression, so "1.3"
// found "1234" and an unbalanced bracket found nothing.
TEST_F(SelectCardComboBoxTest, TheFilterMatchesPlainTextInANameOrANumber)
{
    struct Case
    {
        const char* what;
        QString filter;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {"a dot is a dot", "1.3", {}},
        {"part of a card number", "34", {"1234", "1x34"}},
        {"part of a name", "Ali", {"1234", "1x34"}},
        {"a bracket is a bracket", "[Night", {"9012"}},
        {"case counts", "alice", {}},
        {"nothing typed", "", {"1234", "5678", "9012", "1x34"}},
    };
    CSelectCardComboBox& box = Box();
    box.showPopup();
    QSignalSpy current(&Popup(), &CSelectCardComboBoxViewContainer::SignalCurrentIndexChanged);
    for (const Case& c : cases) {
        View().setCurrentIndex(QModelIndex());
        current.clear();
        Filter().setText(c.filter);
        EXPECT_EQ(ShownCardNos(), c.shown) << c.what;
        if (c.shown.empty()) {
            EXPECT_FALSE(View().currentIndex().isValid()) << c.what;
            EXPECT_EQ(current.count(), 0) << c.what;
        } else {
            EXPECT_EQ(View().currentIndex().row(), 0) << c.what;
            ASSERT_EQ(current.count(), 1) << c.what;
            EXPECT_EQ(current.at(0).at(0).value<QModelIndex>().row(), 0) << c.what;
        }
    }
}

TEST_F(SelectCardComboBoxTest, SearchingNextWrapsAndDoesNothingWithoutRows)
{
    CSelectCardComboBox& box = Box();
    box.showPopup();
    Filter().setText("34");
    ASSERT_EQ(View().currentIndex().row(), 0);
    const std::vector<int> expected = {1, 0, 1};
    for (const int row : expected) {
        QTest::keyClick(&Filter(), Qt::Key_Return);
        EXPECT_EQ(View().currentIndex().row(), row);
    }
    Filter().setText("no such card");
    QSignalSpy current(&Popup(), &CSelectCardComboBoxViewContainer::SignalCurrentIndexChanged);
    QTest::keyClick(&Filter(), Qt::Key_Return);
    EXPECT_EQ(current.count(), 0);
    EXPECT_FALSE(View().currentIndex().isValid());
}

TEST_F(SelectCardComboBoxTest, PickingARowWritesItsNumberOrNameAndKeepsTheFilter)
{
    struct Case
    {
        const char* what;
        int type;
        QString text;
    };
    const std::vector<Case> cases = {{"card-number type", 0, "1x34"}, {"person-name type", 1, "Alice"}};
    for (const Case& c : cases) {
        CSelectCardComboBox& box = Box();
        box.SetType(c.type);
        box.showPopup();
        Filter().setText("x3");
        const QRect cell = View().visualRect(View().model()->index(0, 1));
        ASSERT_TRUE(cell.isValid()) << c.what;
        QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(box.lineEdit()->text(), c.text) << c.what;
        EXPECT_FALSE(Popup().isVisible()) << c.what;
        EXPECT_EQ(Filter().text(), "x3") << c.what << ": picking keeps the filter";
        EXPECT_EQ(box.count(), 0) << c.what << ": the box's own list is not touched";
        box.showPopup();
        EXPECT_EQ(ShownCardNos(), std::vector<std::string>{"1x34"}) << c.what << ": it opens filtered";
        box.hidePopup();
        EXPECT_EQ(Filter().text(), "") << c.what << ": closing the box clears the filter";
    }
}

TEST_F(SelectCardComboBoxTest, APressOnTheArrowClosesTheOpenPopup)
{
    CSelectCardComboBox& box = Box();
    box.showPopup();
    Filter().setText("12");
    QTest::mouseClick(&box, Qt::LeftButton, {}, ArrowCentre());
    EXPECT_FALSE(Popup().isVisible()) << "the box's own press closes it";
    EXPECT_EQ(Filter().text(), "12");

    struct Case
    {
        const char* what;
        QPoint where;
        bool replayed;
    };
    const std::vector<Case> cases = {{"on the arrow", box.mapToGlobal(ArrowCentre()), false},
                                     {"on the text", box.mapToGlobal(QPoint(10, 15)), true},
                                     {"far away", box.mapToGlobal(QPoint(10, 400)), true}};
    for (const Case& c : cases) {
        box.showPopup();
        ASSERT_TRUE(Popup().isVisible()) << c.what;
        const QPoint local = Popup().mapFromGlobal(c.where);
        QMouseEvent press(QEvent::MouseButtonPress, local, c.where, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&Popup(), &press);
        EXPECT_FALSE(Popup().isVisible()) << c.what;
        EXPECT_EQ(!Popup().testAttribute(Qt::WA_NoMouseReplay), c.replayed) << c.what;
        EXPECT_EQ(Filter().text(), "12") << c.what << ": a press outside keeps the filter";
    }
}

// The demo's cards in a card-number box of a small window, the popup
// filtered by a part of a holder's name (kept as a screenshot under Xvfb).
TEST(SelectCardComboBoxDemoTest, TheDemosCardsAreListedAndFilteredByAHoldersName)
{
    const corvane::test::ClientLook look;
    simsite::CSite site;
    ASSERT_TRUE(simsite::CSiteFile::Load(site, corvane::test::SourcePath("resources/DemoSite.json").toStdString()));
    Dataloom::CSiteCardRecords records(site.Cards(), Dataloom::CSiteCardRecords::Delivery::Held);
    Controller().SetPersonelManager(&records);
    Controller().SetCardManager(&records);
    {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Card Linkage"));
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("Card No.")));
        auto* box = new CSelectCardComboBox(&window, 0);
        layout->addWidget(box);
        layout->addStretch();
        window.setGeometry(100, 100, 420, 360);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        box->showPopup();
        auto* popup = box->findChild<CSelectCardComboBoxViewContainer*>();
        const QSortFilterProxyModel* rows = popup->GetModel();
        EXPECT_EQ(static_cast<std::size_t>(rows->rowCount()), site.Cards().CardCount());
        popup->findChild<CorvaGUIToolkit::CSearchLineEdit*>()->setText(QStringLiteral("Alice"));
        ASSERT_EQ(rows->rowCount(), 2) << "the demo's first holder keeps two cards";
        for (int row = 0; row < rows->rowCount(); ++row)
            EXPECT_EQ(rows->index(row, 0).data().toString(), "Alice Martin");
        corvane::test::Screenshot(QStringLiteral("event-card-popup"), popup);
        box->hidePopup();
    }
    Controller().SetPersonelManager(nullptr);
    Controller().SetCardManager(nullptr);
}

TEST(SingleSelectModelTest, CheckingOneTopLevelRowUnchecksTheOthers)
{
    ACC::CSingleSelectModel model;
    for (int row = 0; row < 3; ++row) {
        auto item = std::make_unique<CorvaGUIToolkit::CTreeViewItem>(QString::number(row));
        item->AppendChild(std::make_unique<CorvaGUIToolkit::CTreeViewItem>("child"));
        model.AppendItem(nullptr, std::move(item));
    }
    const auto states = [&] {
        std::vector<int> values;
        for (int row = 0; row < 3; ++row) {
            values.push_back(model.index(row, 0).data(Qt::CheckStateRole).toInt());
            values.push_back(model.index(0, 0, model.index(row, 0)).data(Qt::CheckStateRole).toInt());
        }
        return values;
    };
    struct Step
    {
        const char* what;
        int row;
        int child;  // -1: the top-level row itself
        Qt::CheckState state;
        std::vector<int> states;
    };
    const std::vector<Step> steps = {
        {"check the first", 0, -1, Qt::Checked, {2, 0, 0, 0, 0, 0}},
        {"a checked child stays beside it", 1, 0, Qt::Checked, {2, 0, 0, 2, 0, 0}},
        {"check the third", 2, -1, Qt::Checked, {0, 0, 0, 2, 2, 0}},
        {"unchecking changes nothing else", 2, -1, Qt::Unchecked, {0, 0, 0, 2, 0, 0}},
    };
    for (const Step& step : steps) {
        const QModelIndex top = model.index(step.row, 0);
        model.setData(step.child < 0 ? top : model.index(step.child, 0, top), step.state, Qt::CheckStateRole);
        EXPECT_EQ(states(), step.states) << step.what;
    }
}

}  // namespace select_card_combo_box_test
