#include "ui/MainWindow/PanelFrame.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "ControlPanelTest.h"
#include "ui/CorvaApplication/CustomEvent.h"
#include "ui/MainWindow/ControlPanelManager.h"
#include "ui/MainWindow/IControlPanelManagerObserver.h"
#include "ui/MainWindow/OperationPanelFrameLayout.h"
#include "ui/MainWindow/PageButton.h"
#include "ui/MainWindow/PageListButton.h"
#include "ui/MainWindow/PanelItemLabel.h"

namespace corvane::test {
namespace panel_frame_test {

using Corvane::CCustomEvent;
using Corvane::COperationPanelFrameLayout;
using Corvane::CPageButton;
using Corvane::CPanelFrame;
using Corvane::CPanelFrameLayout;
using Corvane::CPanelItemLabel;
using Corvane::IControlPanelManager;
using Corvane::IControlPanelManagerObserver;
using Corvane::PanelElementStruct;

PanelElementStruct Element(const QString& frameID)
{
    return {frameID, QString(), frameID + " name", frameID + " description", QPixmap()};
}

QVector<PanelElementStruct> Elements(int count, const char* prefix = "Page")
{
    QVector<PanelElementStruct> elements;
    for (int i = 0; i < count; ++i)
        elements.append(Element(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i)));
    return elements;
}

// A control-panel manager whose pages a test sets; it opens nothing itself
// but notes what it was asked to open.
class CScriptedManager : public IControlPanelManager
{
public:
    void ShowOperatorView(const QString& frameID, const QString& pluginPID) const override
    {
        opened.append(frameID + '/' + pluginPID);
    }
    QString GetOperationPanelName() const override { return "Operations"; }
    bool GetOperationPanelElements(QVector<PanelElementStruct>& elements) const override
    {
        elements = operation;
        return true;
    }
    QString GetManagermentPanelName() const override { return "Management"; }
    bool GetManagermentPanelElements(QVector<PanelElementStruct>& elements) const override
    {
        elements = management;
        return true;
    }
    bool GetPanelElements(ViewType type, QVector<PanelElementStruct>& elements) const override
    {
        return type == OperationView ? GetOperationPanelElements(elements) : GetManagermentPanelElements(elements);
    }
    bool GetFilterOperatorPanelElement(QVector<PanelElementStruct>& elements) const override
    {
        elements = offered;
        return true;
    }
    bool RegisterObserver(IControlPanelManagerObserver* observer) override
    {
        observers.append(observer);
        return true;
    }
    bool UnregisterObserver(IControlPanelManagerObserver* observer) override { return observers.removeOne(observer); }

    void Notify()
    {
        for (IControlPanelManagerObserver* observer : observers)
            observer->UpdateControlPanelManagerState({});
    }

