#include "CorvaGUIToolkit/WindowUtil.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace CorvaGUIToolkit {

namespace {

// The screen holding the frame's centre, else the window's own, else the primary one.
const QScreen* ScreenOf(const QWidget& window)
{
    if (const QScreen* screen = QGuiApplication::screenAt(window.frameGeometry().center()))
        return screen;
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

QRect AvailableAreaOf(const QWidget& window)
{
    const QScreen* screen = ScreenOf(window);
    return screen ? screen->availableGeometry() : QRect();
}

// The window's own geometry (pos() and size()) for a frame geometry: the
// window system's frame keeps its margins.
QRect WindowGeometryFor(const QWidget& window, const QRect& frame)
{
    const QSize margins = window.frameGeometry().size() - window.size();
    return QRect(frame.topLeft(), frame.size() - margins);
}

void SetWindowGeometry(QWidget& window, const QRect& geometry)
{
    if (geometry.size() != window.size())
        window.resize(geometry.size());
    window.move(geometry.topLeft());
}

// The start of a span of that length moved no further than needed to lie on
// [low, high]; a span longer than that covers it.
int KeepSpanOn(int start, int length, int low, int high)
{
    const int lastStart = high - length + 1;
    return length <= high - low + 1 ? qBound(low, start, lastStart) : qBound(lastStart, start, low);
}

// The start of a span of that length moved as KeepSpanOn moves it when the
// span fits on [low, high]; a longer one stays where it is.
int KeepFittingSpanOn(int start, int length, int low, int high)
{
    return length <= high - low + 1 ? KeepSpanOn(start, length, low, high) : start;
}

// Gives the window the frame, fitted whole on the available area of over's screen.
void PlaceFrameOnScreenOf(QWidget& window, const QRect& frame, const QWidget& over)
{
    SetWindowGeometry(window, WindowGeometryFor(window, FitOnArea(frame, AvailableAreaOf(over))));
}

}  // namespace

QWidget* GetParentWindow(QObject* object)
{
    for (QObject* current = object; current; current = current->parent()) {
        if (current->isWidgetType())
            return static_cast<QWidget*>(current)->window();
    }
    return nullptr;
}

QWidget* GetIndependentWindow(QWidget* widget, const char* className)
{
    QWidget* root = widget ? widget->parentWidget() : nullptr;
    while (root && root->parentWidget())
        root = root->parentWidget();
    if (root && className && !root->inherits(className))
        return nullptr;
    return root;
}

bool IsAvailableDesktop()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && !screen->availableGeometry().isEmpty();
}

QRect FitOnArea(const QRect& frame, const QRect& area)
{
    if (area.isEmpty())
        return frame;
    QRect fitted(frame.topLeft(), frame.size().boundedTo(area.size()));
    fitted.moveLeft(qBound(area.left(), fitted.left(), area.right() - fitted.width() + 1));
    fitted.moveTop(qBound(area.top(), fitted.top(), area.bottom() - fitted.height() + 1));
    return fitted;
}

QRect CentreOnArea(const QSize& frameSize, const QRect& area)
{
    return FitOnArea(QRect(CentredTopLeft(area, frameSize), frameSize), area);
}

QPoint CentredTopLeft(const QRect& area, const QSize& size)
{
    return QPoint((area.left() + area.right()) / 2 - (size.width() - 1) / 2,
                  (area.top() + area.bottom()) / 2 - (size.height() - 1) / 2);
}

QRect GetOnScreenGeometry(const QWidget* window)
{
    if (!window)
        return QRect();
    return WindowGeometryFor(*window, FitOnArea(window->frameGeometry(), AvailableAreaOf(*window)));
}

void KeepOnScreen(QWidget* window)
{
    if (window && !window->isMaximized() && !window->isFullScreen())
        SetWindowGeometry(*window, GetOnScreenGeometry(window));
}

QPoint KeepTitleBarOnArea(const QPoint& wantedTopLeft, const QRect& titleBar, const QRect& area)
{
    if (area.isEmpty())
        return wantedTopLeft;
    const QRect wanted = titleBar.translated(wantedTopLeft);
    const QPoint kept(KeepSpanOn(wanted.left(), wanted.width(), area.left(), area.right()),
                      KeepSpanOn(wanted.top(), wanted.height(), area.top(), area.bottom()));
    return wantedTopLeft + kept - wanted.topLeft();
}

void DragWindowTo(QWidget* window, const QWidget& titleBar, const QPoint& topLeft, const QPoint& cursor)
{
    if (!window)
        return;
    const QScreen* screen = QGuiApplication::screenAt(cursor);
    if (!screen)
        screen = ScreenOf(*window);
    const QPoint frameMargin = window->geometry().topLeft() - window->frameGeometry().topLeft();
    const QRect titleInFrame(titleBar.mapTo(window, QPoint(0, 0)) + frameMargin, titleBar.size());
    window->move(KeepTitleBarOnArea(topLeft, titleInFrame, screen ? screen->availableGeometry() : QRect()));
}

void MoveToScreenCenter(QWidget* window)
{
    if (!window)
        return;
    const QRect area = AvailableAreaOf(*window);
    if (!area.isEmpty())
        SetWindowGeometry(*window, WindowGeometryFor(*window, CentreOnArea(window->frameGeometry().size(), area)));
}

void CentreOnWindow(QWidget* window, const QWidget* over)
{
    if (!window || !over || !over->isVisible())
        return;
    const QSize size = window->frameGeometry().size();
    PlaceFrameOnScreenOf(*window, QRect(CentredTopLeft(over->frameGeometry(), size), size), *over);
}

void KeepOverWindow(QWidget* window, const QWidget* over)
{
    if (!window || !over || !over->isVisible())
        return;
    const QRect frame = window->frameGeometry();
    const QRect area = over->frameGeometry();
    const QPoint kept(KeepFittingSpanOn(frame.left(), frame.width(), area.left(), area.right()),
                      KeepFittingSpanOn(frame.top(), frame.height(), area.top(), area.bottom()));
    PlaceFrameOnScreenOf(*window, QRect(kept, frame.size()), *over);
}

QPoint GetAvailablePoint(const QPoint& point)
{
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return point;
    const QRect area = screen->availableGeometry();
    return QPoint(qBound(area.left(), point.x(), area.right()), qBound(area.top(), point.y(), area.bottom()));
}

QRect GetAvailableGeometry(const QRect& rect, const QWidget* widget)
{
    const QScreen* screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? FitOnArea(rect, screen->availableGeometry()) : rect;
}

QStringList GetDragFiles(const QMimeData* data)
{
    QStringList files;
    if (!data)
        return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

bool DropFilesInto(QEvent* event, QComboBox* box)
{
    if (!box)
        return false;
    if (event->type() == QEvent::DragEnter) {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        if (!GetDragFiles(drag->mimeData()).isEmpty())
            drag->acceptProposedAction();
        return true;
    }
    if (event->type() != QEvent::Drop)
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    for (const QString& file : GetDragFiles(drop->mimeData())) {
        box->clear();
        box->addItem(file);
    }
    drop->acceptProposedAction();
    return true;
}

}  // namespace CorvaGUIToolkit
