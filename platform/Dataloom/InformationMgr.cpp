#include "Dataloom/InformationMgr.h"

#include "CorvaGUIToolkit/WarningDlg.h"

#include <mutex>
#include <utility>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/DataloomLog.h"
#include "Dataloom/InformationNotice.h"
#include "libFoundry/Log.h"

namespace Dataloom {

namespace {

const int kMargin = 8;
// The screen a notice was placed on (its own screen() follows its position).
const char kScreenProperty[] = "noticeScreen";

// What every instance of the manager shares.
struct Shared
{
    std::mutex mutex;
    QStringList events;
    int displayTimeMs = CInformationMgr::kDefaultDisplayTimeMs;
    int failureDisplayTimeMs = CInformationMgr::kDefaultFailureDisplayTimeMs;
    QList<QPointer<CInformationNotice>> notices;  // GUI thread only
};

Shared& State()
{
    static Shared shared;
    return shared;
}

bool OnGuiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

QScreen* ScreenOf(QWidget* parent)
{
    QScreen* screen = parent ? parent->window()->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

// Places the notices still open on the screen from its lower right corner
// upwards, oldest lowest, so a closed notice leaves no gap.
void StackNotices(QScreen* screen)
{
    QList<QPointer<CInformationNotice>>& notices = State().notices;
    notices.removeAll(nullptr);
    const QRect area = screen->availableGeometry();
    int bottom = area.bottom() - kMargin;
    for (const QPointer<CInformationNotice>& open : std::as_const(notices)) {
        if (open->property(kScreenProperty).value<QObject*>() != screen)
            continue;
        open->move(area.right() - kMargin - open->width() + 1, bottom - open->height() + 1);
        bottom -= open->height() + kMargin;
    }
}

void ShowNotice(const QString& text, QWidget* parent, bool warning, int displayTimeMs)
{
    QScreen* screen = ScreenOf(parent);
    if (!screen) {
        FOUNDRY_LOG_WARN(kDataloomLogger, "No screen to show the notice on.");
        return;
    }
    auto* notice = new CInformationNotice(text, warning);
    notice->setProperty(kScreenProperty, QVariant::fromValue<QObject*>(screen));
    State().notices.append(notice);
    StackNotices(screen);
    // The notices above a closed one move down once it is gone (the screen
    // is the context: one that went away stacks nothing). Queued, so that
    // the list's guard of the closed one reads null by then.
    QObject::connect(
        notice, &QObject::destroyed, screen, [screen] { StackNotices(screen); }, Qt::QueuedConnection);
    notice->ShowFor(displayTimeMs);
}

// The display time of the shared state that member names.
int DisplayTime(int Shared::*member)
{
    std::lock_guard<std::mutex> lock(State().mutex);
    return State().*member;
}

// Shows the notice on the GUI thread, whichever thread asks.
void PostNotice(const QString& text, QWidget* parent, bool warning, int displayTimeMs)
{
    if (OnGuiThread()) {
        ShowNotice(text, parent, warning, displayTimeMs);
        return;
    }
    if (!QCoreApplication::instance())
        return;
    // The parent may be gone by the time the GUI thread gets to the notice.
    QPointer<QWidget> guardedParent(parent);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [guardedParent, text, warning, displayTimeMs] { ShowNotice(text, guardedParent, warning, displayTimeMs); },
        Qt::QueuedConnection);
}

}  // namespace

CInformationMgr::CInformationMgr(QObject* parent) : QObject(parent) {}

void CInformationMgr::ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent, bool warning,
                                                         bool stayUntilClicked, bool addEvent)
{
    Notify(text, parent, warning, stayUntilClicked ? 0 : DisplayTime(&Shared::displayTimeMs), addEvent);
}

void CInformationMgr::Notify(const QString& text, QWidget* parent, bool warning, int displayTimeMs, bool addEvent)
{
    FOUNDRY_LOG_INFO(kDataloomLogger, "Notice: %s", qUtf8Printable(text));
    if (addEvent)
        ListEvent(text);
    PostNotice(text, parent, warning, displayTimeMs);
}

void CInformationMgr::ShowInfoAtRightBottomANDAddEvent(const QString& text, QWidget* parent)
{
    ShowInformationAtScreenRightBottom(text, parent, false, false, true);
}

int CInformationMgr::ShowMessageInfo(const QString& title, const QString& text, QWidget* parent)
{
    return CorvaGUIToolkit::CWarningDlg::ShowMessageInfo(title, text, parent);
}

void CInformationMgr::ShowEventInformation(const QString& text)
{
    FOUNDRY_LOG_INFO(kDataloomLogger, "Event: %s", qUtf8Printable(text));
    ListEvent(text);
}

void CInformationMgr::ShowSnapshotAtScreenRightBottom(const QString& picturePath, QWidget* parent)
{
    ShowInformationAtScreenRightBottom(
        QCoreApplication::translate("Dataloom::CInformationMgr", "Picture saved: %1").arg(picturePath), parent, false,
        false, false);
    auto announce = [picturePath](QWidget* widget) {
        emit CorvaGUIToolkit::CUiSingleton<CInformationMgr>::Instance()->SignalShowSnapshotAtScreenRightBottom(
            picturePath, widget);
    };
    if (OnGuiThread()) {
        announce(parent);
        return;
    }
    if (!QCoreApplication::instance())
        return;
    QPointer<QWidget> guardedParent(parent);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [announce, guardedParent] { announce(guardedParent.data()); },
        Qt::QueuedConnection);
}

void CInformationMgr::ShowLastErrorInfo(const QString& errorText, const QString& objectName, const QString& message,
                                        QWidget* parent)
{
    Notify(ErrorNotice(errorText, objectName, message), parent, true, DisplayTime(&Shared::failureDisplayTimeMs),
           true);
}

QString CInformationMgr::ErrorNotice(const QString& errorText, const QString& objectName, const QString& message)
{
    QStringList parts{objectName, message, errorText};
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

QStringList CInformationMgr::GetEventList() const
{
    std::lock_guard<std::mutex> lock(State().mutex);
    return State().events;
}

void CInformationMgr::ClearEventList()
{
    std::lock_guard<std::mutex> lock(State().mutex);
    State().events.clear();
}

void CInformationMgr::SetDisplayTime(int milliseconds)
{
    std::lock_guard<std::mutex> lock(State().mutex);
    State().displayTimeMs = milliseconds;
}

void CInformationMgr::SetFailureDisplayTime(int milliseconds)
{
    std::lock_guard<std::mutex> lock(State().mutex);
    State().failureDisplayTimeMs = milliseconds;
}

// Whichever instance lists the text, the announcement comes from the one the
// event list listens to.
void CInformationMgr::ListEvent(const QString& text)
{
    {
        std::lock_guard<std::mutex> lock(State().mutex);
        State().events.append(text);
    }
    emit CorvaGUIToolkit::CUiSingleton<CInformationMgr>::Instance()->SignalShowEventInfo(text);
}

void CInformationMgr::CloseAllNotices()
{
    QList<QPointer<CInformationNotice>> notices;
    notices.swap(State().notices);
    for (const QPointer<CInformationNotice>& notice : std::as_const(notices))
        delete notice.data();
}

}  // namespace Dataloom
