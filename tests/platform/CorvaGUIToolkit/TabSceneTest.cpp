#include "CorvaGUIToolkit/TabScene.h"

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QFontMetricsF>
#include <QMimeData>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>
#include <QWheelEvent>

#include "CorvaGUIToolkit/TabView.h"

namespace tab_scene_test {

using CorvaGUIToolkit::CTabScene;
using CorvaGUIToolkit::CTabView;

// A tab bar as a frame shows it, with every signal noted in order. The data
// of a tab is its name; the texts name the tabs too.
class TabSceneTest : public ::testing::Test
{
protected:
    void SetUp() override { Listen(m_scene, m_signals); }

    static void Listen(CTabScene& scene, QStringList& signalsSeen)
    {
        auto note = [&signalsSeen](const QString& text) { signalsSeen.append(text); };
        QObject::connect(&scene, &CTabScene::SignalTabAboutToClose, [=](int i) { note(QString("close %1").arg(i)); });
        QObject::connect(&scene, &CTabScene::SignalCurrentChanged, [=](int i) { note(QString("current %1").arg(i)); });
        QObject::connect(&scene, &CTabScene::SignalTabDuplicateSelected,
                         [=](int i) { note(QString("again %1").arg(i)); });
        QObject::connect(&scene, &CTabScene::SignalTabMoved,
                         [=](int from, int to) { note(QString("moved %1 %2").arg(from).arg(to)); });
        QObject::connect(&scene, &CTabScene::SignalTabDragAdded, [=](int i) { note(QString("added %1").arg(i)); });
        // The owner reads what is being dragged while the signals run.
        QObject::connect(&scene, &CTabScene::SignalDragLeaveTabBar,
                         [=, &scene] { note("left " + scene.GetDragOutTabData().toString()); });
        QObject::connect(&scene, &CTabScene::SignalDragOutTabBar,
                         [=, &scene] { note("out " + scene.GetDragOutTabData().toString()); });
    }

    // Tabs named by the letters of names; upper case ones are fixed.
    static void Fill(CTabScene& scene, const QString& names)
    {
        for (const QChar name : names)
            scene.InsertTab(scene.Count(), QPixmap(), name, QString(name), name.isUpper());
    }

    static QString Names(const CTabScene& scene)
    {
        QString names;
        for (int i = 0; i < scene.Count(); ++i)
            names += scene.TabData(i).toString();
        return names;
    }

    QStringList TakeSignals() { return std::exchange(m_signals, {}); }

