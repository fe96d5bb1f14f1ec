#include "ui/AlarmEvent/AlarmEvent.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "logical/PublicInterface/IntelAlarmInfoStruct.h"
#include "ui/AlarmEvent/FaceContrastDlg.h"

#include <map>
#include <set>

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QHelpEvent>
#include <QMenu>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include "AlarmPanelTest.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/Menu.h"
#include "Dataloom/EmailManager.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Local/AlarmLogStruct.h"
#include "logical/Local/MessageLoopForLog.h"
#include "logical/PublicInterface/IAlarm.h"
#include "logical/PublicInterface/IAlarmListener.h"
#include "logical/RunningLoops.h"
#include "support/ClientLook.h"
#include "support/CutTexts.h"
#include "support/LogCapture.h"
#include "support/ShownTip.h"
#include "ui/AlarmEvent/AlarmForHelpPreviewDlg.h"
#include "ui/AlarmEvent/AlarmPreviewDlg.h"
#include "ui/AlarmEvent/EventModel.h"

namespace corvane::test {
namespace alarm_event_list_test {

using CorvaGUIToolkit::CDialogScript;
using Corvane::CAlarmEvent;
using Corvane::CAlarmInfoEvent;

constexpr int kStranger = 100506;

const char kAllCategories[] =
    "Filter All Alarm.|Filter01|Filter02|Filter03|Filter04|Filter05|Filter08|Filter07|Filter09|Filter06";

// Ends of alarms of the alarm center, counted as they are reported.
class CEndListener : public IAlarmListener
{
public:
    bool FilterAlarmType(Alarm::AlarmType) const override { return false; }
    bool FilterDevice(std::uint32_t, const std::string&) const override { return false; }
    bool FilterChannel(std::uint32_t) const override { return false; }
    bool FilterAlarmInput(std::uint32_t) const override { return false; }
    void BeginAlarm(const IAlarm*) override {}
    void EndAlarm(const IAlarm*) override { ++ends; }
    void AlarmPulseCallBack(const IAlarm*) override {}
    void SetAlarmUrl(std::uint32_t, std::uint32_t, std::time_t, const std::string&, const std::string&,
                     std::uint32_t) override
    {
    }

    int ends = 0;
};

// The texts the style draws, by row and column, as it lays them out: in the
// cell's text area, less a margin each side, cut as the view asks.
class CDrawnTexts : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* cell = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        if (element == CE_ItemViewItem && cell) {
            const int margin = pixelMetric(PM_FocusFrameHMargin, nullptr, widget) + 1;
            const int room = subElementRect(SE_ItemViewItemText, cell, widget).width() - 2 * margin;
            drawn[{cell->index.row(), cell->index.column()}] =
                cell->fontMetrics.elidedText(cell->text, cell->textElideMode, room);
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    mutable std::map<std::pair<int, int>, QString> drawn;
};

class AlarmEventListTest : public AlarmPanelTest
{
protected:
    void SetUp() override
    {
        AlarmPanelTest::SetUp();
        Center()->RegisterListener(&m_centerListener);
    }

    void TearDown() override
    {
        Center()->UnregisterListener(&m_centerListener);
        Center()->ClearAlarm();
        AlarmPanelTest::TearDown();
    }

    static CAlarmCenter* Center() { return Foundry::CSingleton<CAlarmCenter>::Instance(); }
    // One alarm open in the alarm center, which the test hears of.
    static void OpenCenterAlarm()
    {
        Center()->PushAlarm(new CChannelAlarm(Alarm::AlarmType(kMotion), "REC-1", "Recorder", Device::EncodeDevice,
                                              "plugin", 1000, "ch-1", "Cam", 0xFFFFFFFF, 0xFFFFFFFF));
        Center()->RunCycle();
    }