    QVector<PanelElementStruct> operation;
    QVector<PanelElementStruct> offered;
    QVector<PanelElementStruct> management;
    QList<IControlPanelManagerObserver*> observers;
    mutable QStringList opened;
};

// What a grid shows in its six cells, row by row: a tile's frame ID,
// "blank", or "" for an empty cell.
QStringList Cells(const QGridLayout& grid)
{
    QStringList cells;
    for (int cell = 0; cell < 6; ++cell) {
        QLayoutItem* item = grid.itemAtPosition(cell / 3, cell % 3);
        QWidget* widget = item ? item->widget() : nullptr;
        if (const auto* tile = qobject_cast<CPanelItemLabel*>(widget))
            cells.append(tile->isVisibleTo(grid.parentWidget()) ? tile->GetFrameID() : "hidden tile");
        else if (widget)
            cells.append(widget->isVisibleTo(grid.parentWidget()) && !widget->isEnabled() ? "blank" : "other");
        else
            cells.append(QString());
    }
    return cells;
}

// The page buttons of the row under the grid, "*" marking the checked one;
// empty while the row is not shown.
QStringList PageRow(const COperationPanelFrameLayout& grid)
{
    QLayoutItem* item = grid.itemAtPosition(COperationPanelFrameLayout::kPageRow, 1);
    if (!item || item->widget() != grid.GetPageList() || !grid.GetPageList()->isVisibleTo(grid.parentWidget()))
        return {};
    QStringList buttons;
    for (auto* button : grid.GetPageList()->findChildren<CPageButton*>()) {
        if (button->isVisibleTo(grid.GetPageList()))
            buttons.append(QString::number(button->GetPageNo()) + (button->isChecked() ? "*" : ""));
    }
    buttons.sort();
    return buttons;
}

// The client's font, which the installed fonts stand in for.
QFont ClientFont()
{
    QFont font(QStringLiteral("Arial"), 12);
    font.setKerning(false);
    return font;
}

QPixmap Icon(int size)
{
    QPixmap icon(size, size);
    icon.fill(Qt::darkCyan);
    return icon;
}

// The description of the device page, which takes four lines in a tile.
const char kDeviceDescription[] =
    "Server resources management and import, export, modify, configure of the group resources.";

QStringList Repeat(const char* text, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts.append(text);
    return texts;
}

class PanelFrameTest : public ::testing::Test
{
protected:
    void Attach()
    {
        m_frame.SetControlPanelManager(&m_manager);
        ASSERT_NE(Operation(), nullptr);
    }
    COperationPanelFrameLayout* Operation() const { return m_frame.GetOperationLayout(); }
    CPanelFrameLayout* Management() const { return m_frame.GetManagementLayout(); }
    CPanelItemLabel* Tile(CPanelFrameLayout* grid, int cell) const
    {
        return qobject_cast<CPanelItemLabel*>(grid->itemAtPosition(cell / 3, cell % 3)->widget());
    }