    CTabScene m_scene{nullptr, true};
    QStringList m_signals;
};

TEST_F(TabSceneTest, InsertingKeepsFixedTabsFirstAndNeverChangesTheCurrentTab)
{
    struct Case
    {
        const char* what;
        const char* before;
        int current;
        int index;
        const char* name;
        int expectedIndex;
        const char* after;
        int expectedCurrent;
    };
    const Case cases[] = {
        {"into an empty bar", "", -1, 5, "a", 0, "a", -1},
        {"at the end", "Abc", 1, 3, "d", 3, "Abcd", 1},
        {"before the current tab", "Abc", 2, 1, "d", 1, "Adbc", 3},
        {"a plain tab before a fixed one", "ABc", 2, 0, "d", 2, "ABdc", 3},
        {"a fixed tab before another", "ABc", 0, 1, "D", 1, "ADBc", 0},
        {"past the end", "ab", 0, 9, "c", 2, "abc", 0},
    };
    for (const Case& test : cases) {
        CTabScene scene(nullptr, true);
        Fill(scene, test.before);
        scene.SetCurrentIndex(test.current);
        QStringList seen;
        Listen(scene, seen);
        const QString name = test.name;
        EXPECT_EQ(scene.InsertTab(test.index, QPixmap(), name, name, name.at(0).isUpper()), test.expectedIndex)
            << test.what;
        EXPECT_EQ(Names(scene), test.after) << test.what;
        EXPECT_EQ(scene.CurrentIndex(), test.expectedCurrent) << test.what;
        EXPECT_EQ(scene.TabToolTip(test.expectedIndex), name) << test.what;
        EXPECT_TRUE(seen.isEmpty()) << test.what << ": " << seen.join(", ").toStdString();
    }
}

TEST_F(TabSceneTest, SelectingReportsAChangeOnceAndTheCurrentTabChosenAgain)
{
    Fill(m_scene, "abc");
    m_scene.SetCurrentIndex(1);
    m_scene.SetCurrentIndex(1);
    m_scene.SetCurrentIndex(7);
    m_scene.SetCurrentIndex(-1);
    m_scene.SelectTab(2);
    m_scene.SelectTab(2);
    EXPECT_EQ(TakeSignals(), (QStringList{"current 1", "current 2", "again 2"}));
    EXPECT_EQ(m_scene.CurrentIndex(), 2);
}

TEST_F(TabSceneTest, RemovingATabReportsWhichTabIsCurrentAfterwards)
{
    struct Case
    {
        const char* what;
        int current;
        int removed;
        const char* after;
        QStringList signalsSeen;
    };
    const Case cases[] = {
        {"a tab after the current one", 0, 2, "abd", {}},
        {"a tab before the current one", 2, 0, "bcd", {"current 1"}},
        {"the current tab: its right neighbour", 1, 1, "acd", {"current 1"}},
        {"the current last tab: its left neighbour", 3, 3, "abc", {"current 2"}},
        {"a tab outside the bar", 1, 9, "abcd", {}},
    };
    for (const Case& test : cases) {
        CTabScene scene(nullptr, true);
        Fill(scene, "abcd");
        scene.SetCurrentIndex(test.current);
        QStringList seen;
        Listen(scene, seen);
        scene.RemoveTab(test.removed);
        EXPECT_EQ(Names(scene), test.after) << test.what;
        EXPECT_EQ(seen, test.signalsSeen) << test.what;
    }

    CTabScene last(nullptr, true);
    Fill(last, "a");
    last.SetCurrentIndex(0);
    QStringList seen;
    Listen(last, seen);
    last.RemoveTab(0);
    EXPECT_EQ(last.CurrentIndex(), -1);
    EXPECT_EQ(seen, QStringList{"current -1"});
}

TEST_F(TabSceneTest, MovingATabNeverPassesAFixedOneAndTheCurrentTabKeepsBeingCurrent)
{
    struct Case
    {
        const char* what;
        int from;
        int to;
        bool moved;
        const char* after;
        QStringList signalsSeen;
    };
    // "Abcd" with "c" current.
    const Case cases[] = {
        {"forward over the current tab", 1, 3, true, "Acdb", {"moved 1 3", "current 1"}},
        {"the current tab itself", 2, 1, true, "Acbd", {"moved 2 1", "current 1"}},
        {"behind the current tab", 3, 2, true, "Abdc", {"moved 3 2", "current 3"}},
        {"onto the fixed tab", 2, 0, false, "Abcd", {}},
        {"the fixed tab", 0, 2, false, "Abcd", {}},
        {"outside the bar", 1, 4, false, "Abcd", {}},
        {"onto itself", 1, 1, false, "Abcd", {}},
    };
    for (const Case& test : cases) {
        CTabScene scene(nullptr, true);
        Fill(scene, "Abcd");
        scene.SetCurrentIndex(2);
        QStringList seen;
        Listen(scene, seen);
        EXPECT_EQ(scene.MoveTab(test.from, test.to), test.moved) << test.what;
        EXPECT_EQ(Names(scene), test.after) << test.what;
        EXPECT_EQ(scene.TabData(scene.CurrentIndex()).toString(), "c") << test.what;
        EXPECT_EQ(seen, test.signalsSeen) << test.what;
    }
}

TEST_F(TabSceneTest, OnlyNonFixedTabsOfAClosableBarAskToClose)
{
    Fill(m_scene, "Ab");
    m_scene.RequestCloseTab(0);
    m_scene.RequestCloseTab(1);
    m_scene.RequestCloseTab(2);
    EXPECT_EQ(TakeSignals(), QStringList{"close 1"}) << "the owner decides; the tab stays until it is removed";
    EXPECT_EQ(m_scene.Count(), 2);
    EXPECT_TRUE(m_scene.CloseButtonRect(0).isNull());
    EXPECT_FALSE(m_scene.CloseButtonRect(1).isNull());

    CTabScene fixedBar(nullptr, false);
    QStringList seen;
    Listen(fixedBar, seen);
    Fill(fixedBar, "a");
    fixedBar.RequestCloseTab(0);
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_TRUE(fixedBar.CloseButtonRect(0).isNull());
}

TEST_F(TabSceneTest, ADraggedTabLeavesItsBarAndJoinsTheOneItIsDroppedOn)
{
    Fill(m_scene, "Abc");
    m_scene.SetCurrentIndex(1);
    m_scene.SetTabToolTip(1, "tip of b");
    TakeSignals();

    std::unique_ptr<QMimeData> dragged(m_scene.TakeTabForDrag(1));
    ASSERT_NE(dragged, nullptr);
    EXPECT_EQ(Names(m_scene), "Ac");
    // The owner takes the page away before the next tab is shown.
    EXPECT_EQ(TakeSignals(), (QStringList{"left b", "current 1"}));

    CTabScene target(nullptr, true);
    Fill(target, "Xy");
    target.SetCurrentIndex(1);
    QStringList targetSignals;
    Listen(target, targetSignals);
    EXPECT_EQ(target.DropTab(dragged.get(), 0), 1) << "not before the fixed tab";
    EXPECT_EQ(Names(target), "Xby");
    EXPECT_EQ(target.TabText(1), "b");
    EXPECT_EQ(target.TabToolTip(1), "tip of b");
    EXPECT_EQ(targetSignals, (QStringList{"added 1", "current 1"}));

    m_scene.FinishDrag(true);
    EXPECT_TRUE(TakeSignals().isEmpty());
    EXPECT_FALSE(m_scene.GetDragOutTabData().isValid());
}

TEST_F(TabSceneTest, ATabDroppedOnNoBarIsReportedByTheBarItLeft)
{
    Fill(m_scene, "ab");
    m_scene.SetCurrentIndex(0);
    TakeSignals();
    std::unique_ptr<QMimeData> dragged(m_scene.TakeTabForDrag(1));
    ASSERT_NE(dragged, nullptr);
    m_scene.FinishDrag(false);
    EXPECT_EQ(TakeSignals(), (QStringList{"left b", "out b"}));
    EXPECT_FALSE(m_scene.GetDragOutTabData().isValid());
}

TEST_F(TabSceneTest, TabsThatMayNotLeaveStayAndForeignDataIsNoTab)
{
    Fill(m_scene, "Ab");
    EXPECT_EQ(m_scene.TakeTabForDrag(0), nullptr) << "a fixed tab";
    m_scene.SetTabDragEnable(false);
    EXPECT_EQ(m_scene.TakeTabForDrag(1), nullptr) << "dragging is off";
    EXPECT_EQ(Names(m_scene), "Ab");
    EXPECT_TRUE(TakeSignals().isEmpty());

    QMimeData text;
    text.setText("b");
    EXPECT_EQ(m_scene.DropTab(&text, 1), -1);
    QMimeData broken;
    broken.setData(CTabScene::kMimeType, "not a tab");
    EXPECT_EQ(m_scene.DropTab(&broken, 1), -1);
    EXPECT_EQ(m_scene.DropTab(nullptr, 1), -1);
    EXPECT_EQ(Names(m_scene), "Ab");
}

TEST_F(TabSceneTest, TabsAreLaidOutAlongTheBarByModeAndOrientation)
{
    m_scene.SetBarSize(QSizeF(1000, 45));
    m_scene.InsertTab(0, QPixmap(), "a", "a", false);
    m_scene.InsertTab(1, QPixmap(), "b", "b", false);
    const QRectF first = m_scene.TabRect(0);
    const QRectF second = m_scene.TabRect(1);
    EXPECT_EQ(first.width(), second.width()) << "fixed width";
    EXPECT_LT(first.right(), second.left());
    m_scene.InsertTab(1, QPixmap(), "a much longer tab text", "b", false);
    EXPECT_EQ(first.bottom(), 45) << "tabs stand on the bar's lower edge";

    m_scene.SetTabMode(CTabScene::FitText);
    EXPECT_LT(m_scene.TabRect(0).width(), m_scene.TabRect(1).width());

    m_scene.SetTabMode(CTabScene::ShareWidth);
    m_scene.SetBarSize(QSizeF(400, 45));
    EXPECT_FALSE(m_scene.HasScrollButtons());
    EXPECT_LE(m_scene.TabRect(2).right(), 400);

    m_scene.SetOrientation(CTabScene::Vertical);
    m_scene.SetBarSize(QSizeF(45, 600));
    EXPECT_EQ(m_scene.TabRect(0).left(), m_scene.TabRect(1).left());
    EXPECT_LT(m_scene.TabRect(0).bottom(), m_scene.TabRect(1).top());

    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(m_scene.TabAt(m_scene.TabRect(i).center()), i);
        EXPECT_TRUE(m_scene.TabRect(i).contains(m_scene.CloseButtonRect(i)));
    }
    EXPECT_EQ(m_scene.TabAt(QPointF(-5, -5)), -1);
}