    // The alarm IDs of the rows the alarm list shows, top first.
    std::vector<unsigned int> ShownAlarms() const
    {
        std::vector<unsigned int> ids;
        const QSortFilterProxyModel& list = ShownList();
        for (int row = 0; row < list.rowCount(); ++row)
            ids.push_back(list.index(row, Corvane::AlarmColumnPreview).data(Corvane::AlarmRoleAlarmID).toUInt());
        return ids;
    }
    QString Information() const { return Find<QLabel>("m_pInformationLabel")->text(); }
    QModelIndex Cell(int row, int column) const { return ShownList().index(row, column); }
    void ClickCell(const QModelIndex& cell) const
    {
        QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, View().visualRect(cell).center());
    }
    // Press, release, then the second press that makes the double click.
    void DoubleClickCell(const QModelIndex& cell) const
    {
        const QPoint at = View().visualRect(cell).center();
        QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(View().viewport(), Qt::LeftButton, {}, at);
    }
    // The tool-tip request the mouse resting over the cell makes.
    void AskTip(const QModelIndex& cell) const
    {
        const QPoint at = View().visualRect(cell).center();
        QHelpEvent help(QEvent::ToolTip, at, View().viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(View().viewport(), &help);
    }
    void ClickClear() const { QTest::mouseClick(Find<QWidget>("m_pClearAlarmBtn"), Qt::LeftButton); }
    // The cell's text as the operator reads it without scrolling sideways:
    // whole in its column and inside the list, or else as its tip; "cut" or
    // "off screen" when neither.
    std::string ReadWithoutScrolling(const QModelIndex& cell) const
    {
        const std::string text = cell.data().toString().toStdString();
        const QRect place = View().visualRect(cell);
        if (place.left() < 0 || place.right() >= View().viewport()->width())
            return "off screen";
        if (CutCells(View(), {cell.column()}).find(text) == std::string::npos)
            return text;
        AskTip(cell);
        const QLabel* tip = ShownTip();
        return tip ? tip->text().toStdString() : "cut";
    }
    // The alarm model's rows of that alarm of the kind (0 start, 1 end), top first.
    std::vector<int> RowsOf(unsigned int alarmID, int kind) const
    {
        std::vector<int> rows;
        for (int row = 0; row < Model().rowCount(); ++row) {
            const QModelIndex preview = Model().index(row, Corvane::AlarmColumnPreview);
            if (preview.data(Corvane::AlarmRoleAlarmID).toUInt() == alarmID &&
                preview.data(Corvane::AlarmRoleKind).toInt() == kind)
                rows.push_back(row);
        }
        return rows;
    }
    QString Remark(int modelRow) const
    {
        return Model().index(modelRow, Corvane::AlarmColumnNotation).data().toString();
    }
    // Types the remark into the row's "Alarm Notation" cell and commits it with Return.
    void WriteRemark(int modelRow, const QString& text) const
    {
        const QModelIndex cell = ShownList().mapFromSource(Model().index(modelRow, Corvane::AlarmColumnNotation));
        View().setCurrentIndex(cell);
        View().edit(cell);
        auto* editor = View().viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The view commits an edit once the editor has handled the key, then drops the editor.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    CEndListener m_centerListener;
};

TEST_F(AlarmEventListTest, TheCategoryBoxesFilterTheAlarmList)
{
    const struct
    {
        int type;
        unsigned int id;
    } rows[] = {{kMotion, 1}, {kVideoLost, 2},     {kAlarmInput, 3}, {kDeviceAbnormal, 4}, {kIntelligent, 5},
                {kOther, 6},  {kAccessControl, 7}, {kCID, 8},        {kFerrant, 9},        {kUncategorised, 10}};
    for (const auto& row : rows)
        Raise(row.type, row.id);
    EXPECT_EQ(ShownList().filterRegExp().pattern(), kAllCategories);

    const std::vector<const char*> allBoxes = {"m_pMotionChBox", "m_pVideoChBox",   "m_pInputChBox",
                                               "m_pDeviceChBox", "m_pIntellChBox",  "m_pCIDChBox",
                                               "m_pACSChBox",    "m_pFerrantChBox", "m_pOtherChBox"};
    const struct
    {
        const char* name;
        std::vector<const char*> checked;
        std::set<unsigned int> shown;
    } cases[] = {
        {"every box: every category but the uncategorised", allBoxes, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"no box: nothing", {}, {}},
        {"motion alone", {"m_pMotionChBox"}, {1}},
        {"a box the supported devices hide still filters", {"m_pCIDChBox"}, {8}},
        {"other and access control", {"m_pOtherChBox", "m_pACSChBox"}, {6, 7}},
        {"ferrant and video", {"m_pFerrantChBox", "m_pVideoChBox"}, {2, 9}},
    };
    for (const auto& c : cases) {
        for (const char* box : allBoxes)
            Find<QCheckBox>(box)->setChecked(std::find(c.checked.begin(), c.checked.end(), std::string(box)) !=
                                             c.checked.end());
        const std::vector<unsigned int> shown = ShownAlarms();
        EXPECT_EQ(std::set<unsigned int>(shown.begin(), shown.end()), c.shown) << c.name;
        EXPECT_EQ(shown.size(), c.shown.size()) << c.name;
    }
}

TEST_F(AlarmEventListTest, TheNewestAlarmIsOnTopAndTheHeaderSortsByIndexOrText)
{
    ShowExpanded();
    for (unsigned int id : {1u, 2u, 3u})
        Raise(kMotion, id);
    EXPECT_EQ(ShownAlarms(), (std::vector<unsigned int>{3, 2, 1}));
    QHeaderView* header = View().header();
    auto clickSection = [&](int section) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    };
    clickSection(Corvane::AlarmColumnSource);
    EXPECT_EQ(ShownList().sortRole(), int(Qt::DisplayRole));
    clickSection(Corvane::AlarmColumnID);
    EXPECT_EQ(ShownList().sortRole(), int(Corvane::AlarmRoleSortKey));
    EXPECT_EQ(ShownAlarms(), (std::vector<unsigned int>{1, 2, 3})) << "the view turned the order round";

    // A header click on the event list leaves the alarm list's sorting alone.
    QSortFilterProxyModel* alarms = &ShownList();
    QTest::mouseClick(Find<QWidget>("m_pBtnEventsUnSel"), Qt::LeftButton);
    clickSection(1);
    EXPECT_EQ(alarms->sortRole(), int(Corvane::AlarmRoleSortKey));
}

TEST_F(AlarmEventListTest, OnlyAListSortedByAColumnShowsItsArrowAndKeepsNewRowsInItsOrder)
{
    ShowExpanded();
    QHeaderView* header = View().header();
    for (unsigned int id : {1u, 2u, 3u})
        Raise(kMotion, id);
    // A stop row takes its alarm's index: arrival order is no order of a column.
    Raise(kMotion, 1, CAlarmInfoEvent::AlarmStop);
    EXPECT_EQ(ShownAlarms(), (std::vector<unsigned int>{1, 3, 2, 1}));
    EXPECT_EQ(header->sortIndicatorSection(), -1) << "no arrow over the arrival order";

    const auto clickID = [&] {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(Corvane::AlarmColumnID) + 5, header->height() / 2));
    };
    const struct
    {
        const char* step;
        Qt::SortOrder order;
        unsigned int newAlarm;
        std::vector<unsigned int> shown;
    } steps[] = {
        {"ascending: the new row at the end", Qt::AscendingOrder, 4, {1, 1, 2, 3, 4}},
        {"descending: the new row on top", Qt::DescendingOrder, 5, {5, 4, 3, 2, 1, 1}},
    };
    for (const auto& step : steps) {
        clickID();
        EXPECT_EQ(header->sortIndicatorSection(), int(Corvane::AlarmColumnID)) << step.step;
        EXPECT_EQ(header->sortIndicatorOrder(), step.order) << step.step;
        Raise(kMotion, step.newAlarm);
        EXPECT_EQ(ShownAlarms(), step.shown) << step.step;
    }
}