    CScriptedManager m_manager;
    CPanelFrame m_frame;
};

TEST_F(PanelFrameTest, TheOperationGridPagesTheOfferedPagesSixAtATime)
{
    struct Case
    {
        const char* what;
        int offered;
        uint clickedPage;  // clicked after the first layout; 99: none
        QStringList cells;
        QStringList pageRow;
    };
    const Case cases[] = {
        {"nothing offered", 0, 99, Repeat("blank", 6), {}},
        {"one page", 1, 99, QStringList{"Page0"} + Repeat("blank", 5), {}},
        {"exactly six", 6, 99, {"Page0", "Page1", "Page2", "Page3", "Page4", "Page5"}, {}},
        {"seven, first page", 7, 99, {"Page0", "Page1", "Page2", "Page3", "Page4", "Page5"}, {"0*", "1"}},
        {"seven, second page", 7, 1, QStringList{"Page6"} + Repeat("blank", 5), {"0", "1*"}},
        {"thirty-one, the sixth page still reachable",
         31,
         5,
         QStringList{"Page30"} + Repeat("blank", 5),
         {"0", "1", "2", "3", "4", "5*"}},
    };
    for (const Case& c : cases) {
        CScriptedManager manager;
        manager.operation = manager.offered = Elements(c.offered);
        CPanelFrame frame;
        frame.SetControlPanelManager(&manager);
        COperationPanelFrameLayout* grid = frame.GetOperationLayout();
        if (c.clickedPage != 99) {
            CPageButton* button = grid->GetPageButton(c.clickedPage);
            ASSERT_NE(button, nullptr) << c.what;
            QTest::mouseClick(button, Qt::LeftButton);
        }
        EXPECT_EQ(Cells(*grid), c.cells) << c.what;
        EXPECT_EQ(PageRow(*grid), c.pageRow) << c.what;
    }
}

TEST_F(PanelFrameTest, ARebuildKeepsTheCurrentPageUnlessItBecameEmpty)
{
    m_manager.operation = m_manager.offered = Elements(13);
    Attach();
    Operation()->OnPageButtonClicked(2);
    EXPECT_EQ(Cells(*Operation()), QStringList{"Page12"} + Repeat("blank", 5));

    m_manager.offered = Elements(12);
    m_manager.Notify();
    EXPECT_EQ(Operation()->GetCurrentPage(), 0u) << "page 2 is empty now";
    EXPECT_EQ(PageRow(*Operation()), (QStringList{"0*", "1"}));

    Operation()->OnPageButtonClicked(1);
    m_manager.offered = Elements(8);
    m_manager.Notify();
    EXPECT_EQ(Cells(*Operation()), (QStringList{"Page6", "Page7"} + Repeat("blank", 4)));
    EXPECT_EQ(PageRow(*Operation()), (QStringList{"0", "1*"}));

    m_manager.offered = Elements(3);
    m_manager.Notify();
    EXPECT_EQ(Operation()->GetCurrentPage(), 0u);
    EXPECT_EQ(Cells(*Operation()), (QStringList{"Page0", "Page1", "Page2"} + Repeat("blank", 3)));
    EXPECT_TRUE(PageRow(*Operation()).isEmpty());
}

TEST_F(PanelFrameTest, APageOfferedLaterWithoutATileLeavesNoGap)
{
    m_manager.operation = m_manager.offered = Elements(3);
    Attach();
    m_manager.offered = {Element("Page0"), Element("Late"), Element("Page1")};
    m_manager.Notify();
    EXPECT_EQ(Cells(*Operation()), (QStringList{"Page0", "Page1"} + Repeat("blank", 4)));
}

TEST_F(PanelFrameTest, TheManagementGridShowsTheFirstSixPagesWithTheirTexts)
{
    m_manager.management = Elements(8, "Manage");
    m_manager.management[0].PluginPID = "SomePlugin";
    Attach();
    EXPECT_EQ(Cells(*Management()), (QStringList{"Manage0", "Manage1", "Manage2", "Manage3", "Manage4", "Manage5"}));
    EXPECT_EQ(Management()->count(), 6);
    CPanelItemLabel* first = Tile(Management(), 0);
    EXPECT_EQ(first->GetItemText(), "Manage0 name");
    EXPECT_EQ(first->toolTip(), "Manage0 description");
    EXPECT_EQ(first->GetPairData(int(CCustomEvent::PluginID)).toString(), "SomePlugin");
    EXPECT_EQ(first->size(), QSize(288, 92));
    EXPECT_EQ(m_frame.findChild<QLabel*>("m_pOperationLabel")->text(), "Operations");
    EXPECT_EQ(m_frame.findChild<QLabel*>("m_pManagementLabel")->text(), "Management");

    m_manager.management = Elements(2, "Other");
    m_frame.show();
    EXPECT_EQ(Cells(*Management()), (QStringList{"Other0", "Other1", "", "", "", ""})) << "rebuilt when shown";
}

TEST_F(PanelFrameTest, AClickedTileStaysSelectedUntilTheMouseEntersATileOrTheFrameIsShown)
{
    m_manager.operation = m_manager.offered = Elements(2);
    m_manager.management = Elements(1, "Manage");
    Attach();
    m_frame.show();
    CPanelItemLabel* first = Tile(Operation(), 0);
    CPanelItemLabel* second = Tile(Operation(), 1);

    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_TRUE(first->IsSelected());
    EXPECT_EQ(m_frame.GetCurrentItem(), first);
    EXPECT_EQ(m_manager.opened, QStringList{"Page0/"});

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(second, &enter);
    EXPECT_FALSE(first->IsSelected());
    EXPECT_FALSE(second->IsSelected());
    EXPECT_EQ(m_frame.GetCurrentItem(), second);

    QTest::mouseClick(Tile(Management(), 0), Qt::RightButton);
    EXPECT_EQ(m_manager.opened, (QStringList{"Page0/", "Manage0/"})) << "any button opens";
    m_frame.hide();
    m_frame.show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_frame.GetCurrentItem(), nullptr) << "the management tiles were made anew";
    QTest::mouseClick(first, Qt::LeftButton);
    m_frame.hide();
    m_frame.show();
    EXPECT_FALSE(first->IsSelected()) << "operation tiles are kept and unselected";
}

