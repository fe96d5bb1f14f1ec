// What the operator may do while the client is locked: work the unlock path,
// nothing else. Only input is refused: paints, timers, shows and hides, and
// every call's or alarm's own changes go on as when unlocked.
#include "ui/CorvaApplication/LockInputFilter.h"

#include <utility>

#include <QApplication>
#include <QWidget>

#include "ui/CorvaApplication/CorvaApplicationManager.h"
#include "ui/CorvaApplication/FullScreenLockFilter.h"
#include "ui/CorvaApplication/ScreenPlacement.h"

namespace Corvane {

namespace {

const QLatin1String kLockInputBarName("_kelmar_FullScreenLockWidget");
const QLatin1String kLockInputDialogName("_kelmar_lockwnd");

bool IsLocked()
{
    return CCorvaApplicationManager::Instance()->GetLockState() == SoftWare::Locked;
}

// The lock bar or the lock dialog, or inside one of them: the unlock window
// and the messages it opens are their children.
bool OnUnlockPath(const QObject* object)
{
    for (; object; object = object->parent()) {
        const QString& name = object->objectName();
        if (name == kLockInputBarName || name == kLockInputDialogName)
            return true;
    }
    return false;
}

bool IsOperatorInput(const QEvent& event)
{
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::Enter:
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
        case QEvent::ToolTip:
        case QEvent::WhatsThis:
        case QEvent::StatusTip:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        case QEvent::Close:
            // The window system's close; the client's own closes go on.
            return event.spontaneous();
        default:
            return false;
    }
}

// The window events reach the widgets they are meant for through the
// application too, and are decided there; a shortcut goes to its action.
bool IsDecidedFor(const QObject& receiver, const QEvent& event)
{
    return receiver.isWidgetType() || event.type() == QEvent::Shortcut;
}

// Refused even on the unlock path.
bool IsWheelOrControl(const QEvent& event)
{
    return event.type() == QEvent::Wheel || QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

// A click or key the operator meant for a window that does not take it.
bool IsAttempt(const QEvent& event)
{
    return event.type() == QEvent::MouseButtonPress || event.type() == QEvent::KeyPress;
}

// A window outside the unlock path that came up or became active: it may
// cover the lock dialog or hold the keyboard.
bool ComesOverTheLock(const QObject& receiver, const QEvent& event)
{
    if ((event.type() != QEvent::Show && event.type() != QEvent::WindowActivate) || !receiver.isWidgetType())
        return false;
    const auto& widget = static_cast<const QWidget&>(receiver);
    const Qt::WindowType type = widget.windowType();
    return widget.isWindow() && type != Qt::ToolTip && type != Qt::Popup && !OnUnlockPath(&widget);
}

QWidget* ShownLockDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == kLockInputDialogName)
            return window;
    }
    return nullptr;
}

}  // namespace

CLockInputFilter::CLockInputFilter(CFullScreenLockFilter* barFilter, QObject* parent)
    : QObject(parent), m_pBarFilter(barFilter)
{
}

bool CLockInputFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsLocked())
        return false;
    if (Refuses(watched, *event)) {
        // Taken, so that nothing passes it on; a close not taken leaves the window open.
        event->setAccepted(event->type() != QEvent::Close);
        if (IsAttempt(*event))
            BringUnlockPathForward(true);
        return true;
    }
    if (ComesOverTheLock(*watched, *event))
        BringUnlockPathForward(false);
    return false;
}

bool CLockInputFilter::Refuses(QObject* receiver, const QEvent& event) const
{
    if (!IsOperatorInput(event) || !IsDecidedFor(*receiver, event))
        return false;
    // Over the full-screen main view the bar's filter takes presses, keys and
    // moves: it brings the bar up.
    const bool mayTake =
        OnUnlockPath(receiver) || (m_pBarFilter && m_pBarFilter->AnswersWhileLocked(receiver, event));
    return !mayTake || IsWheelOrControl(event);
}

void CLockInputFilter::BringUnlockPathForward(bool barWanted)
{
    m_bBarWanted = m_bBarWanted || barWanted;
    if (std::exchange(m_bForwardPosted, true))
        return;
    // After the event: a window that is coming up is on screen only then.
    QMetaObject::invokeMethod(this, &CLockInputFilter::OnBringUnlockPathForward, Qt::QueuedConnection);
}

void CLockInputFilter::OnBringUnlockPathForward()
{
    m_bForwardPosted = false;
    const bool barWanted = std::exchange(m_bBarWanted, false);
    if (!IsLocked())
        return;
    QWidget* dialog = ShownLockDialog();
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == dialog || !OnUnlockPath(modal))
        modal = nullptr;
    if (dialog)
        dialog->raise();
    if (modal)
        modal->raise();
    if (QWidget* top = modal ? modal : dialog) {
        top->activateWindow();
        return;
    }
    if (barWanted && m_pBarFilter)
        m_pBarFilter->ShowBarOnScreen(ScreenGeometry(CCorvaApplicationManager::Instance()->GetLockScreenIndex()));
}

}  // namespace Corvane