// Alarms keep arriving while a row's AlarmInfo is open; once it is closed the
// list shows the newest alarms on top again.
TEST_F(AlarmEventListTest, AlarmsArrivingWhileAlarmInfoIsOpenShowOnceItCloses)
{
    ShowExpanded();
    for (unsigned int id = 1; id <= 30; ++id)
        Raise(kMotion, id);
    QCoreApplication::processEvents();
    const auto topAlarm = [this] {
        const QModelIndex cell = View().indexAt(QPoint(1, 1));
        return cell.sibling(cell.row(), Corvane::AlarmColumnPreview).data(Corvane::AlarmRoleAlarmID).toUInt();
    };
    ASSERT_EQ(topAlarm(), 30u);

    ClickCell(Cell(3, Corvane::AlarmColumnPreview));
    auto* info = Panel().findChild<Corvane::CAlarmPreviewDlg*>();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->isVisible());
    for (unsigned int id = 31; id <= 32; ++id)
        Raise(kMotion, id);
    EXPECT_EQ(ShownAlarms().front(), 32u) << "the new rows are in the list";
    EXPECT_EQ(topAlarm(), 30u) << "the list holds still while the operator works in it";

    info->close();
    for (unsigned int id = 33; id <= 34; ++id) {
        Raise(kMotion, id);
        QCoreApplication::processEvents();
        EXPECT_EQ(topAlarm(), id) << "each new alarm shows on top";
    }
    EXPECT_FALSE(View().selectionModel()->hasSelection());
}

