#pragma once

#include <QGraphicsScene>
#include <QPixmap>
#include <QSizeF>
#include <QVariant>
#include <QVector>

class QMimeData;

namespace CorvaGUIToolkit {

// The tabs of a tab bar, drawn by a CTabView. Each tab has an icon, a text
// (its tool tip by default), a data value that identifies it, a fixed flag
// and a close button: a fixed tab can neither be moved nor dragged away, and
// no other tab can be put before it; it has no close button unless its owner
// gives it one.
//
// A horizontal bar too short for its tabs shrinks them, but never below a
// width that keeps their titles readable; tabs beyond that scroll along the
// bar behind two scroll buttons at its right end (the mouse wheel scrolls
// too), and the current tab is always scrolled into view. A tab only partly
// in view is not shown.
//
// The mouse selects, closes, moves and drags tabs. A tab dragged out of the
// bar leaves it at once (SignalDragLeaveTabBar; its data stays readable
// through GetDragOutTabData until the drag ends). Dropped on another bar, it
// joins that bar (SignalTabDragAdded there); dropped anywhere else, the bar
// it came from reports SignalDragOutTabBar, so that whoever owns the tab
// gives it a new place. The mouse path runs through the public operations
// below, which callers and tests may use directly. GUI thread.
class CTabScene : public QGraphicsScene
{
    Q_OBJECT

public:
    // How wide the tabs of a horizontal bar are. In every mode a tab is at
    // least as wide as its whole text while the bar has room for it; only a
    // full bar elides texts, down to the readable width, and then scrolls.
    enum TabMode
    {
        FixedWidth = 0,  // all equally wide
        FitText = 1,     // as wide as their texts
        ShareWidth = 2,  // sharing the bar's length
    };

    enum Orientation
    {
        Horizontal = 0,
        Vertical = 1,
    };

    // The format of a dragged tab.
    static const char* const kMimeType;

    // A shrunk tab still shows about so many characters of its title.
    static constexpr int kReadableCharacters = 16;

    // closable: tabs may carry a close button, the non-fixed ones from the start.
    CTabScene(QObject* parent, bool closable);
    ~CTabScene() override;

    // Returns the index the tab got (the index is clamped into the bar; a
    // non-fixed tab goes no further forward than the fixed tabs allow).
    // Inserting never changes which tab is current.
    int InsertTab(int index, const QPixmap& icon, const QString& text, const QVariant& data, bool fixed);
    void RemoveTab(int index);

    int Count() const { return m_vecTabs.size(); }
    // -1 while the bar is empty.
    int CurrentIndex() const { return m_nCurrentIndex; }
    // Emits SignalCurrentChanged when the current tab changes; an index
    // outside the bar is ignored.
    void SetCurrentIndex(int index);

    // Invalid (or empty) for an index outside the bar.
    QVariant TabData(int index) const;
    QString TabText(int index) const;
    QPixmap TabIcon(int index) const;
    // The text as the tab shows it: whole where the tab has room for it,
    // else elided (the tool tip, the whole text by default, tells the rest).
    QString TabShownText(int index) const;
    QString TabToolTip(int index) const;
    void SetTabToolTip(int index, const QString& toolTip);
    bool IsTabFixed(int index) const;
    bool IsClosable() const { return m_bClosable; }
    // Gives a tab of a closable bar its close button or takes it away.
    void SetTabClosable(int index, bool closable);
    bool HasCloseButton(int index) const;
    // The least a tab shrinks to: its whole title, or room for the readable characters of it.
    qreal ReadableTabLength(int index) const;

    // The data of the tab being dragged out; invalid when none is.
    QVariant GetDragOutTabData() const { return m_vDragOutData; }
    // The picture that follows the cursor while a tab is dragged.
    void SetDragPixmap(const QPixmap& pixmap) { m_pixDrag = pixmap; }
    QPixmap GetDragPixmap() const { return m_pixDrag; }
    // Whether tabs may be dragged out of this bar.
    void SetTabDragEnable(bool enable) { m_bTabDragEnable = enable; }
    bool IsTabDragEnable() const { return m_bTabDragEnable; }

    void SetTabMode(int mode);
    int GetTabMode() const { return m_nTabMode; }
    void SetOrientation(int orientation);
    int GetOrientation() const { return m_nOrientation; }

