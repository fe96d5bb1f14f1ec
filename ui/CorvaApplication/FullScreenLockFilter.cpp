#include "ui/CorvaApplication/FullScreenLockFilter.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "CorvaGUIToolkit/FullScreenWidget.h"
#include "ui/CorvaApplication/CorvaApplicationManager.h"
#include "ui/CorvaApplication/FullScreenLockWidget.h"
#include "ui/CorvaApplication/ScreenPlacement.h"

namespace Corvane {

namespace {

const QLatin1String kFullScreenLockFilterMainViewName("_kelmar_MainView_Lock");
const QLatin1String kFullScreenLockFilterLockBarName("_kelmar_FullScreenLockWidget");
const QLatin1String kFullScreenLockFilterLockWindowName("_kelmar_lockwnd");

// A pointer this close to the top of a screen calls the bar.
constexpr int kTopEdgeRows = 20;
constexpr int kBarHeight = 45;

// The nearest of watched and its Qt parents that is the main view, the bar
// or the lock window.
QObject* NearestLockObject(QObject* watched)
{
    for (QObject* object = watched; object; object = object->parent()) {
        const QString& name = object->objectName();
        if (name == kFullScreenLockFilterMainViewName || name == kFullScreenLockFilterLockBarName ||
            name == kFullScreenLockFilterLockWindowName)
            return object;
    }
    return nullptr;
}

// The main view the event is addressed to, when it is shown full screen.
CorvaGUIToolkit::CFullScreenWidget* FullScreenMainView(QObject* watched)
{
    QObject* nearest = NearestLockObject(watched);
    if (!nearest || nearest->objectName() != kFullScreenLockFilterMainViewName)
        return nullptr;
    auto* view = qobject_cast<CorvaGUIToolkit::CFullScreenWidget*>(nearest);
    return view && view->IsFullScreen() ? view : nullptr;
}

// The geometry of the screen under the pointer when the event is a move to
// the top edge of a screen; empty otherwise.
QRect TopEdgeScreen(const QEvent& event)
{
    if (event.type() != QEvent::MouseMove)
        return QRect();
    const QPoint pointer = static_cast<const QMouseEvent&>(event).screenPos().toPoint();
    return pointer.y() < kTopEdgeRows ? ScreenGeometry(ScreenNumberAt(pointer)) : QRect();
}

}  // namespace

CFullScreenLockFilter::CFullScreenLockFilter(CFullScreenLockWidget* bar, QObject* parent) : QObject(parent), m_pBar(bar)
{
}

bool CFullScreenLockFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_pBar || !HasScreens())
        return false;
    CorvaGUIToolkit::CFullScreenWidget* view = FullScreenMainView(watched);
    if (!view)
        return false;
    const QRect topEdgeScreen = TopEdgeScreen(*event);

    if (CCorvaApplicationManager::Instance()->GetLockState() == SoftWare::Unlocked) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            m_pBar->hide();
        else if (!topEdgeScreen.isEmpty())
            ShowBarOnScreen(topEdgeScreen);
        return false;
    }

    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
            ShowBarOnScreen(ScreenGeometryOf(*view));
            return true;
        default:
            break;
    }
    if (topEdgeScreen.isEmpty())
        return false;
    ShowBarOnScreen(topEdgeScreen);
    return true;
}

bool CFullScreenLockFilter::AnswersWhileLocked(QObject* watched, const QEvent& event) const
{
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::MouseMove:
            return m_pBar && HasScreens() && FullScreenMainView(watched);
        default:
            return false;
    }
}

void CFullScreenLockFilter::ShowBarOnScreen(QRect screen) const
{
    if (!m_pBar)
        return;
    screen.setHeight(kBarHeight);
    m_pBar->setGeometry(screen);
    m_pBar->show();
    m_pBar->raise();
}

}  // namespace Corvane