TEST_F(AlarmEventListTest, ArrivingRowsMoveNothingTheOperatorWorksOn)
{
    const struct
    {
        const char* name;
        bool select;
        int scrolled;  // rows
        bool stays;
    } cases[] = {
        {"a row selected at the top", true, 0, true},
        {"scrolled down", false, 10, true},
        {"scrolled down with a row selected", true, 10, true},
        {"at the top with nothing selected: new rows show on top", false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RebuildPanel();
        ShowExpanded();
        for (unsigned int id = 1; id <= 30; ++id)
            Raise(kMotion, id);
        // The view lays out the rows it was given.
        QCoreApplication::processEvents();
        View().verticalScrollBar()->setValue(c.scrolled);
        ASSERT_EQ(View().verticalScrollBar()->value(), c.scrolled);
        // Under the mouse: the middle of the view, in the time column.
        const QPoint mouse(View().visualRect(Cell(0, Corvane::AlarmColumnTime)).center().x(),
                           View().viewport()->height() / 2);
        const auto alarmAt = [&](const QPoint& at) {
            const QModelIndex cell = View().indexAt(at);
            return cell.sibling(cell.row(), Corvane::AlarmColumnPreview).data(Corvane::AlarmRoleAlarmID).toUInt();
        };
        const unsigned int underMouse = alarmAt(mouse);
        ASSERT_NE(underMouse, 0u);
        if (c.select)
            QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, mouse);

        for (unsigned int id = 31; id <= 33; ++id)
            Raise(kMotion, id);
        EXPECT_EQ(ShownAlarms().front(), 33u) << "the new rows are in the list";
        if (c.stays) {
            EXPECT_EQ(alarmAt(mouse), underMouse);
        } else {
            EXPECT_EQ(alarmAt(QPoint(mouse.x(), 1)), 33u);
            EXPECT_NE(alarmAt(mouse), underMouse);
        }
        if (c.select) {
            const QModelIndexList selected = View().selectionModel()->selectedRows(Corvane::AlarmColumnPreview);
            ASSERT_EQ(selected.size(), 1);
            EXPECT_EQ(selected.first().data(Corvane::AlarmRoleAlarmID).toUInt(), underMouse)
                << "the selection stays with its alarm";
        }
    }
}

TEST_F(AlarmEventListTest, ASelectedRowReadsAsSeen)
{
    ShowExpanded();
    Raise(kMotion, 1);
    Raise(kMotion, 2);
    ClickCell(Cell(1, Corvane::AlarmColumnTime));
    const QColor seen(0, 0, 0, 255);
    const QColor unseen(255, 0, 0, 255);
    for (int column = 0; column < Corvane::AlarmColumnCount; ++column) {
        EXPECT_EQ(Cell(1, column).data(Qt::ForegroundRole).value<QBrush>().color(), seen) << column;
        EXPECT_EQ(Cell(0, column).data(Qt::ForegroundRole).value<QBrush>().color(), unseen) << column;
    }
}

TEST_F(AlarmEventListTest, TheStripShowsTheNewestArrivalOfEitherList)
{
    // The row's content when it arrives: the alarm type, before the model adds "Start" to it.
    const auto arrivedText = [this] {
        return Model().index(0, Corvane::AlarmColumnPreview).data(Corvane::AlarmRoleTypeText).toString();
    };
    Raise(kMotion, 1);
    const QString firstAlarm = arrivedText();
    EXPECT_FALSE(firstAlarm.isEmpty());
    EXPECT_EQ(Information(), firstAlarm);

    Panel().findChild<Corvane::CEventModel*>()->AddEvent("Device REC-1 is offline.", QDateTime::currentDateTime());
    QCoreApplication::processEvents();
    EXPECT_EQ(Information(), "Device REC-1 is offline.") << "shown while the alarm list is visible";

    QTest::mouseClick(Find<QWidget>("m_pBtnEventsUnSel"), Qt::LeftButton);
    Raise(kVideoLost, 2);
    EXPECT_EQ(Information(), arrivedText()) << "shown while the event list is visible";
    EXPECT_NE(Information(), firstAlarm);
}

TEST_F(AlarmEventListTest, TheTVWallCellAsksTheControllerToShowTheLinkedCamera)
{
    ShowExpanded();
    Raise(kVideoLost, 4, CAlarmInfoEvent::AlarmStart, 101);
    std::vector<std::pair<unsigned int, int>> requests;
    QObject::connect(
        Controller(), &CPublicClientController::SignalShowAlarmVideoOnTvWall,
        [&requests](unsigned int camera, corvane::Alarm::AlarmType type) { requests.emplace_back(camera, int(type)); });
    // The column shows only with decoders or cascading servers; the view reports the click either way.
    emit View().SignalClicked(Cell(0, Corvane::AlarmColumnTVWall), CorvaGUIToolkit::ActionIconRole);
    EXPECT_EQ(requests, (std::vector<std::pair<unsigned int, int>>{{101u, kVideoLost}}));

    // Other cells ask nothing.
    for (int column : {0, 1, 2, 3, 4, 8})
        ClickCell(Cell(0, column));
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_FALSE(PreviewDlg().isVisible());
}