TEST_F(PanelFrameTest, ASelectedOrHoveredTileIsPaintedOnTheHoverPicture)
{
    CPanelItemLabel plain;
    plain.SetItemText("Device Management");
    plain.SetItemDescription("Server resources management.");
    CPanelItemLabel selected;
    selected.SetItemText(plain.GetItemText());
    selected.SetItemDescription(plain.GetItemDescription());
    selected.SetSelect(true);
    CPanelItemLabel hovered;
    hovered.SetItemText(plain.GetItemText());
    hovered.SetItemDescription(plain.GetItemDescription());
    hovered.setAttribute(Qt::WA_UnderMouse);
    QCursor::setPos(hovered.mapToGlobal(hovered.rect().center()));

    // Inside the picture's rounded corners, where the page behind does not show.
    const QRect inside = plain.rect().adjusted(8, 8, -8, -8);
    const QImage plainImage = plain.grab().toImage().copy(inside);
    const QImage selectedImage = selected.grab().toImage().copy(inside);
    EXPECT_EQ(hovered.grab().toImage().copy(inside), selectedImage);
    EXPECT_NE(plainImage, selectedImage);
    // A corner far from the texts shows the picture's blue-grey, not the page behind.
    const QColor corner = selectedImage.pixelColor(inside.width() - 2, inside.height() - 2);
    EXPECT_GT(corner.blue(), corner.red() + 20) << corner.name().toStdString();
    EXPECT_NE(plainImage.pixelColor(inside.width() - 2, inside.height() - 2), corner);
}

TEST_F(PanelFrameTest, ATileIsLargeEnoughForItsTextsInTheInstalledFont)
{
    struct Case
    {
        const char* what;
        const char* title;
        QString description;
        int iconSize;  // 0: no icon
        bool keepsItsFixedSize;
    };
    const Case cases[] = {
        {"short texts", "Log Search", "Search the logs.", 48, true},
        {"the device page's", "Device Management", kDeviceDescription, 48, false},
        {"a description of many lines", "Event Management", QString(kDeviceDescription).repeated(3), 48, false},
        {"a name wider than the tile", "An Exceptionally Long Name Of A Management Page", "Short.", 48, false},
        {"no icon", "Device Management", kDeviceDescription, 0, false},
        {"a description alone", "", QString(kDeviceDescription).repeated(2), 48, false},
        {"a name alone", "Record Schedule", "", 48, true},
    };
    for (const QFont& font : {QApplication::font(), ClientFont()}) {
        QFont bold = font;
        bold.setWeight(QFont::Bold);
        const QFontMetrics titleMetrics(bold);
        for (const Case& c : cases) {
            const std::string what = c.what + std::string(" in ") + font.toString().toStdString();
            CPanelItemLabel tile;
            tile.setFont(font);
            if (c.iconSize > 0)
                tile.SetItemPixmap(Icon(c.iconSize));
            tile.SetItemText(c.title);
            tile.SetItemDescription(c.description);

            // Only taller: a wider tile would push the next column out of the window.
            EXPECT_EQ(tile.width(), CPanelItemLabel::kWidth) << what;
            EXPECT_GE(tile.height(), CPanelItemLabel::kHeight) << what;
            if (c.keepsItsFixedSize) {
                EXPECT_EQ(tile.size(), QSize(CPanelItemLabel::kWidth, CPanelItemLabel::kHeight)) << what;
            }
            const QRect title = tile.TitleRect();
            if (*c.title) {
                EXPECT_TRUE(tile.rect().contains(title)) << what;
                const QRect needed = titleMetrics.boundingRect(QRect(0, 0, title.width(), QWIDGETSIZE_MAX),
                                                               Qt::AlignLeft | Qt::TextWordWrap, c.title);
                EXPECT_LE(needed.width(), title.width()) << what;
                EXPECT_LE(needed.height(), title.height()) << what;
            }
            const QRect description = tile.DescriptionRect();
            if (!c.description.isEmpty()) {
                EXPECT_TRUE(tile.rect().contains(description)) << what;
                EXPECT_FALSE(description.intersects(title)) << what;
                const QRect needed = tile.fontMetrics().boundingRect(QRect(0, 0, description.width(), QWIDGETSIZE_MAX),
                                                                     Qt::AlignLeft | Qt::TextWordWrap, c.description);
                EXPECT_LE(needed.height(), description.height()) << what;
                EXPECT_LE(needed.width(), description.width()) << what;
            }
        }
    }
}