// The tabs of titles, as a frame opens them: the first fixed, without close
// button, the last without icon.
void FillTitles(CTabScene& scene, const QStringList& titles)
{
    QPixmap icon(16, 16);
    icon.fill(Qt::darkCyan);
    for (int i = 0; i < titles.size(); ++i)
        scene.InsertTab(i, i + 1 < titles.size() ? icon : QPixmap(), titles[i], titles[i], i == 0);
}

// The lengths the tabs need for their whole titles, and the least they
// shrink to, as a wide bar fitting the texts lays them out.
struct TitleLengths
{
    qreal whole = 0;
    qreal least = 0;
};

TitleLengths MeasureTitles(const QStringList& titles)
{
    CTabScene scene(nullptr, true);
    scene.SetTabMode(CTabScene::FitText);
    FillTitles(scene, titles);
    scene.SetBarSize(QSizeF(4000, 45));
    TitleLengths lengths;
    for (int i = 0; i < titles.size(); ++i) {
        lengths.whole += scene.TabRect(i).width();
        lengths.least += scene.ReadableTabLength(i);
    }
    return lengths;
}

TEST_F(TabSceneTest, ATabShowsItsWholeTitleWhileTheBarHasRoomAndElidesItOnlyInAFullBar)
{
    const QStringList titles{"Map", "Log", "Device Management", "Alarm"};
    const int longest = 2;
    // The bar's margins take 8 pixels, the spaces between tabs 2 each.
    const qreal extra = 16;
    const TitleLengths lengths = MeasureTitles(titles);
    ASSERT_LT(lengths.least, lengths.whole) << "the longest title must be wider than the readable width";
    ASSERT_LT(lengths.whole + extra, 4 * 160) << "the texts' room must be less than the fixed widths";
    // Shorter than the whole titles, longer than their readable widths.
    const qreal full = (lengths.least + lengths.whole) / 2 + extra;
    struct Case
    {
        const char* what;
        int mode;
        qreal bar;
        bool whole;
    };
    const Case cases[] = {
        {"fixed width, a wide bar", CTabScene::FixedWidth, 1600, true},
        {"fits the texts, a wide bar", CTabScene::FitText, 1600, true},
        {"shares the bar, a wide bar", CTabScene::ShareWidth, 1600, true},
        // The fixed 160 pixels of four tabs would not fit; their texts do.
        {"fixed width, room only for the texts", CTabScene::FixedWidth, lengths.whole + extra, true},
        {"fixed width, a full bar", CTabScene::FixedWidth, full, false},
        {"fits the texts, a full bar", CTabScene::FitText, full, false},
        {"shares the bar, a full bar", CTabScene::ShareWidth, full, false},
    };
    for (const Case& c : cases) {
        CTabScene scene(nullptr, true);
        scene.SetTabMode(c.mode);
        FillTitles(scene, titles);
        scene.SetBarSize(QSizeF(c.bar, 45));
        EXPECT_FALSE(scene.HasScrollButtons()) << c.what;
        for (int i = 0; i < titles.size(); ++i) {
            const QString shown = scene.TabShownText(i);
            EXPECT_EQ(scene.TabToolTip(i), titles[i]) << c.what;
            if (c.whole) {
                EXPECT_EQ(shown, titles[i]) << c.what;
            } else if (shown != titles[i]) {
                EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << c.what << ": " << shown.toStdString();
                EXPECT_GE(shown.size(), 8) << c.what << ": a shrunk title stays readable";
            }
            EXPECT_LE(scene.TabRect(i).right(), scene.sceneRect().right()) << c.what;
        }
        if (!c.whole) {
            EXPECT_NE(scene.TabShownText(longest), titles[longest]) << c.what;
        }
    }
}