TEST_F(AlarmEventListTest, TheEmailCellNeedsTheRightAndOffersTheSettingsFirst)
{
    ShowExpanded();
    Raise(kMotion, 3);
    const struct
    {
        const char* name;
        const char* user;
        std::optional<int> answer;  // to "Do you want to configure email?"; none: not asked
        bool settingsOpened;
        bool sent;
    } cases[] = {
        {"no e-mail right: nothing", "guard", std::nullopt, false, false},
        {"no settings, the offer declined: nothing", "super", 0, false, false},
        {"no settings, the offer taken: the settings, then the mail", "super", 1, true, true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Users()->UserLogout());
        ASSERT_TRUE(Login(c.user));
        CDialogScript::Clear();
        if (c.answer)
            CDialogScript::Push(*c.answer, "CorvaGUIToolkit::CWarningDlg");
        QSignalSpy settings(Controller(), &CPublicClientController::SignalShowEmailConfig);
        QSignalSpy finished(CEmailManager::Instance(), &CEmailManager::SignalEmailFinished);
        LogCapture log;
        ClickCell(Cell(0, Corvane::AlarmColumnEmail));
        QCoreApplication::processEvents();

        const std::vector<CDialogScript::Shown> asked = CDialogScript::Journal();
        ASSERT_EQ(asked.size(), c.answer ? 1u : 0u) << c.name;
        if (c.answer) {
            EXPECT_EQ(asked[0].Title, "Information") << c.name;
        }
        EXPECT_EQ(settings.size(), c.settingsOpened ? 1 : 0) << c.name;
        EXPECT_EQ(finished.size(), c.sent ? 1 : 0) << c.name;
        EXPECT_EQ(log.Contains("E-mail (send type 0, operation type 1)"), c.sent) << c.name;
    }
}

TEST_F(AlarmEventListTest, ThePreviewCellOpensThePreviewOrTheHelpCallWindow)
{
    ShowExpanded();
    Raise(kMotion, 3, CAlarmInfoEvent::AlarmStart, 101, true);
    PreviewDlg().SetAlarmShowCur(true);
    ClickCell(Cell(0, Corvane::AlarmColumnPreview));
    EXPECT_TRUE(PreviewDlg().isVisible());
    EXPECT_FALSE(PreviewDlg().GetAlarmShowCur()) << "a chosen alarm is shown, not the latest ones";
    EXPECT_EQ(Panel().findChild<Corvane::AlarmForHelpPreviewDlg*>(), nullptr);
    PreviewDlg().hide();

    Raise(kMotion, 4, CAlarmInfoEvent::AlarmStart, 102, true, "1129");
    ClickCell(Cell(0, Corvane::AlarmColumnPreview));
    EXPECT_FALSE(PreviewDlg().isVisible()) << "a help call is never previewed";
    auto* help = Panel().findChild<Corvane::AlarmForHelpPreviewDlg*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
}

// A stop row takes its start row's index: the mark at the end of the content
// is what tells the two apart, however narrow the column.
TEST_F(AlarmEventListTest, ACutAlarmContentKeepsItsStartOrStopMarkAndShowsWholeAsItsTip)
{
    ShowExpanded();
    Raise(kMotion, 7);
    Raise(kMotion, 7, CAlarmInfoEvent::AlarmStop);
    const struct
    {
        int row;
        const char* mark;
    } rows[] = {{0, " Stop"}, {1, " Start"}};
    const QString startText = Cell(1, Corvane::AlarmColumnContent).data().toString();
    ASSERT_TRUE(startText.endsWith(" Start")) << startText.toStdString();

    View().resizeColumnToContents(Corvane::AlarmColumnContent);
    for (const auto& r : rows) {
        AskTip(Cell(r.row, Corvane::AlarmColumnContent));
        EXPECT_EQ(ShownTip(), nullptr) << r.mark << ": a whole text needs no tip";
    }

    View().setColumnWidth(Corvane::AlarmColumnContent, View().fontMetrics().horizontalAdvance(startText) * 2 / 3);
    CDrawnTexts style;
    View().setStyle(&style);
    View().viewport()->grab();
    for (const auto& r : rows) {
        const QModelIndex cell = Cell(r.row, Corvane::AlarmColumnContent);
        const QString drawn = style.drawn[{r.row, Corvane::AlarmColumnContent}];
        EXPECT_TRUE(drawn.contains(QChar(0x2026))) << drawn.toStdString() << ": cut";
        EXPECT_TRUE(drawn.endsWith(r.mark)) << drawn.toStdString();
        AskTip(cell);
        const QLabel* tip = ShownTip();
        EXPECT_EQ(tip ? tip->text() : QString("no tip"), cell.data().toString());
    }
    View().setStyle(nullptr);
    if (QLabel* tip = ShownTip())
        tip->hide();
}

