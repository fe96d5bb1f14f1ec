#pragma once

#include <QStringList>

class QObject;
class QPoint;
class QRect;
class QSize;
class QWidget;

class QComboBox;
class QEvent;
class QMimeData;

namespace CorvaGUIToolkit {

// The window to give as parent to a dialog or tool window opened on behalf of
// object: a widget's own top-level window, or that of the nearest widget among
// object's Qt parents. Null when there is none (the application object, for
// one): the new window then stands on its own.
QWidget* GetParentWindow(QObject* object);

// The window that holds widget and is not itself shown over another one: the
// root of widget's parent chain, widget itself left out. With className, that
// window only when it inherits the class. Null when there is none.
QWidget* GetIndependentWindow(QWidget* widget, const char* className = nullptr);

// Whether there is a desktop area to place windows on (at least one screen).
bool IsAvailableDesktop();

// Where a window whose frame has that geometry goes so that it lies whole on
// the area, its title bar and the buttons on it in particular: no larger than
// the area, and moved no further than needed. An empty area (no screen) leaves
// the geometry as it is.
QRect FitOnArea(const QRect& frame, const QRect& area);

// A frame of that size centred on the area, then fitted on it as above.
QRect CentreOnArea(const QSize& frameSize, const QRect& area);

// The top-left corner that centres a window of that size on the area; unlike
// CentreOnArea, the window may reach beyond the area.
QPoint CentredTopLeft(const QRect& area, const QSize& size);

// The window's geometry once kept whole on the available area of the screen
// that holds its frame's centre (the window's own screen when none does): the
// frame's top-left corner and the window's own size, as pos() and size() give
// them.
QRect GetOnScreenGeometry(const QWidget* window);

// Moves the window to GetOnScreenGeometry, shrinking it when it is larger
// than the screen's available area. The windows the client opens or restores
// go through here, so none opens with its title bar off the screen. A
// maximised or full-screen window is left to the window system.
void KeepOnScreen(QWidget* window);

// Where a window dragged by its title bar goes when the drag asks for the
// frame's top-left corner wantedTopLeft: moved no further than needed to keep
// the title bar (titleBar, in frame coordinates) whole on the area, so that
// the buttons on it stay in reach; a title bar wider than the area spans it.
// An empty area (no screen) leaves the corner as it is.
QPoint KeepTitleBarOnArea(const QPoint& wantedTopLeft, const QRect& titleBar, const QRect& area);

// A title bar's drag: moves window's frame to topLeft, kept as above on the
// available area of the screen under the cursor (the window's own when none).
void DragWindowTo(QWidget* window, const QWidget& titleBar, const QPoint& topLeft, const QPoint& cursor);

// Centres the window on the available area of the screen it stands on (the
// primary one when none), shrunk to that area when it is larger.
void MoveToScreenCenter(QWidget* window);

// Centres the window's frame on over's frame as over stands now, kept whole on
// the available area of over's screen. A hidden or missing over, which shows
// nothing to centre on, leaves the window where it is.
void CentreOnWindow(QWidget* window, const QWidget* over);

// Moves the window no further than needed to lie on over's frame as over
// stands now, along each side on which it fits there (along a side on which
// it is the larger, it stays), then keeps it whole on over's screen. A hidden
// or missing over leaves it where it is.
void KeepOverWindow(QWidget* window, const QWidget* over);

// The point kept inside the available area of the screen it lies on, or of
// the primary screen when it lies on none.
QPoint GetAvailablePoint(const QPoint& point);

// The rectangle (screen coordinates) fitted, as FitOnArea does, on the
// available area of the widget's screen; as it is when there is no screen.
QRect GetAvailableGeometry(const QRect& rect, const QWidget* widget);

// The local files a drag carries, in its order; empty for none.
QStringList GetDragFiles(const QMimeData* data);
// A viewer's drag and drop of files: a drag carrying local files is taken,
// and each dropped file in turn becomes the box's only item, which loads it.
// True when the event was one of the two. No box (a dialog's form not built
// yet, while its constructor already gets events) takes none.
bool DropFilesInto(QEvent* event, QComboBox* box);

}  // namespace CorvaGUIToolkit