// Fifteen pages open in the main window's bar: the tabs keep readable
// titles and scroll behind the buttons at the bar's right end, and the
// current tab is always in view.
TEST_F(TabSceneTest, TabsThatDoNotFitAtTheirReadableWidthScroll)
{
    QStringList titles{"ControlPanel"};
    for (const char* title : {"Main View", "Remote Playback", "Event Management", "Device Management",
                              "Record Schedule", "Account Management", "Log Search", "System Configuration",
                              "Alarm Event", "Heat Map", "Road Traffic", "Face Capture", "Face Picture Search",
                              "Human Body Picture Search"})
        titles << title;
    CTabScene scene(nullptr, true);
    FillTitles(scene, titles);
    scene.SetBarSize(QSizeF(1022, 45));
    ASSERT_EQ(scene.Count(), 15);

    ASSERT_TRUE(scene.HasScrollButtons());
    const QRectF left = scene.ScrollButtonRect(-1);
    const QRectF right = scene.ScrollButtonRect(1);
    EXPECT_LT(left.right(), right.left() + 1);
    EXPECT_LE(right.right(), scene.sceneRect().right());
    EXPECT_FALSE(scene.CanScroll(-1));
    EXPECT_TRUE(scene.CanScroll(1));
    for (int i = 0; i < scene.Count(); ++i) {
        const QString shown = scene.TabShownText(i);
        EXPECT_GE(scene.TabRect(i).width(), scene.ReadableTabLength(i)) << i;
        EXPECT_TRUE(shown == titles[i] || shown.size() >= 8) << i << ": " << shown.toStdString();
        EXPECT_EQ(scene.HasCloseButton(i), i > 0) << i;
    }
    EXPECT_EQ(scene.TabAt(left.center()), -1) << "the buttons lie over no tab";
    int shown = 0;
    for (int i = 0; i < scene.Count(); ++i) {
        const QRectF tab = scene.TabRect(i);
        if (scene.IsTabInView(i)) {
            ++shown;
            EXPECT_GE(tab.left(), 4) << i;
            EXPECT_LE(tab.right(), left.left()) << i << ": a tab in view shows whole";
        }
        EXPECT_EQ(scene.TabAt(tab.center()), scene.IsTabInView(i) ? i : -1) << i;
    }
    EXPECT_GE(shown, 4);
    EXPECT_LT(shown, scene.Count());

    scene.SetCurrentIndex(14);
    EXPECT_LE(scene.TabRect(14).right(), left.left()) << "the current tab is scrolled into view";
    EXPECT_EQ(scene.TabAt(scene.TabRect(14).center()), 14);
    EXPECT_TRUE(scene.CanScroll(-1));
    EXPECT_FALSE(scene.CanScroll(1));
    EXPECT_EQ(scene.TabAt(QPointF(scene.TabRect(0).center().x(), scene.TabRect(0).center().y())), -1)
        << "the first tab is out of view";

    const qreal before = scene.TabRect(0).left();
    scene.ScrollTabs(-2);
    EXPECT_GT(scene.TabRect(0).left(), before);
    scene.ScrollTabs(-100);
    EXPECT_EQ(scene.TabRect(0).left(), 4) << "back at the start, and no further";
    EXPECT_FALSE(scene.CanScroll(-1));

    scene.SetBarSize(QSizeF(4000, 45));
    EXPECT_FALSE(scene.HasScrollButtons()) << "a bar long enough needs no scrolling";
    EXPECT_TRUE(scene.ScrollButtonRect(1).isNull());
    EXPECT_EQ(scene.TabShownText(14), titles[14]);
}