// In the client's font at either screen size, as alarms arrive and when the
// list is shown again: what an alarm is, when and which one read whole on
// screen; where it came from and its detail read whole there or, where the
// list is too narrow for them, as their tips, the remark column then no wider
// than its title. The list scrolls sideways only when even that is too wide.
TEST_F(AlarmEventListTest, EveryAlarmReadsWholeOnScreenOrInItsTips)
{
    ClientLook look;
    for (const int width : {1024, 1440}) {
        SCOPED_TRACE(width);
        RebuildPanel();
        ShowExpanded();
        Panel().resize(width, 215);
        Raise(kMotion, 1);
        Raise(kStranger, 2, CAlarmInfoEvent::AlarmStart, -1, false, std::string(), 1700000000,
              QStringLiteral("Campus Intelligent Recorder Turnstile Faces_Campus Intelligent Recorder"),
              "Age Group:Middle-aged, Gender:Male, No Glasses, No Mask, Similarity:0, Threshold:80");
        QTest::mouseClick(Find<QWidget>("m_pBtnEventsUnSel"), Qt::LeftButton);
        Raise(kMotion, 1, CAlarmInfoEvent::AlarmStop);
        Raise(kVideoLost, 3);
        QTest::mouseClick(Find<QWidget>("m_pBtnAlarmUnSel"), Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_EQ(ShownList().rowCount(), 4);
        bool cut = false;
        for (int row = 0; row < ShownList().rowCount(); ++row) {
            for (const int column : {Corvane::AlarmColumnID, Corvane::AlarmColumnTime, Corvane::AlarmColumnContent}) {
                const QModelIndex cell = Cell(row, column);
                EXPECT_EQ(CutCells(View(), {column}), "") << row << ", " << column;
                EXPECT_EQ(ReadWithoutScrolling(cell), cell.data().toString().toStdString()) << row << ", " << column;
            }
            for (const int column : {Corvane::AlarmColumnSource, Corvane::AlarmColumnDetail}) {
                const QModelIndex cell = Cell(row, column);
                EXPECT_EQ(ReadWithoutScrolling(cell), cell.data().toString().toStdString()) << row << ", " << column;
                cut = cut || CutCells(View(), {column}) != "";
            }
        }
        if (QLabel* tip = ShownTip())
            tip->hide();
        EXPECT_TRUE(cut) << "the face record and the long source are too long for either size";
        EXPECT_EQ(View().columnWidth(Corvane::AlarmColumnNotation),
                  View().header()->sectionSizeHint(Corvane::AlarmColumnNotation));
        if (width == 1440) {
            EXPECT_EQ(View().horizontalScrollBar()->maximum(), 0) << "the least widths fit";
        }
    }
}

// A cut source keeps the device's name at its start and the camera's at its
// end; a cut detail reads from its start.
TEST_F(AlarmEventListTest, ACutSourceKeepsBothEndsAndACutDetailItsStart)
{
    ShowExpanded();
    Raise(kStranger, 2, CAlarmInfoEvent::AlarmStart, -1, false, std::string(), 1700000000,
          QStringLiteral("Campus Intelligent Recorder Turnstile Faces_Campus Intelligent Recorder"),
          "Age Group:Middle-aged, Gender:Male, No Glasses, No Mask, Similarity:0, Threshold:80");
    CDrawnTexts style;
    View().setStyle(&style);
    View().viewport()->grab();
    const struct
    {
        int column;
        int keptStart;
        int keptEnd;
    } cases[] = {{Corvane::AlarmColumnSource, 8, 8}, {Corvane::AlarmColumnDetail, 8, 0}};
    for (const auto& c : cases) {
        const QString text = Cell(0, c.column).data().toString();
        const QString drawn = style.drawn[{0, c.column}];
        SCOPED_TRACE(drawn.toStdString());
        EXPECT_TRUE(drawn.contains(QChar(0x2026))) << "cut";
        EXPECT_TRUE(drawn.startsWith(text.left(c.keptStart)));
        EXPECT_EQ(drawn.endsWith(text.right(8)), c.keptEnd > 0);
    }
    View().setStyle(nullptr);
}

TEST_F(AlarmEventListTest, ADoubleClickPreviewsOnlyAPreviewableRow)
{
    ShowExpanded();
    Raise(kMotion, 5);
    Raise(kMotion, 6, CAlarmInfoEvent::AlarmStart, 101, true);
    DoubleClickCell(Cell(1, Corvane::AlarmColumnSource));
    EXPECT_FALSE(PreviewDlg().isVisible()) << "no linked camera to preview";
    DoubleClickCell(Cell(0, Corvane::AlarmColumnSource));
    EXPECT_TRUE(PreviewDlg().isVisible());
}

TEST_F(AlarmEventListTest, ARemarkGoesToTheOtherRowOfTheSameAlarmAndIntoTheAlarmLog)
{
    ShowExpanded();
    constexpr unsigned int kUser = 77;
    AlarmLogStruct stored;
    stored.ID = int(LocalData()->GetLocalLog()->MakeAlarmLogID());
    stored.LogType = kMotion;
    stored.OccurTime = 1700000100;
    stored.AlarmID = 21;
    stored.PulseNo = 0;
    stored.UserID = kUser;
    LocalData()->GetLocalLog()->AddAlarmLog(stored);
    Raise(kMotion, 20);
    Raise(kMotion, 21, CAlarmInfoEvent::AlarmStart, -1, false, "", 1700000100);
    Raise(kMotion, 20, CAlarmInfoEvent::AlarmStop);
    Raise(kMotion, 21, CAlarmInfoEvent::AlarmStop);
    const int start20 = RowsOf(20, 0).at(0);
    const int end20 = RowsOf(20, 1).at(0);
    const int start21 = RowsOf(21, 0).at(0);
    const int end21 = RowsOf(21, 1).at(0);

    WriteRemark(start21, "Checked by guard");
    EXPECT_EQ(Remark(end21), "Checked by guard") << "the start's remark reaches its end row";
    EXPECT_EQ(Remark(start20), "");
    EXPECT_EQ(Remark(end20), "");
    WriteRemark(end20, "False alarm");
    EXPECT_EQ(Remark(start20), "False alarm") << "the end's remark reaches its start row";
    EXPECT_EQ(Remark(start21), "Checked by guard");

    WaitForLoop(*Foundry::CSingleton<CMessageLoopForLog>::Instance());
    std::vector<AlarmLogStruct> logs;
    ASSERT_TRUE(LocalData()->GetLocalLog()->FindAlarmLogs(logs, 0, 4102444800, {kUser}, 10));
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].Comment, "Checked by guard");
}

