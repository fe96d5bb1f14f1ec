#include "CorvaGUIToolkit/WaitWatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/DialogScript.h"

namespace wait_watcher_test {

using CorvaGUIToolkit::CChaseDialog;
using CorvaGUIToolkit::CDialogScript;
using CorvaGUIToolkit::CWaitWatcher;

// A task that reports from the pool thread through a signal, as the CSV
// writer does.
class CReporter : public QObject
{
    Q_OBJECT

public:
    bool Work()
    {
        m_pWorkThread = QThread::currentThread();
        emit SignalDone(7);
        return true;
    }

    std::atomic<QThread*> m_pWorkThread{nullptr};

signals:
    void SignalDone(int value);
};

class WaitWatcherTest : public ::testing::Test
{
protected:
    void SetUp() override { CDialogScript::Clear(); }
    void TearDown() override { CDialogScript::Clear(); }
};

TEST_F(WaitWatcherTest, TheDialogShowsWhileTheTaskRunsOnThePool)
{
    QWidget owner;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> taskEnded{false};
    QThread* taskThread = nullptr;

    const CChaseDialog* shown = nullptr;
    bool taskStillRunning = false;
    QString shownText;
    QWidget* shownParent = nullptr;
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<CChaseDialog*>(QApplication::activeModalWidget());
        if (shown) {
            shownText = shown->GetText();
            shownParent = shown->parentWidget();
        }
        taskStillRunning = !taskEnded;
        release.set_value();
    });

    CWaitWatcher watcher;
    watcher.Run(&owner, "missing.gif", "Processing...", [&] {
        taskThread = QThread::currentThread();
        released.wait();
        taskEnded = true;
    });

    EXPECT_TRUE(taskEnded);
    ASSERT_NE(shown, nullptr) << "the chase dialog was up while the task ran";
    EXPECT_TRUE(taskStillRunning);
    EXPECT_EQ(shownText, "Processing...");
    EXPECT_EQ(shownParent, &owner);
    EXPECT_NE(taskThread, QThread::currentThread());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog is gone";
}

// What the operator sees of a wait, taken while its task runs.
struct WaitLook
{
    // Null once the dialog is deleted: a new one may come at the same address.
    QPointer<CChaseDialog> dialog;
    QString text;
    QString title;
    bool titleBar = false;
    Qt::WindowModality modality = Qt::NonModal;
    QWidget* parent = nullptr;
    QPoint offset;  // from the parent
    QSize size;
    bool taskRunning = false;
    bool operator==(const WaitLook& other) const
    {
        return text == other.text && title == other.title && titleBar == other.titleBar &&
               modality == other.modality && parent == other.parent && offset == other.offset &&
               size == other.size && taskRunning == other.taskRunning;
    }
};

// Runs one wait through run(animation-less parent, text, task, onCancel):
// looks at the dialog while the task runs, moves it as a drag would, and
// cancels a cancellable one; the task runs until released or cancelled.
template <class RunWait>
WaitLook LookAtAWait(QWidget* parent, const QString& text, bool cancellable, int& cancels, RunWait run)
{
    WaitLook look;
    std::atomic<bool> released{false};
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CChaseDialog*>(QApplication::activeModalWidget());
        if (dialog) {
            const auto* titleBar = dialog->findChild<QWidget*>(QStringLiteral("CBaseDialogTitleBar"));
            look = {dialog,
                    dialog->GetText(),
                    dialog->GetTitle(),
                    titleBar && titleBar->isVisible(),
                    dialog->windowModality(),
                    dialog->parentWidget(),
                    parent ? dialog->pos() - parent->pos() : dialog->pos(),
                    dialog->size(),
                    !released};
            dialog->move(dialog->pos() + QPoint(40, 30));
            if (cancellable)
                dialog->reject();
        }
        released = true;
    });
    const std::function<void()> task = [&released] {
        while (!released)
            std::this_thread::yield();
    };
    run(parent, text, task, cancellable ? std::function<void()>([&cancels] { ++cancels; }) : std::function<void()>());
    return look;
}

