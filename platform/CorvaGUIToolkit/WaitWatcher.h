#pragma once

#include <functional>
#include <memory>

#include <QPointer>
#include <QString>

class QWidget;

namespace CorvaGUIToolkit {

class CChaseDialog;

// Runs long work on Qt's global thread pool while the GUI thread waits in a
// modal chase dialog, so that windows still repaint. Reached through
// CUiSingleton<CWaitWatcher>; GUI thread only.
class CWaitWatcher
{
public:
    // Returns once the task has finished and the dialog (parent, animation,
    // text) has closed, however it closed. The task must not wait for the GUI
    // thread; its outcome travels by a signal of its own, which receivers on
    // the GUI thread get before the dialog closes.
    void Run(QWidget* parent, const QString& animation, const QString& text, const std::function<void()>& task);
    // The same with a cancellable dialog: its close button and Escape call
    // onCancel, which must make the task return soon; the wait goes on till then.
    void Run(QWidget* parent, const QString& animation, const QString& text, const std::function<void()>& task,
             const std::function<void()>& onCancel);

    enum class WaitEnd
    {
        Finished,
        Cancelled,
        TimedOut,
    };
    // For device work that cannot be interrupted: the dialog offers Cancel
    // and gives up after limitMs; either way the caller goes on at once and
    // the task runs to its end unobserved, so it must own (or share
    // ownership of) everything it touches. Finished: the task is done and
    // its results may be read.
    WaitEnd RunWithLimit(QWidget* parent, const QString& animation, const QString& text,
                         const std::function<void()>& task, int limitMs);

    // The same for a member function of object; its result is not used.
    template <class T, class R>
    void Run(QWidget* parent, const QString& animation, const QString& text, T* object, R (T::*method)())
    {
        Run(parent, animation, text, [object, method] { (object->*method)(); });
    }

    // Run() in a dialog made by the caller, which may show it again for the
    // next wait.
    static void RunIn(CChaseDialog& dialog, const std::function<void()>& task, const std::function<void()>& onCancel);
};

// The waits of one page, which come one after another: CWaitWatcher::Run(),
// with a dialog built at the first wait and shown again for the next ones.
// One asked with another parent, animation, text or cancellability gets a
// dialog built anew. It may go during a wait (its owner deleted from the
// wait's events): the dialog then lives on till that wait ends. GUI thread only.
class CKeptChaseWait
{
public:
    CKeptChaseWait() = default;
    ~CKeptChaseWait();
    CKeptChaseWait(const CKeptChaseWait&) = delete;
    CKeptChaseWait& operator=(const CKeptChaseWait&) = delete;

    void Run(QWidget* parent, const QString& animation, const QString& text, const std::function<void()>& task,
             const std::function<void()>& onCancel);

private:
    struct Kept
    {
        QPointer<CChaseDialog> pDialog;
        QPointer<QWidget> pParent;
        QString animation;
        bool bCancellable = false;
        bool bWaiting = false;
        bool bOrphaned = false;
    };

    CChaseDialog& Dialog(QWidget* parent, const QString& animation, const QString& text, bool cancellable);

    // Shared with a wait under way, which outlives this object.
    std::shared_ptr<Kept> m_kept = std::make_shared<Kept>();
};

}  // namespace CorvaGUIToolkit