TEST_F(AlarmEventListTest, ARemarkReachesOnlyTheFirstOtherRowOfItsAlarm)
{
    ShowExpanded();
    Raise(kMotion, 30);
    Raise(kMotion, 30, CAlarmInfoEvent::AlarmStop);
    Raise(kMotion, 30, CAlarmInfoEvent::AlarmStop);
    // Top down: two ends that both carry the start's alarm index, then the start.
    ASSERT_EQ(RowsOf(30, 1), (std::vector<int>{0, 1}));
    ASSERT_EQ(Model().index(0, 0).data().toString(), Model().index(2, 0).data().toString());
    ASSERT_EQ(Model().index(1, 0).data().toString(), Model().index(2, 0).data().toString());
    WriteRemark(2, "Seen");
    EXPECT_EQ(Remark(0), "Seen");
    EXPECT_EQ(Remark(1), "");
}

TEST_F(AlarmEventListTest, ClearingTheAlarmListAsksFirstAndEndsTheAlarmsOfTheCenter)
{
    ShowExpanded();
    OpenCenterAlarm();
    Raise(kMotion, 1);
    Raise(kMotion, 2);
    ASSERT_TRUE(Find<QTimer>("m_pAlarmTimer")->isActive());

    CDialogScript::Push(0, "CorvaGUIToolkit::CWarningDlg");
    ClickClear();
    EXPECT_EQ(ShownList().rowCount(), 2) << "declined";
    EXPECT_EQ(m_centerListener.ends, 0);

    CDialogScript::Push(1, "CorvaGUIToolkit::CWarningDlg");
    PreviewDlg().show();
    ClickClear();
    const std::vector<CDialogScript::Shown> asked = CDialogScript::Journal();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].Title, "Information");
    EXPECT_EQ(ShownList().rowCount(), 0);
    EXPECT_EQ(m_centerListener.ends, 1);
    EXPECT_TRUE(Information().isEmpty());
    EXPECT_FALSE(PreviewDlg().isVisible());
    EXPECT_FALSE(Find<QTimer>("m_pAlarmTimer")->isActive());

    // An empty list: the center's alarms end at once, without a question.
    OpenCenterAlarm();
    ClickClear();
    EXPECT_EQ(CDialogScript::Journal().size(), 2u);
    EXPECT_EQ(m_centerListener.ends, 2);
}

