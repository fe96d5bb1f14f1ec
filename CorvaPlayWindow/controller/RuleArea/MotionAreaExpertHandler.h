#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QVector>

#include "Avlink/AvlinkRecords.h"

class QWidget;

// The motion areas of expert motion detection: up to 24 rectangles over the
// live video, of which at most 8 are drawn at a time. A new rectangle goes
// into the slot the motion page selected, only that one moves, and the
// current one resizes by eight small handles. The page reads and writes the
// table directly. GUI thread.
class CMotionAreaExpertHandler : public QObject
{
    Q_OBJECT

public:
    static constexpr int kAreaCount = 24;
    static constexpr int kMaxDrawnAreas = 8;

    explicit CMotionAreaExpertHandler(QWidget* parent);

    void SetAreaInfo(QRect rect);
    void SetRoiIndex(int index);
    int GetEmptyRect() const { return m_iSelected; }
    bool RectValid(int index) const;
    int GetValidRectCount() const;
    void DeleteArea(int index);
    void DeleteAll();
    // Press, move and release in rule-space pixels; DragMove at (0, 0) repaints.
    void DragBegin(QPoint point);
    void DragMove(QPoint point);
    void DragEnd(QPoint point);
    // Finds the current area's handle under the point.
    void ReadyForZoom(QPoint point);
    static void MoveRect(QRect& rect, int dx, int dy, int maxX, int maxY);
    void Draw(void*& pDC);
    int CurrentIndex() const { return m_iCurrent; }
    int HandleUnderPointer() const { return m_iHandle; }

    // The areas, null where none is; the motion page's to read and write.
    QRect m_rcAreas[kAreaCount];

signals:
    void SignalDrawRegin(QVector<Avlink::Sharp> vssharp);

private:
    QRect HandleRect(const QRect& area, int handle) const;
    void Emit();

    int m_iCurrent = -1;
    int m_iSelected = 0;
    int m_iHandleArea = -1;
    int m_iHandle = -1;
    QPoint m_ptResizeStart;
    bool m_bResizing = false;
    int m_iMoveIndex = -1;
    QPoint m_ptMoveStart;
    int m_iDrawingIndex = -1;
    bool m_bDrawing = false;
    QPoint m_ptDrawingStart;
    int m_iWidth = 352;
    int m_iHeight = 288;
};
