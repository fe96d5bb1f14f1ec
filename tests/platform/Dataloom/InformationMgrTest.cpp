#include "Dataloom/InformationMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <thread>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QThread>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationNotice.h"

namespace information_mgr_test {

using Dataloom::CInformationMgr;
using Dataloom::CInformationNotice;

QList<CInformationNotice*> OpenNotices()
{
    QList<CInformationNotice*> notices;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* notice = qobject_cast<CInformationNotice*>(widget);
        if (notice && notice->isVisible())
            notices.append(notice);
    }
    return notices;
}

class InformationMgrTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        m_manager.CloseAllNotices();
        m_manager.ClearEventList();
        // As every test binary starts: notices stay until they are closed.
        m_manager.SetDisplayTime(0);
        m_manager.SetFailureDisplayTime(0);
    }

    CInformationMgr m_manager;
};

TEST_F(InformationMgrTest, ANoticeShowsItsTextFramelessAtTheLowerRightAndClosesItself)
{
    m_manager.SetDisplayTime(10);

    m_manager.ShowInformationAtScreenRightBottom("Create Super Admin Failed.", nullptr, false, false, false);

    const QList<CInformationNotice*> notices = OpenNotices();
    ASSERT_EQ(notices.size(), 1);
    CInformationNotice* notice = notices[0];
    EXPECT_EQ(notice->GetText(), "Create Super Admin Failed.");
    EXPECT_EQ(notice->findChild<QLabel*>("m_pLblText")->text(), "Create Super Admin Failed.");
    EXPECT_TRUE(notice->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(notice->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(notice->property("warning").toBool());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = notice->frameGeometry();
    EXPECT_TRUE(area.contains(frame));
    EXPECT_GT(frame.left(), area.center().x());
    EXPECT_GT(frame.top(), area.center().y());
    EXPECT_TRUE(m_manager.GetEventList().isEmpty()) << "a plain notice is no event";

    EXPECT_TRUE(QTest::qWaitFor([] { return OpenNotices().isEmpty(); }, 5000));
}

// A failure notice: a title long enough to wrap, then one name per line.
TEST_F(InformationMgrTest, ANoticeIsTallEnoughForEveryWrappedLine)
{
    const QString text = QStringLiteral("Face Detection Event Configuration Save failed! Error item:\n"
                                        "Entry Barrier_Car Park Recorder\nExit Barrier_Car Park Recorder");
    m_manager.ShowInfoAtRightBottomANDAddEvent(text, nullptr);

    const QList<CInformationNotice*> notices = OpenNotices();
    ASSERT_EQ(notices.size(), 1);
    const QLabel* label = notices[0]->findChild<QLabel*>("m_pLblText");
    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "no line is cut off";
    EXPECT_GT(label->height(), 3 * label->fontMetrics().lineSpacing()) << "the title wraps and both names show";
}

// The paths of a saved picture and a finished recording: wider than the
// notice, without a blank, they wrap at their separators instead of running
// off the edge with their ends (".jpg") cut away.
TEST_F(InformationMgrTest, ALongPathWrapsInsideTheNoticeAndKeepsItsText)
{
    const QString picture = QStringLiteral("/home/operator/.local/share/Corvane/File/capture/"
                                           "Main Door_Lobby Recorder_20261229001500123.jpg");
    const QString recording = QStringLiteral("/home/operator/.local/share/Corvane/File/video/Main Door_Lobby "
                                             "Recorder_20261229001500_20261229001600_0001.mp4");
    const struct
    {
        const char* what;
        std::function<void()> show;
        QString text;
    } cases[] = {
        {"a snapshot", [&] { m_manager.ShowSnapshotAtScreenRightBottom(picture, nullptr); },
         QStringLiteral("Picture saved: ") + picture},
        {"a recording", [&] { m_manager.ShowInformationAtScreenRightBottom(recording, nullptr, true, false, false); },
         recording},
    };
    for (const auto& c : cases) {
        c.show();
        const QList<CInformationNotice*> notices = OpenNotices();
        ASSERT_EQ(notices.size(), 1) << c.what;
        const QLabel* label = notices[0]->findChild<QLabel*>("m_pLblText");
        EXPECT_EQ(notices[0]->GetText(), c.text) << c.what;
        EXPECT_EQ(label->text().remove(QChar(0x200B)), c.text) << c.what << ": nothing but places to wrap is added";
        EXPECT_LE(label->minimumSizeHint().width(), label->width()) << c.what << ": every piece fits";
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << c.what << ": no line is cut off";
        m_manager.CloseAllNotices();
    }
}

// A device may name a camera with anything; the notice shows the text, not
// markup made of it.
TEST_F(InformationMgrTest, ANameThatLooksLikeMarkupIsShownAsItStands)
{
    const QString text = QStringLiteral("<h1>Gate</h1>Failed to search data.");
    m_manager.ShowLastErrorInfo(text, "", "", nullptr);
    const QList<CInformationNotice*> notices = OpenNotices();
    ASSERT_EQ(notices.size(), 1);
    const QLabel* label = notices[0]->findChild<QLabel*>("m_pLblText");
    EXPECT_EQ(label->text().remove(QChar(0x200B)), text);
    EXPECT_LT(label->heightForWidth(label->width()), 3 * label->fontMetrics().lineSpacing())
        << "no heading is made of the name";
    m_manager.CloseAllNotices();
}

TEST_F(InformationMgrTest, NoticesStackUpwardsAndOneThatWaitsForAClickStays)
{
    m_manager.SetDisplayTime(10);
    m_manager.ShowInformationAtScreenRightBottom("first", nullptr, false, true, false);
    m_manager.ShowInformationAtScreenRightBottom("second", nullptr, true, false, false);

    QList<CInformationNotice*> notices = OpenNotices();
    ASSERT_EQ(notices.size(), 2);
    CInformationNotice* first = notices[0]->GetText() == "first" ? notices[0] : notices[1];
    CInformationNotice* second = first == notices[0] ? notices[1] : notices[0];
    EXPECT_LT(second->frameGeometry().bottom(), first->frameGeometry().top()) << "the newer one sits above";
    EXPECT_TRUE(second->property("warning").toBool());

    ASSERT_TRUE(QTest::qWaitFor([] { return OpenNotices().size() == 1; }, 5000));
    ASSERT_EQ(OpenNotices().value(0), first) << "the one that waits for a click is still there";

    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([] { return OpenNotices().isEmpty(); }, 5000));
}

// A failed search's notice is read and then goes by itself, later than a
// plain one; its text stays among the events.
TEST_F(InformationMgrTest, AFailureNoticeStaysLongerThanAPlainOneAndThenClosesItself)
{
    EXPECT_GT(CInformationMgr::kDefaultFailureDisplayTimeMs, CInformationMgr::kDefaultDisplayTimeMs);
    m_manager.SetDisplayTime(10);
    m_manager.SetFailureDisplayTime(60000);
    m_manager.ShowLastErrorInfo("The device does not support this function.", "Door", "Failed to search data.",
                                nullptr);
    m_manager.ShowInformationAtScreenRightBottom("Searching done.", nullptr, false, false, false);
    ASSERT_TRUE(QTest::qWaitFor([] { return OpenNotices().size() == 1; }, 5000));
    ASSERT_EQ(OpenNotices().value(0)->GetText(),
              "Door Failed to search data. The device does not support this function.")
        << "the plain notice went first";
    EXPECT_TRUE(OpenNotices().value(0)->property("warning").toBool());
    m_manager.CloseAllNotices();

    m_manager.SetFailureDisplayTime(10);
    m_manager.ShowLastErrorInfo("Connecting to the device failed.", "Gate", "Failed to search data.", nullptr);
    ASSERT_EQ(OpenNotices().size(), 1);
    EXPECT_TRUE(QTest::qWaitFor([] { return OpenNotices().isEmpty(); }, 5000)) << "no click is needed";
    EXPECT_EQ(m_manager.GetEventList().join(" | ").toStdString(),
              "Door Failed to search data. The device does not support this function. | "
              "Gate Failed to search data. Connecting to the device failed.");

    m_manager.SetFailureDisplayTime(0);
    m_manager.SetDisplayTime(10);
    m_manager.ShowLastErrorInfo("Connecting to the device failed.", "Dock", "", nullptr);
    m_manager.ShowInformationAtScreenRightBottom("Searching done.", nullptr, false, false, false);
    ASSERT_TRUE(QTest::qWaitFor([] { return OpenNotices().size() == 1; }, 5000));
    QTest::mouseClick(OpenNotices().value(0), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([] { return OpenNotices().isEmpty(); }, 5000)) << "none: it waits for a click";
}

// A page searching behind a modal dialog raises failures that wait for a
// click; the click lands on the text, and the notices above close the gap.
TEST_F(InformationMgrTest, AClickOnTheTextClosesANoticeBehindAModalDialogAndTheOnesAboveMoveDown)
{
    QDialog page;
    page.setWindowModality(Qt::ApplicationModal);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    const QStringList texts{"Lobby Failed to search data. Connecting to the device failed.",
                            "Gate Failed to search data. <Device> refused the search.", "Dock Failed to search data."};
    for (const QString& text : texts)
        m_manager.ShowLastErrorInfo(text, "", "", nullptr);
    QList<CInformationNotice*> notices;
    for (const QString& text : texts) {
        const QList<CInformationNotice*> open = OpenNotices();
        auto found = std::find_if(open.begin(), open.end(), [&](CInformationNotice* n) { return n->GetText() == text; });
        ASSERT_NE(found, open.end()) << qPrintable(text);
        notices.append(*found);
    }
    const QRect lowest = notices[0]->geometry();
    const QRect middle = notices[1]->geometry();
    const QPointer<CInformationNotice> clicked(notices[0]);
    QLabel* label = clicked->findChild<QLabel*>("m_pLblText");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(clicked.data()));

    // Through the notice's window, as the window system delivers a click, so
    // the modal dialog's blocking applies.
    QTest::mouseClick(clicked->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      label->mapTo(clicked.data(), label->rect().center()));

    ASSERT_TRUE(QTest::qWaitFor([&] { return clicked.isNull(); }, 5000)) << "the click closed the notice";
    EXPECT_TRUE(QTest::qWaitFor([&] { return notices[1]->geometry() == lowest; }, 5000))
        << "the one above took its place";
    EXPECT_EQ(notices[1]->geometry().top() - notices[2]->geometry().bottom(), lowest.top() - middle.bottom())
        << "and the next one followed at the same spacing";
    EXPECT_EQ(OpenNotices().size(), 2);
}