TEST_F(AlarmEventListTest, ClearingTheEventListLeavesTheAlarmsAlone)
{
    ShowExpanded();
    OpenCenterAlarm();
    Raise(kMotion, 1);
    auto* events = Panel().findChild<Corvane::CEventModel*>();
    events->AddEvent("Device REC-1 is offline.", QDateTime::currentDateTime());
    QCoreApplication::processEvents();
    QTest::mouseClick(Find<QWidget>("m_pBtnEventsUnSel"), Qt::LeftButton);

    CDialogScript::Push(1, "CorvaGUIToolkit::CWarningDlg");
    ClickClear();
    EXPECT_EQ(events->rowCount(), 0);
    EXPECT_TRUE(Information().isEmpty());
    EXPECT_EQ(Model().rowCount(), 1);
    EXPECT_TRUE(Find<QTimer>("m_pAlarmTimer")->isActive());
    EXPECT_EQ(m_centerListener.ends, 0);

    // Nothing to clear: no question.
    ClickClear();
    EXPECT_EQ(CDialogScript::Journal().size(), 1u);
}

TEST_F(AlarmEventListTest, TheRightClickMenuClears)
{
    ShowExpanded();
    Raise(kMotion, 1);
    QContextMenuEvent request(QContextMenuEvent::Mouse, View().visualRect(Cell(0, 1)).center());
    QCoreApplication::sendEvent(View().viewport(), &request);
    auto* menu = Panel().findChild<CorvaGUIToolkit::CMenu*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    QList<QAction*> shown;
    for (QAction* action : menu->actions()) {
        if (action->isVisible())
            shown.append(action);
    }
    ASSERT_EQ(shown.size(), 1) << "a row without an intelligent-analysis record has no face comparison";
    EXPECT_EQ(shown[0]->text(), "Clear");
    CDialogScript::Push(1, "CorvaGUIToolkit::CWarningDlg");
    shown[0]->trigger();
    EXPECT_EQ(Model().rowCount(), 0);
    menu->hide();

    // The menu is made once.
    QCoreApplication::sendEvent(View().viewport(), &request);
    EXPECT_EQ(Panel().findChildren<CorvaGUIToolkit::CMenu*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

// A face comparison row, matched or a stranger, offers its comparison,
// which opens the comparison dialog filled from that row; another
// intelligent alarm's record, such as a target capture's, holds no
// comparison and the row does not offer one.
TEST_F(AlarmEventListTest, OnlyAFaceComparisonRowOpensItsComparisonInfo)
{
    const struct
    {
        const char* name;
        int type;
        bool offered;
    } cases[] = {
        {"face picture comparison", 100103, true},
        {"stranger", 100506, true},
        {"target capture", 100104, false},
        {"face capture", 100101, false},
    };
    ShowExpanded();
    unsigned int alarmID = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Raise(c.type, ++alarmID);
        corvane::IntelAlarmInfoStruct record;
        record.bValid = true;
        record.strSimilarity = "85";
        record.strName = "Jordan Reyes";
        record.strLibraryName = "Staff";
        Model().item(0, Corvane::AlarmColumnPreview)->setData(QVariant::fromValue(record), Corvane::AlarmRoleIntelInfo);
        QContextMenuEvent request(QContextMenuEvent::Mouse, View().visualRect(Cell(0, 1)).center());
        QCoreApplication::sendEvent(View().viewport(), &request);
        auto* menu = Panel().findChild<CorvaGUIToolkit::CMenu*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(menu, nullptr);
        QAction* face = menu->actions().value(0);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->text(), "Face Comparison Info");
        EXPECT_EQ(face->isVisible(), c.offered);
        if (!c.offered) {
            menu->hide();
            continue;
        }
        face->trigger();
        menu->hide();
        auto* dialog = Panel().findChild<Corvane::CFaceContrastDlg*>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->findChild<QLabel*>("m_pLableSimilarity")->text(), "Similarity:85%");
        EXPECT_EQ(dialog->findChild<QLabel*>("m_pLabelName")->text(), "Name:Jordan Reyes");
        dialog->GetConfirmBtn()->click();
        EXPECT_FALSE(dialog->isVisible());
    }
}

}  // namespace alarm_event_list_test
}  // namespace corvane::test
