#include "CorvaPlayWindow/controller/RuleArea/EventAreaController.h"

#include <QCursor>
#include <QMetaType>
#include <QPoint>
#include <QWidget>

#include <algorithm>

#include "CorvaPlayWindow/controller/RuleArea/MotionAreaHandler.h"

namespace {
namespace event_area {

// A page's vector of polygons or lines becomes the stored slots: at most the
// first four of its records.
template <class Record>
QVector<Record> FirstSlots(const QVector<Record>& records)
{
    return records.mid(0, std::min<int>(records.size(), CEventAreaController::kSlotCount));
}

void ClearVertices(tagCORVA_POLYGON_EX& polygon)
{
    polygon.pointCount = 0;
    std::fill(std::begin(polygon.points), std::end(polygon.points), tagCORVA_POINT());
}

// The line's ends are cleared; its direction stays.
void ClearEnds(tagCORVA_LINE_EX& line)
{
    line.start = tagCORVA_POINT();
    line.end = tagCORVA_POINT();
}

float ClampedToUnit(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace event_area
}  // namespace

CEventAreaController::CEventAreaController(QWidget* parent)
    : QObject(parent), m_pMotionAreaHandler(new CMotionAreaHandler(this)), m_vecPolygons(kSlotCount),
      m_vecLines(kSlotCount)
{
    qRegisterMetaType<QVector<Avlink::Sharp>>("QVector<Avlink::Sharp>");
    connect(m_pMotionAreaHandler, &CMotionAreaHandler::SignalDrawRegin, this, &CEventAreaController::SignalDrawRegin);
}

void CEventAreaController::SetAreaInfo(QRect rect, int rows, int columns)
{
    m_rcArea = rect;
    m_pMotionAreaHandler->SetGridInfo(rect, rows, columns);
}

void CEventAreaController::SetEventAreaType(EventAreaType type)
{
    m_enumAreaType = type;
}

void CEventAreaController::SetEventOperateType(int type)
{
    m_iOperateType = type;
}

void CEventAreaController::SetEventOperateID(int id)
{
    m_iOperateID = id;
}

void CEventAreaController::SetMouseType(EventMouseType type)
{
    m_enumMouseType = type;
}

void CEventAreaController::MouseLeftButtonPress(QPoint point, QCursor& cursor)
{
    if (m_enumAreaType == MotionGridArea) {
        cursor = QCursor(Qt::ArrowCursor);
        m_pMotionAreaHandler->DragBegin(point);
    } else if (m_enumAreaType == MotionExpertArea) {
        m_bMotionStatus = true;
    }
}

void CEventAreaController::MouseMove(QPoint point, QCursor& cursor)
{
    if (m_enumAreaType == MotionGridArea) {
        cursor = QCursor(Qt::ArrowCursor);
        m_pMotionAreaHandler->DragMove(point);
    }
}

void CEventAreaController::MouseLeftButtonRelease(QPoint point, QCursor& cursor)
{
    if (m_enumAreaType == MotionGridArea) {
        cursor = QCursor(Qt::ArrowCursor);
        m_pMotionAreaHandler->DragEnd(point);
    } else if (m_enumAreaType == MotionExpertArea) {
        m_bMotionStatus = true;
    }
}

void CEventAreaController::SetWholeAreaEnable(bool enable)
{
    if (m_enumAreaType == CoverArea)
        m_rcCover = enable ? m_rcArea : QRect();
    else if (m_enumAreaType == MotionGridArea)
        m_pMotionAreaHandler->SetAllCellEnable(enable);
}

void CEventAreaController::SetCellInfo(const QVector<bool>& cells)
{
    if (m_enumAreaType == MotionGridArea)
        m_pMotionAreaHandler->SetCellInfo(cells);
}

void CEventAreaController::GetCellInfo(QVector<bool>& cells)
{
    if (m_enumAreaType == MotionGridArea)
        m_pMotionAreaHandler->GetCellInfo(cells);
}

void CEventAreaController::SetCoverArea(QRect rect)
{
    if (m_enumAreaType == CoverArea)
        m_rcCover = rect;
}

QRect CEventAreaController::GetCoverArea()
{
    return m_enumAreaType == CoverArea ? m_rcCover : QRect();
}

void CEventAreaController::DeleteCoverArea()
{
    if (m_enumAreaType == CoverArea)
        m_rcCover = QRect();
}

void CEventAreaController::Delete()
{
    if (m_enumAreaType == RegionPolygonArea && IsStoredPolygon(m_iOperateID))
        event_area::ClearVertices(m_vecPolygons[m_iOperateID]);
    else if (m_enumAreaType == CrossingLineArea && IsStoredLine(m_iOperateID))
        event_area::ClearEnds(m_vecLines[m_iOperateID]);
}

void CEventAreaController::DeleteAll()
{
    if (m_enumAreaType == RegionPolygonArea)
        std::for_each(m_vecPolygons.begin(), m_vecPolygons.end(), event_area::ClearVertices);
    else if (m_enumAreaType == CrossingLineArea)
        std::for_each(m_vecLines.begin(), m_vecLines.end(), event_area::ClearEnds);
}

void CEventAreaController::GetPolygonArea(QVector<tagCORVA_POLYGON_EX>& polygons)
{
    if (m_enumAreaType != RegionPolygonArea)
        return;
    for (tagCORVA_POLYGON_EX& polygon : m_vecPolygons) {
        if (polygon.pointCount == 0) {
            event_area::ClearVertices(polygon);
        } else {
            for (tagCORVA_POINT& point : polygon.points) {
                point.x = event_area::ClampedToUnit(point.x);
                point.y = event_area::ClampedToUnit(point.y);
            }
        }
        polygons.append(polygon);
    }
}

void CEventAreaController::SetPolygonArea(QVector<tagCORVA_POLYGON_EX>& polygons)
{
    if (m_enumAreaType == RegionPolygonArea)
        m_vecPolygons = event_area::FirstSlots(polygons);
}

void CEventAreaController::GetPlaneArea(QVector<tagCORVA_LINE_EX>& lines)
{
    if (m_enumAreaType == CrossingLineArea)
        lines += m_vecLines;
}

void CEventAreaController::SetPlaneArea(QVector<tagCORVA_LINE_EX>& lines)
{
    if (m_enumAreaType == CrossingLineArea)
        m_vecLines = event_area::FirstSlots(lines);
}

void CEventAreaController::SetPlaneDirect(int direction)
{
    if (IsStoredLine(m_iOperateID))
        m_vecLines[m_iOperateID].direction = direction;
}

void CEventAreaController::SetModeType(int mode)
{
    m_iDrawModeType = mode;
}

// The expert rectangles are kept by their own handler, which the motion page
// fills directly; there are none here to delete or show.
void CEventAreaController::DeleteMotionExpertArea(int /*index*/) {}

void CEventAreaController::DeleteMotionExpertAll() {}

void CEventAreaController::ShowMotionExpertRect() {}

void CEventAreaController::Draw(void*& /*painter*/) {}