TEST_F(InformationMgrTest, EventsAreListedInOrderForEveryInstanceAlike)
{
    m_manager.ShowInfoAtRightBottomANDAddEvent("Databases restored to defaults.", nullptr);
    CInformationMgr().ShowInformationAtScreenRightBottom("not listed", nullptr, false, false, false);
    CInformationMgr().ShowInformationAtScreenRightBottom("listed too", nullptr, true, true, true);

    EXPECT_EQ(m_manager.GetEventList(), (QStringList{"Databases restored to defaults.", "listed too"}));
    EXPECT_EQ(CInformationMgr().GetEventList(), m_manager.GetEventList());
    EXPECT_EQ(OpenNotices().size(), 3);
}

TEST_F(InformationMgrTest, ANoticeFromAnotherThreadIsShownOnTheGuiThread)
{
    std::thread worker([] { CInformationMgr().ShowInfoAtRightBottomANDAddEvent("from a worker", nullptr); });
    worker.join();

    EXPECT_EQ(m_manager.GetEventList(), QStringList{"from a worker"}) << "listed at once";
    ASSERT_TRUE(QTest::qWaitFor([] { return OpenNotices().size() == 1; }, 5000));
    EXPECT_EQ(OpenNotices()[0]->GetText(), "from a worker");
    EXPECT_EQ(OpenNotices()[0]->thread(), QApplication::instance()->thread());
}