TEST_F(PanelFrameTest, TheTilesOfAGridShareTheTallestHeightAndTheOperationSectionHoldsThem)
{
    m_manager.operation = m_manager.offered = Elements(7);
    m_manager.operation[1].PanelDescription = kDeviceDescription;
    m_manager.management = Elements(4, "Manage");
    m_manager.management[2].PanelDescription = QString(kDeviceDescription).repeated(2);
    m_frame.setFont(ClientFont());
    Attach();

    for (CPanelFrameLayout* grid : {static_cast<CPanelFrameLayout*>(Operation()), Management()}) {
        EXPECT_GT(grid->GetTileHeight(), CPanelItemLabel::kHeight);
        for (int cell = 0; cell < 4; ++cell) {
            if (CPanelItemLabel* tile = Tile(grid, cell)) {
                EXPECT_EQ(tile->height(), grid->GetTileHeight()) << cell;
            }
        }
    }
    EXPECT_LT(Operation()->GetTileHeight(), Management()->GetTileHeight()) << "each grid by its own tiles";
    // The section is 270 high for two rows of the least height: taller rows take it taller by as much.
    const auto* section = m_frame.findChild<QFrame*>("m_pOperationFrame");
    EXPECT_EQ(section->height() - 2 * Operation()->GetTileHeight(), 270 - 2 * CPanelItemLabel::kHeight);
}

TEST_F(PanelFrameTest, EveryTileKeepsWithinTheFirstStartWindowWhateverTheLengthOfItsName)
{
    // A long name in every column of both grids, as plug-in pages have.
    m_manager.operation = Elements(6);
    m_manager.management = Elements(6, "Manage");
    for (QVector<PanelElementStruct>* grid : {&m_manager.operation, &m_manager.management}) {
        for (PanelElementStruct& element : *grid)
            element.PanelName = QStringLiteral("Access Control and Video Intercom ") + element.FrameID;
    }
    m_manager.offered = m_manager.operation;
    m_frame.setFont(ClientFont());
    Attach();
    // The page area of a first-start main window of 1024 x 768.
    m_frame.resize(1024, 700);
    m_frame.show();
    QCoreApplication::processEvents();

    const QWidget* viewport = m_frame.findChild<QScrollArea*>("scrollArea")->viewport();
    const QRect visible(viewport->mapToGlobal(QPoint()), viewport->size());
    for (CPanelFrameLayout* grid : {static_cast<CPanelFrameLayout*>(Operation()), Management()}) {
        for (int cell = 0; cell < 6; ++cell) {
            const CPanelItemLabel* tile = Tile(grid, cell);
            ASSERT_NE(tile, nullptr) << cell;
            const QRect onScreen(tile->mapToGlobal(QPoint()), tile->size());
            EXPECT_GE(visible.right(), onScreen.right()) << tile->GetFrameID().toStdString();
        }
    }
}

TEST_F(PanelFrameTest, TheScrollBarShowsOnlyWhileTheTilesDoNotFit)
{
    m_manager.operation = m_manager.offered = Elements(2);
    m_manager.management = Elements(6, "Manage");
    Attach();
    const auto* area = m_frame.findChild<QScrollArea*>("scrollArea");
    struct Case
    {
        QSize frame;
        bool scrollBar;
    };
    for (const Case& c : {Case{{1500, 900}, false}, Case{{1024, 400}, true}, Case{{1500, 900}, false}}) {
        m_frame.resize(c.frame);
        m_frame.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(area->verticalScrollBar()->isVisible(), c.scrollBar) << c.frame.height();
    }
}

TEST_F(PanelFrameTest, ATileTheWindowTookAwayFromTheRestingPointerIsNotDrawnHovered)
{
    m_manager.operation = m_manager.offered = Elements(1);
    Attach();
    m_frame.resize(1200, 900);
    m_frame.show();
    QCoreApplication::processEvents();
    CPanelItemLabel* tile = Tile(Operation(), 0);
    const QImage plain = tile->grab().toImage();
    QCursor::setPos(tile->mapToGlobal(tile->rect().center()));
    QCoreApplication::processEvents();
    ASSERT_TRUE(tile->underMouse());
    ASSERT_NE(tile->grab().toImage(), plain) << "hovered while the pointer is over it";

    // As the client centres its window at start: the pointer stays, and Qt
    // learns that it left the tile only when it moves.
    m_frame.move(m_frame.pos() + QPoint(700, 500));
    QCoreApplication::processEvents();
    m_frame.repaint();
    EXPECT_FALSE(tile->underMouse());
    EXPECT_EQ(tile->grab().toImage(), plain);
    QCursor::setPos(0, 0);
}

