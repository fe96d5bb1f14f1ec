#pragma once

#include <QObject>
#include <QPointer>

namespace Corvane {

class CFullScreenLockFilter;

// While the client is locked, only the unlock path takes the operator's
// input: the lock dialog (object name "_kelmar_lockwnd"), the full-screen
// lock bar ("_kelmar_FullScreenLockWidget") and what they open, the unlock
// window and its messages among them. Every other window, a call or an alarm
// that came up by itself among them, still paints, plays and follows its own
// state, but its clicks, keys, wheel, shortcuts and drops go nowhere; a click
// or key meant for it brings the unlock path forward instead. The application
// hands it every event first. GUI thread.
class CLockInputFilter : public QObject
{
    Q_OBJECT

public:
    // barFilter may be null: then the full-screen main view has no bar to answer it.
    explicit CLockInputFilter(CFullScreenLockFilter* barFilter, QObject* parent = nullptr);

    // True when the event is refused; it then reaches no object.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Refuses(QObject* receiver, const QEvent& event) const;
    // Once the current event is over: the lock dialog and the unlock path's
    // dialogs are raised over what came up, the topmost of them active; with
    // none up and barWanted, the bar comes up on the screen of the lock.
    void BringUnlockPathForward(bool barWanted);
    void OnBringUnlockPathForward();

    QPointer<CFullScreenLockFilter> m_pBarFilter;
    bool m_bForwardPosted = false;
    bool m_bBarWanted = false;
};

}  // namespace Corvane
