#pragma once

#include <QObject>
#include <QRect>
#include <QVector>

#include "Avlink/AvlinkRecords.h"
#include "CorvaPlayWindow/controller/RuleArea/RuleAreaRecords.h"

class CCoverAreaHandler;
class CEnterRegionHandler;
class CMotionAreaExpertHandler;
class CMotionAreaHandler;
class CTraversePlaneHandler;
class QCursor;
class QPoint;
class QPolygon;
class QWidget;

// The rule areas an event page edits over the live video of its event play
// window: the motion grid, the cover rectangle, the expert motion rectangles,
// the region polygons and the crossing lines. The page loads the stored areas
// and reads them back when it saves. The motion grid, the cover and the
// expert rectangles are edited by their handlers; polygons and lines are
// drawn, selected, moved and deleted here, in rule-space pixels, and stored
// normalised, with two handlers that keep a copy of them and answer the range
// and line tests. What to paint reaches the video through SignalDrawRegin.
// GUI thread.
class CEventAreaController : public QObject
{
    Q_OBJECT

public:
    enum EventAreaType
    {
        NoEventArea = 0,  // before a page sets a kind: the mouse is ignored
        MotionGridArea = 1,
        CoverArea = 2,
        RegionPolygonArea = 3,
        CrossingLineArea = 4,
        MotionExpertArea = 5,
    };

    enum EventMouseType
    {
        MouseReleased = 0,
        MousePressed = 1,
    };

    // Slots of polygons and lines before a page loads any.
    static constexpr int kSlotCount = 4;

    // The handlers are children of parent; the polygon and line ones go with the controller.
    explicit CEventAreaController(QWidget* parent);
    ~CEventAreaController() override;

    // The rule space (inclusive corners) and the motion grid over it; the
    // grid's cells are all cleared and the empty grid is announced.
    void SetAreaInfo(QRect rect, int rows, int columns);
    void SetEventAreaType(EventAreaType type);
    // 0 draw into the slot of the operate ID, 1 select and move, -1 nothing.
    // Leaving a polygon's drawing drops it when it has fewer than three vertices.
    void SetEventOperateType(int type);
    // The slot being drawn or selected; changing it also ends a drawing.
    void SetEventOperateID(int id);
    void SetMouseType(EventMouseType type);

    // Points in rule-space pixels; the cursor is the one the window shows after the call.
    void MouseLeftButtonPress(QPoint point, QCursor& cursor);
    void MouseMove(QPoint point, QCursor& cursor);
    void MouseLeftButtonRelease(QPoint point, QCursor& cursor);

    // Motion grid: every cell; cover area: the whole rule space or none.
    void SetWholeAreaEnable(bool enable);
    // Motion grid only: one flag per cell, row by row.
    void SetCellInfo(const QVector<bool>& cells);
    void GetCellInfo(QVector<bool>& cells);
    // Cover area only; any other kind reads the null rectangle.
    void SetCoverArea(QRect rect);
    QRect GetCoverArea();
    void DeleteCoverArea();

    // The selected, or every, polygon (region kind) or line (line kind).
    void Delete();
    void DeleteAll();
    // Region kind only: the first four records replace the stored ones, each
    // counting at most four vertices;
    // reading appends the stored ones, coordinates clamped into 0 to 1.
    void GetPolygonArea(QVector<tagCORVA_POLYGON_EX>& polygons);
    void SetPolygonArea(QVector<tagCORVA_POLYGON_EX>& polygons);
    // Line kind only, as the polygons.
    void GetPlaneArea(QVector<tagCORVA_LINE_EX>& lines);
    void SetPlaneArea(QVector<tagCORVA_LINE_EX>& lines);
    // The crossing direction of the selected line.
    void SetPlaneDirect(int direction);
    // How crossing lines are drawn: 1 "vectorMode" devices, 2 "slopeMode".
    void SetModeType(int mode);

    // Expert kind only.
    void DeleteMotionExpertArea(int index);
    void DeleteMotionExpertAll();
    // Repaints the expert rectangles.
    void ShowMotionExpertRect();
    // The motion page reads and writes the rectangles there directly.
    CMotionAreaExpertHandler* GetMotionExpertHandler() const { return m_pMotionExpertHandler; }
    // Set by every press and release on the expert motion rectangles; the
    // motion page clears it after saving.
    bool GetMotionStatus() const { return m_bMotionStatus; }
    void SetMotionStatus(bool status) { m_bMotionStatus = status; }

    // Nothing to draw: the shapes reach the video through SignalDrawRegin.
    void Draw(void*& painter);

signals:
    // The complete list of shapes to paint over the video.
    void SignalDrawRegin(const QVector<Avlink::Sharp>& vsSharp);
    // A polygon or line was selected with the mouse.
    void SignalSelectAreaID(int iID);

private:
    void PolygonPress(QPoint point);
    void PolygonMove(QPoint point);
    void PolygonRelease(QPoint point);
    void LinePress(QPoint point);
    void LineMove(QPoint point);
    void LineRelease(QPoint point);
    // A polygon left with fewer than three vertices when its drawing ends is
    // no region: the slot is cleared.
    void EndPolygonDrawing();
    QPolygon PolygonOf(int slot) const;
    tagCORVA_POINT Normalised(QPoint point) const;
    QPoint Pixels(const tagCORVA_POINT& point) const;
    bool HitsLine(QPoint point, const tagCORVA_LINE_EX& line) const;
    // The handlers' copies follow every change of the stored rules.
    void SyncPolygons();
    void SyncLines();
    QVector<Avlink::Sharp> PolygonSet(int slot, std::int32_t colour) const;
    QVector<Avlink::Sharp> LineSet(int slot, int style) const;
    void EmitPolygonSet(int slot);
    void EmitLineSet(int slot);

    bool IsStoredPolygon(int slot) const { return slot >= 0 && slot < m_vecPolygons.size(); }
    bool IsStoredLine(int slot) const { return slot >= 0 && slot < m_vecLines.size(); }

    CMotionAreaHandler* m_pMotionAreaHandler = nullptr;
    CCoverAreaHandler* m_pCoverAreaHandler = nullptr;
    CMotionAreaExpertHandler* m_pMotionExpertHandler = nullptr;
    CEnterRegionHandler* m_pEnterRegionHandler = nullptr;
    CTraversePlaneHandler* m_pTraversePlaneHandler = nullptr;
    EventAreaType m_enumAreaType = NoEventArea;
    QRect m_rcArea;
    QVector<tagCORVA_POLYGON_EX> m_vecPolygons;
    QVector<tagCORVA_LINE_EX> m_vecLines;
    int m_iOperateType = 0;
    int m_iOperateID = 0;
    EventMouseType m_enumMouseType = MouseReleased;
    bool m_bMotionStatus = false;
    int m_iDrawModeType = 2;
    bool m_bButtonHeld = false;
    tagCORVA_POINT m_ptLast;
};
