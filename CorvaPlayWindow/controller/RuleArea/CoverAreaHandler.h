#pragma once

#include <QMap>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QVector>

#include "Avlink/AvlinkRecords.h"

class QCursor;
class QWidget;

// The one cover rectangle of a camera's video-tamper rule over the live
// video: dragged out, moved, or resized by eight handles, always inside the
// rule space, with the cursor for every position. Each change goes out as
// the rectangle to paint. GUI thread.
class CCoverAreaHandler : public QObject
{
    Q_OBJECT

public:
    // The handles: corners and edge middles clockwise from the top left.
    enum CoverCorner
    {
        NoCorner = 0,
        TopLeft = 1,
        Top = 2,
        TopRight = 3,
        Right = 4,
        BottomRight = 5,
        Bottom = 6,
        BottomLeft = 7,
        Left = 8,
    };

    explicit CCoverAreaHandler(QWidget* parent);

    void SetPlayArea(QRect rect);
    // Kept as given, not clamped.
    void SetCoverArea(QRect rect);
    QRect GetCoverArea() const { return m_rcCover; }
    void SetWholeAreaEnable(bool enable);
    void DeleteCoverArea();

    // Points in rule-space pixels; the cursor is the one to show after the call.
    void MouseLeftButtonPress(QPoint point, QCursor& cursor);
    void MouseMove(QPoint point, QCursor& cursor);
    void MouseLeftButtonRelease(QPoint point, QCursor& cursor);
    void Draw(void*& pDC);

    void GetCornerRect();
    QRect CornerRect(CoverCorner corner) const { return m_mapCorners.value(corner); }
    void AdjustRect(QRect& rect) const;
    static bool IsValidRect(QRect rect);
    void AdjustPoint(QPoint& point) const;
    static QRect CreateRectByCorner(QPoint a, QPoint b);
    static QCursor GetMouseCursorByCornerType(int corner);

signals:
    void SignalDrawRegin(QVector<Avlink::Sharp> vssharp);

private:
    CoverCorner HitCorner(QPoint point) const;
    QCursor CursorAt(QPoint point, bool grabbing) const;
    void EmitCover();

    QRect m_rcPlay;
    QRect m_rcCover;
    QMap<int, QRect> m_mapCorners;
    QPoint m_ptLast;
    bool m_bPressed = false;
    CoverCorner m_enumHit = NoCorner;
    bool m_bCreating = false;
    QPoint m_ptAnchorA;
    QPoint m_ptAnchorB;
};