TEST_F(TabSceneTest, AClosableBarGivesOrTakesAwayATabsCloseButton)
{
    Fill(m_scene, "Abc");
    m_scene.SetBarSize(QSizeF(1000, 45));
    const qreal fixedWidth = m_scene.TabRect(0).width();
    m_scene.SetTabClosable(0, true);
    m_scene.SetTabClosable(2, false);
    EXPECT_TRUE(m_scene.HasCloseButton(0)) << "a fixed tab that may be closed";
    EXPECT_FALSE(m_scene.HasCloseButton(2));
    EXPECT_TRUE(m_scene.TabRect(0).contains(m_scene.CloseButtonRect(0)));
    EXPECT_GE(m_scene.TabRect(0).width(), fixedWidth);
    m_scene.RequestCloseTab(0);
    m_scene.RequestCloseTab(2);
    EXPECT_EQ(TakeSignals(), QStringList{"close 0"});
    EXPECT_TRUE(m_scene.IsTabFixed(0)) << "it keeps its place all the same";

    CTabScene unclosable(nullptr, false);
    Fill(unclosable, "a");
    unclosable.SetTabClosable(0, true);
    EXPECT_FALSE(unclosable.HasCloseButton(0)) << "a bar without close buttons has none";
}

// The mouse on the view: what an operator does with the tabs.
class TabViewTest : public TabSceneTest
{
protected:
    void SetUp() override
    {
        TabSceneTest::SetUp();
        m_view.resize(800, 45);
        m_view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
        Fill(m_scene, "Abc");
        m_scene.SetCurrentIndex(0);
        TakeSignals();
    }