// What the singleton announced, received on the GUI thread.
class CAnnouncements : public QObject
{
public:
    CAnnouncements()
    {
        connect(CorvaGUIToolkit::CUiSingleton<CInformationMgr>::Instance(), &CInformationMgr::SignalShowEventInfo, this,
                [this](const QString& text) { texts.append(text); });
    }

    QStringList texts;
};

struct ListingCase
{
    const char* what;
    std::function<void(CInformationMgr&)> tell;
    QStringList announced;
};

TEST_F(InformationMgrTest, EveryListedTextIsAnnouncedOnceByTheSingletonWhicheverInstanceListsIt)
{
    CInformationMgr* singleton = CorvaGUIToolkit::CUiSingleton<CInformationMgr>::Instance();
    const ListingCase cases[] = {
        {"an event without notice",
         [](CInformationMgr& m) { m.ShowEventInformation("Device added."); },
         {"Device added."}},
        {"a notice also listed",
         [](CInformationMgr& m) { m.ShowInfoAtRightBottomANDAddEvent("Door opened.", nullptr); },
         {"Door opened."}},
        {"a notice asked to be listed",
         [](CInformationMgr& m) { m.ShowInformationAtScreenRightBottom("Kept.", nullptr, true, false, true); },
         {"Kept."}},
        {"a plain notice",
         [](CInformationMgr& m) { m.ShowInformationAtScreenRightBottom("Passing.", nullptr, false, false, false); },
         {}},
        {"a snapshot notice", [](CInformationMgr& m) { m.ShowSnapshotAtScreenRightBottom("/tmp/a.jpg", nullptr); }, {}},
        {"an error",
         [](CInformationMgr& m) { m.ShowLastErrorInfo("Timed out.", "Gate", "Start failed.", nullptr); },
         {"Gate Start failed. Timed out."}},
    };
    for (const ListingCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (CInformationMgr* instance : {&m_manager, singleton}) {
            CAnnouncements announcements;
            c.tell(*instance);
            QCoreApplication::processEvents();
            EXPECT_EQ(announcements.texts, c.announced);
        }
        m_manager.CloseAllNotices();
    }
}