// The whole path: the real manager, page opening with its right check, and
// the main window's frame that receives the page.
class PanelFrameOpeningTest : public ControlPanelTest
{
protected:
    void TearDown() override
    {
        Corvane::CClientRestoreManager::Instance()->RemoveWnd(&m_mainFrame);
        ControlPanelTest::TearDown();
    }

    class CRecordingFrame : public QWidget
    {
    public:
        QStringList received;

    protected:
        bool event(QEvent* event) override
        {
            if (event->type() != QEvent::Type(CCustomEvent::InsertTab))
                return QWidget::event(event);
            const auto* page = static_cast<CCustomEvent*>(event);
            received.append(page->GetPairData(CCustomEvent::FrameID).toString() + '/' +
                            page->GetPairData(CCustomEvent::PluginID).toString());
            return true;
        }
    };

    CRecordingFrame m_mainFrame;
};

TEST_F(PanelFrameOpeningTest, ATileClickOpensItsPageThroughPageOpening)
{
    AddOperationPage("MapMain", "MapPlugin");
    AddManagementPage("AccountManagement");
    Corvane::CClientRestoreManager::Instance()->RecordWnd(&m_mainFrame, &m_mainWindow);
    Corvane::CControlPanelManager manager;
    CPanelFrame frame;
    frame.SetControlPanelManager(&manager);
    frame.show();
    const auto* operation = frame.GetOperationLayout();
    const auto* management = frame.GetManagementLayout();
    auto* mapTile = qobject_cast<CPanelItemLabel*>(operation->itemAtPosition(0, 0)->widget());
    auto* accountTile = qobject_cast<CPanelItemLabel*>(management->itemAtPosition(0, 0)->widget());
    ASSERT_TRUE(mapTile && accountTile);

    ASSERT_TRUE(Login("super"));
    QTest::mouseClick(mapTile, Qt::LeftButton);
    QTest::mouseClick(accountTile, Qt::LeftButton);
    EXPECT_EQ(m_mainFrame.received, (QStringList{"MapMain/MapPlugin", "AccountManagement/"}));

    m_mainFrame.received.clear();
    ASSERT_TRUE(Users()->UserLogout());
    QTest::mouseClick(accountTile, Qt::LeftButton);
    EXPECT_TRUE(m_mainFrame.received.isEmpty());
    EXPECT_TRUE(OpenNotices().contains("You have no permission for this operation."))
        << OpenNotices().join('|').toStdString();
}

TEST_F(PanelFrameOpeningTest, TheOperationGridFollowsTheSupportedKinds)
{
    AddOperationPage("PrimaryLiveView", "LivePlugin");
    AddOperationPage("FerrantAppPlugin", "FerrantPlugin");
    AddOperationPage("AlarmEvent");
    Corvane::CControlPanelManager manager;
    CPanelFrame frame;
    frame.SetControlPanelManager(&manager);
    EXPECT_EQ(Cells(*frame.GetOperationLayout()), Repeat("blank", 6));

    Load({true, false, false, false});
    emit Controller()->SignalSupportDeviceTypeUpdated();
    EXPECT_EQ(Cells(*frame.GetOperationLayout()), (QStringList{"PrimaryLiveView", "AlarmEvent"} + Repeat("blank", 4)));

    ASSERT_TRUE(Config()->SaveConfigXml(Dataloom::CClientConfigManager::AlarmEventShow, "false", true));
    Load({false, false, true, false});
    emit Controller()->SignalSupportDeviceTypeUpdated();
    EXPECT_EQ(Cells(*frame.GetOperationLayout()), QStringList{"FerrantAppPlugin"} + Repeat("blank", 5));
}

}  // namespace panel_frame_test
}  // namespace corvane::test