    QPoint At(const QPointF& scenePos) const { return m_view.mapFromScene(scenePos); }

    void Send(QEvent::Type type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, pos, m_view.viewport()->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(m_view.viewport(), &event);
    }

    CTabView m_view{&m_scene};
};

TEST_F(TabViewTest, ClickingSelectsATabAndItsCloseButtonAsksToCloseIt)
{
    QTest::mouseClick(m_view.viewport(), Qt::LeftButton, {}, At(m_scene.TabRect(2).center()));
    QTest::mouseClick(m_view.viewport(), Qt::LeftButton, {}, At(m_scene.TabRect(2).center()));
    QTest::mouseClick(m_view.viewport(), Qt::LeftButton, {}, At(m_scene.CloseButtonRect(1).center()));
    EXPECT_EQ(TakeSignals(), (QStringList{"current 2", "again 2", "close 1"}));
    EXPECT_EQ(m_scene.CurrentIndex(), 2) << "the close button does not select";
}

TEST_F(TabViewTest, PressingATabAndMovingAlongTheBarMovesIt)
{
    const QPoint start = At(m_scene.TabRect(1).center());
    const QPoint target = At(m_scene.TabRect(2).center());
    Send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseMove, target, Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, target, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Names(m_scene), "Acb");
    EXPECT_EQ(TakeSignals(), (QStringList{"current 1", "moved 1 2", "current 2"}));
}

TEST_F(TabViewTest, TheScrollButtonsAndTheWheelScrollAFullBar)
{
    for (int i = 0; i < 12; ++i)
        m_scene.InsertTab(m_scene.Count(), QPixmap(), QString("Picture Search %1").arg(i), QString::number(i), false);
    ASSERT_TRUE(m_scene.HasScrollButtons());
    TakeSignals();
    const qreal start = m_scene.TabRect(0).left();

    QTest::mouseClick(m_view.viewport(), Qt::LeftButton, {}, At(m_scene.ScrollButtonRect(1).center()));
    const qreal scrolled = m_scene.TabRect(0).left();
    EXPECT_LT(scrolled, start);
    QWheelEvent wheel(At(m_scene.TabRect(3).center()), m_view.viewport()->mapToGlobal(At(m_scene.TabRect(3).center())),
                      QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_view.viewport(), &wheel);
    EXPECT_EQ(m_scene.TabRect(0).left(), start) << "the wheel turned away scrolls back";
    EXPECT_TRUE(TakeSignals().isEmpty()) << "scrolling selects nothing";
}

}  // namespace tab_scene_test