// A kept wait shows one dialog again, wait after wait, as a dialog built for
// each wait would come up: same text, title bar, modality, parent, place and
// size, up while the task runs and gone when Run returns, a cancel reaching
// the wait it was given for only; another text, cancellability or parent
// gets a dialog of its own.
TEST_F(WaitWatcherTest, AKeptWaitShowsItsDialogAgainAsADialogBuiltForEachWait)
{
    QWidget first;
    QWidget second;
    first.setGeometry(100, 100, 600, 400);
    second.setGeometry(300, 200, 500, 300);
    first.show();
    second.show();
    const struct
    {
        QWidget* parent;
        const char* text;
        bool cancellable;
        bool sameDialog;  // as the wait before
    } waits[] = {
        {&first, "Searching...", true, false},  {&first, "Searching...", true, true},
        {&first, "Searching...", true, true},   {&first, "Searching...", false, false},
        {&first, "Loading...", false, false},   {&second, "Loading...", false, false},
        {&second, "Loading...", false, true},
    };
    CorvaGUIToolkit::CKeptChaseWait kept;
    QPointer<CChaseDialog> before;
    int journalled = 0;
    for (const auto& wait : waits) {
        SCOPED_TRACE(testing::Message() << wait.text << (wait.cancellable ? " cancellable" : "") << " on "
                                        << (wait.parent == &first ? "first" : "second"));
        int freshCancels = 0;
        const WaitLook fresh = LookAtAWait(wait.parent, QString::fromLatin1(wait.text), wait.cancellable,
                                           freshCancels, [](QWidget* p, const QString& t, auto task, auto cancel) {
                                               CWaitWatcher().Run(p, "missing.gif", t, task, cancel);
                                           });
        int keptCancels = 0;
        const WaitLook shown = LookAtAWait(wait.parent, QString::fromLatin1(wait.text), wait.cancellable,
                                           keptCancels, [&kept](QWidget* p, const QString& t, auto task, auto cancel) {
                                               kept.Run(p, "missing.gif", t, task, cancel);
                                           });
        ASSERT_FALSE(shown.dialog.isNull()) << "no dialog while the task ran";
        EXPECT_TRUE(shown == fresh) << "text " << shown.text.toStdString() << " title "
                                    << shown.title.toStdString() << " offset " << shown.offset.x() << ","
                                    << shown.offset.y() << " against " << fresh.offset.x() << "," << fresh.offset.y();
        EXPECT_TRUE(shown.taskRunning);
        EXPECT_EQ(shown.titleBar, wait.cancellable);
        EXPECT_EQ(keptCancels, wait.cancellable ? 1 : 0) << "the cancel reaches this wait once";
        EXPECT_EQ(keptCancels, freshCancels);
        EXPECT_EQ(before && shown.dialog == before, wait.sameDialog);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog is gone when Run returns";
        EXPECT_FALSE(shown.dialog->isVisible());
        EXPECT_EQ(wait.parent->findChildren<CChaseDialog*>().size(), 1) << "one dialog kept, the one before deleted";
        journalled += 2;
        EXPECT_EQ(static_cast<int>(CDialogScript::Journal().size()), journalled) << "each wait is journalled";
        before = shown.dialog;
    }
}

TEST_F(WaitWatcherTest, TheTasksSignalArrivesBeforeRunReturns)
{
    CReporter reporter;
    int received = 0;
    QThread* receivedOn = nullptr;
    QObject::connect(&reporter, &CReporter::SignalDone, &reporter, [&](int value) {
        received = value;
        receivedOn = QThread::currentThread();
    });

    CWaitWatcher().Run(nullptr, "missing.gif", "Processing...", &reporter, &CReporter::Work);

    EXPECT_EQ(received, 7);
    EXPECT_EQ(receivedOn, QThread::currentThread());
    EXPECT_NE(reporter.m_pWorkThread.load(), QThread::currentThread());
}