TEST_F(InformationMgrTest, ATextListedOnAWorkerIsAnnouncedOnTheGuiThreadInOrder)
{
    CAnnouncements announcements;
    QThread* announcedOn = nullptr;
    QObject::connect(CorvaGUIToolkit::CUiSingleton<CInformationMgr>::Instance(), &CInformationMgr::SignalShowEventInfo,
                     &announcements, [&announcedOn] { announcedOn = QThread::currentThread(); });
    std::thread worker([] {
        CInformationMgr().ShowEventInformation("first");
        CInformationMgr().ShowEventInformation("second");
    });
    worker.join();

    QCoreApplication::processEvents();
    EXPECT_EQ(announcements.texts, (QStringList{"first", "second"}));
    EXPECT_EQ(announcedOn, QApplication::instance()->thread());
}

struct SnapshotCase
{
    const char* what;
    bool fromWorker;
    bool widgetGoneFirst;
};

// The page that shows its own snapshots listens for every one, whoever took it.
TEST_F(InformationMgrTest, EverySnapshotNoticeIsAnnouncedOnTheGuiThreadWithItsWidget)
{
    const SnapshotCase cases[] = {
        {"asked on the GUI thread", false, false},
        {"asked on a worker", true, false},
        {"asked on a worker, the widget closed before the GUI thread gets to it", true, true},
    };
    for (const SnapshotCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto* window = new QWidget;
        QList<QPair<QString, QWidget*>> announced;
        QThread* announcedOn = nullptr;
        QObject context;
        QObject::connect(CorvaGUIToolkit::CUiSingleton<CInformationMgr>::Instance(),
                         &CInformationMgr::SignalShowSnapshotAtScreenRightBottom, &context,
                         [&](const QString& path, QWidget* widget) {
                             announced.append({path, widget});
                             announcedOn = QThread::currentThread();
                         });
        if (c.fromWorker) {
            std::thread worker([window] { CInformationMgr().ShowSnapshotAtScreenRightBottom("/shots/b.jpg", window); });
            worker.join();
        } else {
            m_manager.ShowSnapshotAtScreenRightBottom("/shots/b.jpg", window);
        }
        if (c.widgetGoneFirst)
            delete window;
        QCoreApplication::processEvents();
        ASSERT_EQ(announced.size(), 1);
        EXPECT_EQ(announced[0].first, "/shots/b.jpg");
        EXPECT_EQ(announced[0].second, c.widgetGoneFirst ? nullptr : window);
        EXPECT_EQ(announcedOn, QApplication::instance()->thread());
        if (!c.widgetGoneFirst)
            delete window;
        m_manager.CloseAllNotices();
    }
}

}  // namespace information_mgr_test
