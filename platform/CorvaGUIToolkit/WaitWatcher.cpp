#include "CorvaGUIToolkit/WaitWatcher.h"

#include <atomic>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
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
    // The task's end is also told through an atomic of our own: the future
    // already orders it, but inside Qt, where ThreadSanitizer cannot see it.
    std::atomic<bool> taskEnded{false};
    CChaseDialog dialog(parent, animation, text, bool(onCancel));
    if (onCancel)
        QObject::connect(&dialog, &CChaseDialog::SignalCancel, &dialog, [&onCancel] { onCancel(); });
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

}  // namespace CorvaGUIToolkit