TEST_F(WaitWatcherTest, AScriptedAnswerSparesTheDialogButNotTheWait)
{
    CDialogScript::Push(QDialog::Accepted, "CorvaGUIToolkit::CChaseDialog");
    std::atomic<bool> taskEnded{false};
    CReporter reporter;
    int received = 0;
    QObject::connect(&reporter, &CReporter::SignalDone, &reporter, [&received](int value) { received = value; });
    CWaitWatcher().Run(nullptr, "missing.gif", "Processing...", [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        reporter.Work();
        taskEnded = true;
    });

    EXPECT_TRUE(taskEnded) << "Run returned while the task still ran";
    EXPECT_EQ(received, 7) << "the task's signal arrives before Run returns";
    ASSERT_EQ(CDialogScript::Journal().size(), 1u);
    EXPECT_TRUE(CDialogScript::Journal().front().Scripted);
    EXPECT_EQ(CDialogScript::PendingCount(), 0);
}

TEST_F(WaitWatcherTest, ACancellableWaitAsksTheTaskToStopAndCloseOnlyWhenItHas)
{
    std::atomic<bool> cancelled{false};
    int cancels = 0;
    bool stillUp = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CChaseDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->reject();  // Escape or the close button
        stillUp = dialog->isVisible();
    });

    CWaitWatcher watcher;
    watcher.Run(
        nullptr, "missing.gif", "Searching...",
        [&] {
            while (!cancelled)
                std::this_thread::yield();
        },
        [&] {
            ++cancels;
            cancelled = true;
        });

    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(stillUp) << "a cancel only asks; the end of the task closes the wait";
    const auto shown = CDialogScript::Journal();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Title, QStringLiteral("Searching...")) << "a cancellable wait shows its title bar";
}

TEST_F(WaitWatcherTest, AScriptedAnswerStillServesTheCallsTheTaskWaitsFor)
{
    CDialogScript::Push(QDialog::Accepted, "CorvaGUIToolkit::CChaseDialog");
    QObject receiver;
    std::atomic<bool> served{false};
    CWaitWatcher watcher;
    watcher.Run(nullptr, "missing.gif", "Searching...", [&] {
        QMetaObject::invokeMethod(
            &receiver, [&served] { served = true; }, Qt::QueuedConnection);
        while (!served)
            std::this_thread::yield();
    });
    EXPECT_TRUE(served) << "the GUI thread ran the task's queued call while it waited";
}

TEST_F(WaitWatcherTest, AWaitWithALimitEndsOnCancelOrLimitWhileTheTaskGoesOnByItself)
{
    using WaitEnd = CWaitWatcher::WaitEnd;
    const struct
    {
        const char* shows;
        bool held;
        bool cancel;
        int limitMs;
        WaitEnd end;
    } cases[] = {
        {"a task that ends in time", false, false, 60000, WaitEnd::Finished},
        {"Cancel while the device works", true, true, 60000, WaitEnd::Cancelled},
        {"a device that keeps the wait past the limit", true, false, 20, WaitEnd::TimedOut},
    };
    for (const auto& c : cases) {
        auto gate = std::make_shared<std::promise<void>>();
        auto done = std::make_shared<std::atomic<bool>>(false);
        std::shared_future<void> opened = gate->get_future().share();
        if (!c.held)
            gate->set_value();
        if (c.cancel)
            QTimer::singleShot(0, [] {
                if (auto* dialog = qobject_cast<CChaseDialog*>(QApplication::activeModalWidget()))
                    dialog->reject();
            });
        CWaitWatcher watcher;
        const WaitEnd end = watcher.RunWithLimit(nullptr, "missing.gif", "Processing...", [opened, done] {
            opened.wait();
            done->store(true);
        }, c.limitMs);
        EXPECT_EQ(end, c.end) << c.shows;
        EXPECT_EQ(done->load(), !c.held) << c.shows;
        if (c.held) {
            gate->set_value();
            QThreadPool::globalInstance()->waitForDone();
            EXPECT_TRUE(done->load()) << c.shows << ": the task ran to its end on its own data";
        }
    }
}

}  // namespace wait_watcher_test

#include "WaitWatcherTest.moc"
