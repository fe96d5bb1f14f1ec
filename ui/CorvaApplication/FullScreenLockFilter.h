#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

namespace Corvane {

class CFullScreenLockWidget;

// The application-wide side of the full-screen lock bar: over a main view
// shown full screen (object name "_kelmar_MainView_Lock"), a pointer at the
// top of a screen brings the bar up there; unlocked, Escape hides it;
// locked, clicks and keys bring it up on the view's screen and go no further.
// The application watches every event of the process through it.
class CFullScreenLockFilter : public QObject
{
    Q_OBJECT

public:
    explicit CFullScreenLockFilter(CFullScreenLockWidget* bar, QObject* parent = nullptr);

    // True when the event is consumed.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Whether, while locked, the event is one this filter answers: a press,
    // release, key press or pointer move over the full-screen main view.
    bool AnswersWhileLocked(QObject* watched, const QEvent& event) const;
    // The bar across the top of the screen, 45 pixels high.
    void ShowBarOnScreen(QRect screen) const;

private:

    QPointer<CFullScreenLockWidget> m_pBar;
};

}  // namespace Corvane