    // The size of the bar the view shows.
    void SetBarSize(const QSizeF& size);
    QRectF TabRect(int index) const;
    // Null for a tab without close button.
    QRectF CloseButtonRect(int index) const;
    // -1 where there is no tab, or where a tab is scrolled out of view.
    int TabAt(const QPointF& pos) const;
    // Whether the tab shows: wholly in the bar's view, or the first there.
    bool IsTabInView(int index) const;
    // Whether the tabs scroll: they do not fit into the bar at their readable width.
    bool HasScrollButtons() const { return m_bScrolling; }
    // The left (direction < 0) or right scroll button; null while the tabs fit.
    QRectF ScrollButtonRect(int direction) const;
    // Whether there is more to see in that direction.
    bool CanScroll(int direction) const;
    // Scrolls by whole tabs, so many to the right (negative: to the left).
    void ScrollTabs(int steps);
    // Where a tab dropped at pos would go.
    int DropIndexAt(const QPointF& pos) const;

    // What the mouse does. A click on a tab selects it (on the current tab:
    // SignalTabDuplicateSelected); its close button asks to close it
    // (SignalTabAboutToClose; the owner removes the tab or not).
    void SelectTab(int index);
    void RequestCloseTab(int index);
    // False, with nothing moved, when a fixed tab would move or be passed.
    bool MoveTab(int from, int to);
    // A drag out of the bar begins: the tab leaves the bar and is handed
    // back as drag data (null, nothing done, when it may not leave).
    QMimeData* TakeTabForDrag(int index);
    // A dragged tab is dropped on this bar at index; it becomes current.
    // Returns its index, or -1 for data that is no tab.
    int DropTab(const QMimeData* mime, int index);
    // The drag that took a tab from this bar is over; not dropped on any
    // bar, SignalDragOutTabBar is emitted first.
    void FinishDrag(bool droppedOnBar);

signals:
    void SignalTabAboutToClose(int index);
    void SignalCurrentChanged(int index);
    void SignalTabDuplicateSelected(int index);
    void SignalTabMoved(int from, int to);
    void SignalTabDragAdded(int index);
    void SignalDragLeaveTabBar();
    void SignalDragOutTabBar();

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void helpEvent(QGraphicsSceneHelpEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    struct Tab
    {
        QPixmap icon;
        QString text;
        QString toolTip;
        QVariant data;
        bool fixed = false;
        bool closable = false;
        QRectF rect;
    };

    bool IsValidIndex(int index) const { return index >= 0 && index < m_vecTabs.size(); }
    // The first place a non-fixed tab may stand.
    int FirstMovableIndex() const;
    void Relayout();
    void Repaint();
    // Where the tabs of a scrolling bar show; the whole bar otherwise.
    QRectF TabArea() const;
    void LayoutRow(const QVector<qreal>& lengths);
    void EnsureTabVisible(int index);
    void PaintScrollButton(QPainter& painter, int direction) const;
    // What the tab needs to show its whole text, icon and close button.
    qreal WholeTextLength(int index) const;
    qreal LengthForText(int index, qreal textWidth) const;
    QVector<qreal> TabLengths(qreal available) const;
    QRectF TextRect(int index) const;
    // Takes the tab out; the new current index is applied, not signalled.
    Tab TakeTab(int index, bool& currentChanged);
    void PaintTab(QPainter& painter, int index) const;
    bool IsInsideBar(const QPointF& pos) const;
    void DragOut(int index);
    void ResetPress();

    const bool m_bClosable;
    QVector<Tab> m_vecTabs;
    int m_nCurrentIndex = -1;
    QVariant m_vDragOutData;
    QPixmap m_pixDrag;
    bool m_bTabDragEnable = true;
    int m_nTabMode = FixedWidth;
    int m_nOrientation = Horizontal;
    QSizeF m_sizeBar;
    bool m_bScrolling = false;
    // How far the row of tabs is scrolled to the left.
    qreal m_qScrollOffset = 0;

    // The tab the left button went down on, and whether on its close button.
    int m_nPressIndex = -1;
    bool m_bPressOnClose = false;
    QPointF m_ptPress;
    // Where a dragged tab would land, shown while it hovers over the bar.
    int m_nDropIndicator = -1;
};

}  // namespace CorvaGUIToolkit
