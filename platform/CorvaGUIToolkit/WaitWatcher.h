#pragma once

#include <functional>

#include <QString>

class QWidget;

namespace CorvaGUIToolkit {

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
};

}  // namespace CorvaGUIToolkit
