#pragma once

#include "CorvaGUIToolkit/BaseDialog.h"

class QLabel;
class QMovie;

namespace CorvaGUIToolkit {

// The modal wait shown while long work runs elsewhere: a loading animation
// above a short text. It ends only through OnStopChaseByAccept or
// OnImmediatelyStopChase, when the work is done: the caller must not go on
// before it ends. Work that can be called off shows the title bar
// (bShowTitle): its close button and Escape then emit SignalCancel, and the
// owner stops the work and then the wait; otherwise they do nothing.
// exec() goes through CDialogScript like every toolkit dialog (so it is
// journalled); a scripted answer only spares showing it. A dialog stopped
// before exec() returns Accepted at once without showing.
class CChaseDialog : public CBaseDialog
{
    Q_OBJECT

public:
    // animation: an animated picture (resource or file); bShowTitle shows the
    // title bar with text as title, otherwise only animation and text show.
    CChaseDialog(QWidget* parent, const QString& animation, const QString& text, bool bShowTitle);

    QString GetText() const;
    // Makes a dialog that ended ready for another wait, to come up as it did
    // the first time: not yet stopped, placed anew over its parent.
    void Rearm();
    // The animation runs while the dialog is up; false when its file is unreadable.
    bool HasAnimation() const;

public slots:
    int exec() override;
    void reject() override;
    void OnStopChaseByAccept();
    void OnImmediatelyStopChase();

signals:
    // The operator asks to call the work off; the wait goes on until stopped.
    void SignalCancel();

private:
    QLabel* m_pAnimationLabel = nullptr;
    QLabel* m_pTextLabel = nullptr;
    QMovie* m_pMovie = nullptr;
    bool m_bStopped = false;
    const bool m_bCancellable;
};

}  // namespace CorvaGUIToolkit
