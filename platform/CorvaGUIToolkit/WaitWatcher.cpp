#include "CorvaGUIToolkit/WaitWatcher.h"

#include <atomic>
#include <memory>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include "CorvaGUIToolkit/ChaseDialog.h"

namespace CorvaGUIToolkit {

void CWaitWatcher::Run(QWidget* parent, const QString& animation, const QString& text,
                       const std::function<void()>& task)
{
    Run(parent, animation, text, task, std::function<void()>());
}

void CWaitWatcher::Run(QWidget* parent, const QString& animation, const QString& text,
                       const std::function<void()>& task, const std::function<void()>& onCancel)
{
    CChaseDialog dialog(parent, animation, text, bool(onCancel));
    RunIn(dialog, task, onCancel);
}

void CWaitWatcher::RunIn(CChaseDialog& dialog, const std::function<void()>& task,
                         const std::function<void()>& onCancel)
{
    // The task's end is also told through an atomic of our own: the future
    // already orders it, but inside Qt, where ThreadSanitizer cannot see it.
    std::atomic<bool> taskEnded{false};
    dialog.Rearm();
    // The connections of this wait end with it: the dialog may serve the next.
    QObject thisWait;
    if (onCancel)
        QObject::connect(&dialog, &CChaseDialog::SignalCancel, &thisWait, [&onCancel] { onCancel(); });
    QFutureWatcher<void> watcher;
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, &dialog, &CChaseDialog::OnStopChaseByAccept);
    watcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [&task, &taskEnded] {
        task();
        taskEnded.store(true, std::memory_order_release);
    }));
    dialog.exec();
    // A scripted answer ends the dialog early: the caller still must not go
    // on while the task uses its data, and gets the task's signal before
    // going on, as after a full wait. Queued calls the task waits for still
    // run meanwhile; the operator's input does not.
    if (!watcher.isFinished()) {
        QEventLoop loop;
        QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
        if (!watcher.isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    watcher.waitForFinished();
    taskEnded.load(std::memory_order_acquire);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

CKeptChaseWait::~CKeptChaseWait()
{
    if (m_kept->bWaiting)
        m_kept->bOrphaned = true;
    else
        delete m_kept->pDialog.data();
}

void CKeptChaseWait::Run(QWidget* parent, const QString& animation, const QString& text,
                         const std::function<void()>& task, const std::function<void()>& onCancel)
{
    const std::shared_ptr<Kept> kept = m_kept;
    CChaseDialog& dialog = Dialog(parent, animation, text, bool(onCancel));
    kept->bWaiting = true;
    CWaitWatcher::RunIn(dialog, task, onCancel);
    kept->bWaiting = false;
    if (kept->bOrphaned)
        delete kept->pDialog.data();
}

CChaseDialog& CKeptChaseWait::Dialog(QWidget* parent, const QString& animation, const QString& text,
                                     bool cancellable)
{
    Kept& kept = *m_kept;
    if (kept.pDialog && kept.pParent == parent && kept.animation == animation && kept.pDialog->GetText() == text &&
        kept.bCancellable == cancellable)
        return *kept.pDialog;
    delete kept.pDialog.data();
    kept.pDialog = new CChaseDialog(parent, animation, text, cancellable);
    kept.pParent = parent;
    kept.animation = animation;
    kept.bCancellable = cancellable;
    return *kept.pDialog;
}

CWaitWatcher::WaitEnd CWaitWatcher::RunWithLimit(QWidget* parent, const QString& animation, const QString& text,
                                                 const std::function<void()>& task, int limitMs)
{
    auto ended = std::make_shared<std::atomic<bool>>(false);
    WaitEnd end = WaitEnd::Finished;
    CChaseDialog dialog(parent, animation, text, true);
    QTimer limit;
    limit.setSingleShot(true);
    auto giveUp = [&dialog, &end](WaitEnd why) {
        if (end == WaitEnd::Finished)
            end = why;
        dialog.OnImmediatelyStopChase();
    };
    QObject::connect(&dialog, &CChaseDialog::SignalCancel, &dialog, [giveUp] { giveUp(WaitEnd::Cancelled); });
    QObject::connect(&limit, &QTimer::timeout, &dialog, [giveUp] { giveUp(WaitEnd::TimedOut); });
    QFutureWatcher<void> watcher;
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, &dialog, &CChaseDialog::OnStopChaseByAccept);
    watcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [task, ended] {
        task();
        ended->store(true, std::memory_order_release);
    }));
    limit.start(limitMs);
    dialog.exec();
    // A scripted answer ends the dialog early: the task still has its time.
    if (end == WaitEnd::Finished && !watcher.isFinished()) {
        QEventLoop loop;
        QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
        QObject::connect(&limit, &QTimer::timeout, &loop, [&loop, &end] {
            end = WaitEnd::TimedOut;
            loop.quit();
        });
        if (!watcher.isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (end != WaitEnd::Finished)
        return end;
    watcher.waitForFinished();
    ended->load(std::memory_order_acquire);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return end;
}

}  // namespace CorvaGUIToolkit
