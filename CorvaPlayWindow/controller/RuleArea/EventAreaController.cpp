#include "CorvaPlayWindow/controller/RuleArea/EventAreaController.h"

#include <QCursor>
#include <QMetaType>
#include <QPoint>
#include <QWidget>

#include <QPolygon>

#include <algorithm>
#include <cmath>

#include "CorvaPlayWindow/controller/RuleArea/CoverAreaHandler.h"
#include "CorvaPlayWindow/controller/RuleArea/DrawRuleByGDI.h"
#include "CorvaPlayWindow/controller/RuleArea/EnterRegionHandler.h"
#include "CorvaPlayWindow/controller/RuleArea/MotionAreaExpertHandler.h"
#include "CorvaPlayWindow/controller/RuleArea/MotionAreaHandler.h"
#include "CorvaPlayWindow/controller/RuleArea/TraversePlaneHandler.h"
#include "CorvaPlayWindow/controller/RuleArea/ShapePoint.h"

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

constexpr std::int32_t kSelectedColour = 0x00FF00;
constexpr std::int32_t kOtherColour = 0xFF0000;
// The least slope of a crossing line, in rule-space heights: the direction
// arrows of a perfectly horizontal line have no side to point to.
constexpr float kLeastSlope = 0.007f;
constexpr int kPolygonMinPoints = 3;

// Vertex counts read from a page's records index a four-vertex array.
int VertexCount(const tagCORVA_POLYGON_EX& polygon)
{
    return static_cast<int>(std::min(polygon.pointCount, tagCORVA_POLYGON_EX::kMaxPoints));
}

bool HasNoZeroCoordinate(const tagCORVA_LINE_EX& line)
{
    return line.start.x != 0 && line.start.y != 0 && line.end.x != 0 && line.end.y != 0;
}

Avlink::Sharp Marker(QPoint point)
{
    Avlink::Sharp marker;
    marker.kind = 7;
    marker.color = kSelectedColour;
    marker.points = {rule_area::ToSharpPoint(point)};
    return marker;
}

int LineKind(std::int32_t direction)
{
    switch (direction) {
        case 0:
            return 6;
        case 1:
            return 4;
        case 2:
            return 5;
        default:
            return 0;
    }
}


}  // namespace event_area
}  // namespace

tagCORVA_POINT CEventAreaController::Normalised(QPoint point) const
{
    return {static_cast<float>(point.x()) / static_cast<float>(m_rcArea.width()),
            static_cast<float>(point.y()) / static_cast<float>(m_rcArea.height())};
}

QPoint CEventAreaController::Pixels(const tagCORVA_POINT& point) const
{
    return QPoint(static_cast<int>(static_cast<float>(m_rcArea.width()) * point.x),
                  static_cast<int>(static_cast<float>(m_rcArea.height()) * point.y));
}

bool CEventAreaController::HitsLine(QPoint point, const tagCORVA_LINE_EX& line) const
{
    tagCORVA_LINE_SEGMENT segment{line.start, line.end};
    return m_pTraversePlaneHandler->CheckPointInLine(point, segment);
}

void CEventAreaController::SyncPolygons()
{
    m_pEnterRegionHandler->SetPoint(m_vecPolygons);
}

void CEventAreaController::SyncLines()
{
    m_pTraversePlaneHandler->SetPoint(m_vecLines);
}

QVector<Avlink::Sharp> CEventAreaController::PolygonSet(int slot, std::int32_t colour) const
{
    const tagCORVA_POLYGON_EX& polygon = m_vecPolygons[slot];
    const int count = event_area::VertexCount(polygon);
    QVector<Avlink::Sharp> set;
    if (count > 0)
        set.append(event_area::Marker(Pixels(polygon.points[0])));
    Avlink::Sharp shape;
    shape.kind = 2;
    shape.color = colour;
    for (int i = 0; i < count; ++i)
        shape.points.push_back(rule_area::ToSharpPoint(Pixels(polygon.points[i])));
    set.append(shape);
    return set;
}

QVector<Avlink::Sharp> CEventAreaController::LineSet(int slot, int style) const
{
    const tagCORVA_LINE_EX& line = m_vecLines[slot];
    if (!event_area::HasNoZeroCoordinate(line))
        return {};
    Avlink::Sharp shape;
    shape.kind = event_area::LineKind(line.direction);
    shape.color = event_area::kSelectedColour;
    shape.points = {rule_area::ToSharpPoint(Pixels(line.start)), rule_area::ToSharpPoint(Pixels(line.end))};
    shape.extentY = m_rcArea.height();
    shape.extentX = m_rcArea.width();
    shape.style = style;
    return {event_area::Marker(Pixels(line.start)), shape};
}

void CEventAreaController::EmitPolygonSet(int slot)
{
    emit SignalDrawRegin(IsStoredPolygon(slot) ? PolygonSet(slot, event_area::kSelectedColour)
                                               : QVector<Avlink::Sharp>());
}

void CEventAreaController::EmitLineSet(int slot)
{
    emit SignalDrawRegin(IsStoredLine(slot) ? LineSet(slot, m_iDrawModeType) : QVector<Avlink::Sharp>());
}

// Drawing places vertices on release; selecting picks the highest slot
// under the point, announcing every slot hit on the way.
void CEventAreaController::PolygonPress(QPoint point)
{
    if (!m_rcArea.contains(point))
        return;
    if (m_iOperateType == 0) {
        m_pEnterRegionHandler->SetID(m_iOperateID);
        m_pEnterRegionHandler->SetDrawAction(true);
        return;
    }
    if (m_iOperateType != 1)
        return;
    for (int slot = 0; slot < m_vecPolygons.size(); ++slot) {
        if (!PolygonOf(slot).containsPoint(point, Qt::WindingFill))
            continue;
        m_iOperateID = slot;
        m_pEnterRegionHandler->SetID(slot);
        m_ptLast = Normalised(point);
        emit SignalSelectAreaID(slot);
    }
    EmitPolygonSet(m_iOperateID);
}

void CEventAreaController::PolygonMove(QPoint point)
{
    if (!m_rcArea.contains(point) || !IsStoredPolygon(m_iOperateID))
        return;
    tagCORVA_POLYGON_EX& polygon = m_vecPolygons[m_iOperateID];
    const int count = event_area::VertexCount(polygon);
    if (m_iOperateType == 1 && m_enumMouseType == MousePressed) {
        if (!PolygonOf(m_iOperateID).containsPoint(point, Qt::WindingFill))
            return;
        const tagCORVA_POINT now = Normalised(point);
        const float dx = now.x - m_ptLast.x, dy = now.y - m_ptLast.y;
        // A move that would push any vertex out of the rule space moves nothing.
        const bool inside = std::all_of(polygon.points, polygon.points + count, [&](const tagCORVA_POINT& vertex) {
            QPoint moved = Pixels({vertex.x + dx, vertex.y + dy});
            return m_pEnterRegionHandler->CheckCurPointRange(moved);
        });
        if (inside) {
            for (int i = 0; i < count; ++i) {
                polygon.points[i].x += dx;
                polygon.points[i].y += dy;
            }
            m_pEnterRegionHandler->SetPoint(polygon);
        }
        m_ptLast = now;
        EmitPolygonSet(m_iOperateID);
    } else if (m_iOperateType == 0) {
        if (count >= static_cast<int>(tagCORVA_POLYGON_EX::kMaxPoints))
            return;
        // The next vertex follows the pointer until the release places it.
        polygon.points[count] = Normalised(point);
        m_pEnterRegionHandler->SetPoint(polygon);
        if (m_bButtonHeld)
            EmitPolygonSet(m_iOperateID);
    } else {
        EmitPolygonSet(m_iOperateID);
    }
}

void CEventAreaController::PolygonRelease(QPoint point)
{
    if (!m_rcArea.contains(point) || m_iOperateType != 0 || !IsStoredPolygon(m_iOperateID))
        return;
    tagCORVA_POLYGON_EX& polygon = m_vecPolygons[m_iOperateID];
    const int count = event_area::VertexCount(polygon);
    if (count < static_cast<int>(tagCORVA_POLYGON_EX::kMaxPoints)) {
        polygon.points[count] = Normalised(point);
        polygon.pointCount = static_cast<std::uint32_t>(count + 1);
        SyncPolygons();
        EmitPolygonSet(m_iOperateID);
    } else {
        m_iOperateType = -1;
    }
}

void CEventAreaController::EndPolygonDrawing()
{
    if (m_enumAreaType != RegionPolygonArea || m_iOperateType != 0 || !IsStoredPolygon(m_iOperateID))
        return;
    tagCORVA_POLYGON_EX& polygon = m_vecPolygons[m_iOperateID];
    const int count = event_area::VertexCount(polygon);
    if (count < event_area::kPolygonMinPoints) {
        event_area::ClearVertices(polygon);
        SyncPolygons();
        if (count > 0)
            EmitPolygonSet(m_iOperateID);
        return;
    }
    // The vertex that followed the pointer is not part of the polygon.
    std::fill(polygon.points + count, std::end(polygon.points), tagCORVA_POINT());
    SyncPolygons();
}

// The outline a press or move must fall in: always four corners in pixels,
// those not placed yet at the origin, so a triangle reaches into the corner.
QPolygon CEventAreaController::PolygonOf(int slot) const
{
    const tagCORVA_POLYGON_EX& polygon = m_vecPolygons[slot];
    const int count = event_area::VertexCount(polygon);
    QPolygon outline(static_cast<int>(tagCORVA_POLYGON_EX::kMaxPoints));
    for (int i = 0; i < count; ++i)
        outline[i] = Pixels(polygon.points[i]);
    return outline;
}

void CEventAreaController::LinePress(QPoint point)
{
    if (!m_rcArea.contains(point))
        return;
    if (m_iOperateType == 0) {
        if (!IsStoredLine(m_iOperateID))
            return;
        tagCORVA_LINE_EX& line = m_vecLines[m_iOperateID];
        line.start = line.end = Normalised(point);
        m_pTraversePlaneHandler->SetID(m_iOperateID);
        EmitLineSet(m_iOperateID);
    } else if (m_iOperateType == 1) {
        for (int slot = 0; slot < m_vecLines.size(); ++slot) {
            if (event_area::HasNoZeroCoordinate(m_vecLines[slot]) && HitsLine(point, m_vecLines[slot]))
                m_iOperateID = slot;
        }
        m_ptLast = Normalised(point);
        emit SignalSelectAreaID(m_iOperateID);
        EmitLineSet(m_iOperateID);
    }
}

void CEventAreaController::LineMove(QPoint point)
{
    if (!m_bButtonHeld || !m_rcArea.contains(point) || !IsStoredLine(m_iOperateID))
        return;
    tagCORVA_LINE_EX& line = m_vecLines[m_iOperateID];
    if (m_iOperateType == 1 && m_enumMouseType == MousePressed) {
        if (!HitsLine(point, line))
            return;
        const tagCORVA_POINT now = Normalised(point);
        const float dx = now.x - m_ptLast.x, dy = now.y - m_ptLast.y;
        const tagCORVA_POINT start{line.start.x + dx, line.start.y + dy};
        const tagCORVA_POINT end{line.end.x + dx, line.end.y + dy};
        QPoint startPixels = Pixels(start);
        QPoint endPixels = Pixels(end);
        if (m_pTraversePlaneHandler->CheckCurPointRange(startPixels) &&
            m_pTraversePlaneHandler->CheckCurPointRange(endPixels)) {
            line.start = start;
            line.end = end;
        }
        m_ptLast = now;
    } else if (m_iOperateType == 0) {
        line.end = Normalised(point);
    }
    m_pTraversePlaneHandler->SetPoint(line);
    EmitLineSet(m_iOperateID);
}

void CEventAreaController::LineRelease(QPoint point)
{
    if (!m_rcArea.contains(point) || m_iOperateType != 0 || !IsStoredLine(m_iOperateID))
        return;
    tagCORVA_LINE_EX& line = m_vecLines[m_iOperateID];
    line.end = Normalised(point);
    if (line.end.x == line.start.x && line.end.y == line.start.y) {
        event_area::ClearEnds(line);
        SyncLines();
        return;
    }
    // Tilted so the arrows have a side: upward unless the end already lies lower.
    const float rise = line.end.y - line.start.y;
    if (std::fabs(rise) < event_area::kLeastSlope)
        line.end.y = rise > 0 ? line.start.y + event_area::kLeastSlope : line.start.y - event_area::kLeastSlope;
    SyncLines();
    m_iOperateType = -1;
    EmitLineSet(m_iOperateID);
}

CEventAreaController::CEventAreaController(QWidget* parent)
    : QObject(parent), m_pMotionAreaHandler(new CMotionAreaHandler(this)),
      m_pCoverAreaHandler(new CCoverAreaHandler(parent)), m_pMotionExpertHandler(new CMotionAreaExpertHandler(parent)),
      m_pEnterRegionHandler(new CEnterRegionHandler(parent)), m_pTraversePlaneHandler(new CTraversePlaneHandler(parent)),
      m_vecPolygons(kSlotCount), m_vecLines(kSlotCount)
{
    qRegisterMetaType<QVector<Avlink::Sharp>>("QVector<Avlink::Sharp>");
    connect(m_pMotionAreaHandler, &CMotionAreaHandler::SignalDrawRegin, this, &CEventAreaController::SignalDrawRegin);
    connect(m_pMotionExpertHandler, &CMotionAreaExpertHandler::SignalDrawRegin, this,
            &CEventAreaController::SignalDrawRegin);
    connect(m_pCoverAreaHandler, &CCoverAreaHandler::SignalDrawRegin, this, &CEventAreaController::SignalDrawRegin);
}

CEventAreaController::~CEventAreaController()
{
    delete m_pEnterRegionHandler;
    delete m_pTraversePlaneHandler;
    // Without a widget nothing else would take them.
    if (!parent()) {
        delete m_pCoverAreaHandler;
        delete m_pMotionExpertHandler;
    }
}

void CEventAreaController::SetAreaInfo(QRect rect, int rows, int columns)
{
    m_rcArea = rect;
    m_pMotionAreaHandler->SetGridInfo(rect, rows, columns);
    m_pMotionExpertHandler->SetAreaInfo(rect);
    m_pCoverAreaHandler->SetPlayArea(rect);
    const int width = rect.right() - rect.left() + 1;
    const int height = rect.bottom() - rect.top() + 1;
    m_pEnterRegionHandler->RegisterDrawMethod(width, height);
    m_pTraversePlaneHandler->RegisterDrawMethod(width, height);
}

void CEventAreaController::SetEventAreaType(EventAreaType type)
{
    m_enumAreaType = type;
}

void CEventAreaController::SetEventOperateType(int type)
{
    if (type != m_iOperateType)
        EndPolygonDrawing();
    m_iOperateType = type;
}

void CEventAreaController::SetEventOperateID(int id)
{
    if (id != m_iOperateID)
        EndPolygonDrawing();
    m_iOperateID = id;
    if (m_enumAreaType == CrossingLineArea)
        m_pTraversePlaneHandler->SetID(id);
    else if (m_enumAreaType == RegionPolygonArea)
        m_pEnterRegionHandler->SetID(id);
}

void CEventAreaController::SetMouseType(EventMouseType type)
{
    m_enumMouseType = type;
}

void CEventAreaController::MouseLeftButtonPress(QPoint point, QCursor& cursor)
{
    m_bButtonHeld = true;
    if (m_enumAreaType == RegionPolygonArea) {
        PolygonPress(point);
    } else if (m_enumAreaType == CrossingLineArea) {
        LinePress(point);
    } else if (m_enumAreaType == MotionGridArea) {
        cursor = QCursor(Qt::ArrowCursor);
        m_pMotionAreaHandler->DragBegin(point);
    } else if (m_enumAreaType == CoverArea) {
        m_pCoverAreaHandler->MouseLeftButtonPress(point, cursor);
    } else if (m_enumAreaType == MotionExpertArea) {
        m_bMotionStatus = true;
        m_pMotionExpertHandler->DragBegin(point);
    }
}

void CEventAreaController::MouseMove(QPoint point, QCursor& cursor)
{
    if (m_enumAreaType == RegionPolygonArea) {
        PolygonMove(point);
    } else if (m_enumAreaType == CrossingLineArea) {
        LineMove(point);
    } else if (m_enumAreaType == MotionGridArea) {
        cursor = QCursor(Qt::ArrowCursor);
        m_pMotionAreaHandler->DragMove(point);
    } else if (m_enumAreaType == CoverArea) {
        m_pCoverAreaHandler->MouseMove(point, cursor);
    } else if (m_enumAreaType == MotionExpertArea) {
        m_pMotionExpertHandler->DragMove(point);
    }
}

void CEventAreaController::MouseLeftButtonRelease(QPoint point, QCursor& cursor)
{
    m_bButtonHeld = false;
    if (m_enumAreaType == RegionPolygonArea) {
        PolygonRelease(point);
    } else if (m_enumAreaType == CrossingLineArea) {
        LineRelease(point);
    } else if (m_enumAreaType == MotionGridArea) {
        cursor = QCursor(Qt::ArrowCursor);
        m_pMotionAreaHandler->DragEnd(point);
    } else if (m_enumAreaType == CoverArea) {
        m_pCoverAreaHandler->MouseLeftButtonRelease(point, cursor);
    } else if (m_enumAreaType == MotionExpertArea) {
        m_bMotionStatus = true;
        m_pMotionExpertHandler->DragEnd(point);
    }
}

void CEventAreaController::SetWholeAreaEnable(bool enable)
{
    if (m_enumAreaType == CoverArea)
        m_pCoverAreaHandler->SetWholeAreaEnable(enable);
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
        m_pCoverAreaHandler->SetCoverArea(rect);
}

QRect CEventAreaController::GetCoverArea()
{
    return m_enumAreaType == CoverArea ? m_pCoverAreaHandler->GetCoverArea() : QRect();
}

void CEventAreaController::DeleteCoverArea()
{
    if (m_enumAreaType == CoverArea)
        m_pCoverAreaHandler->DeleteCoverArea();
}

// The other polygons are repainted in their own colour once one is gone.
void CEventAreaController::Delete()
{
    if (m_enumAreaType == RegionPolygonArea && IsStoredPolygon(m_iOperateID)) {
        event_area::ClearVertices(m_vecPolygons[m_iOperateID]);
        SyncPolygons();
        QVector<Avlink::Sharp> shapes;
        for (int slot = 0; slot < m_vecPolygons.size(); ++slot)
            shapes += PolygonSet(slot, slot == m_iOperateID ? event_area::kSelectedColour : event_area::kOtherColour);
        emit SignalDrawRegin(shapes);
    } else if (m_enumAreaType == CrossingLineArea && IsStoredLine(m_iOperateID)) {
        event_area::ClearEnds(m_vecLines[m_iOperateID]);
        SyncLines();
        EmitLineSet(m_iOperateID);
    }
}

void CEventAreaController::DeleteAll()
{
    if (m_enumAreaType == RegionPolygonArea) {
        std::for_each(m_vecPolygons.begin(), m_vecPolygons.end(), event_area::ClearVertices);
        SyncPolygons();
    } else if (m_enumAreaType == CrossingLineArea) {
        std::for_each(m_vecLines.begin(), m_vecLines.end(), event_area::ClearEnds);
        SyncLines();
    } else {
        return;
    }
    emit SignalDrawRegin({});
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
    if (m_enumAreaType != RegionPolygonArea)
        return;
    m_vecPolygons = event_area::FirstSlots(polygons);
    for (tagCORVA_POLYGON_EX& polygon : m_vecPolygons)
        polygon.pointCount = static_cast<std::uint32_t>(event_area::VertexCount(polygon));
    SyncPolygons();
    EmitPolygonSet(m_iOperateID);
}

void CEventAreaController::GetPlaneArea(QVector<tagCORVA_LINE_EX>& lines)
{
    if (m_enumAreaType == CrossingLineArea)
        lines += m_vecLines;
}

void CEventAreaController::SetPlaneArea(QVector<tagCORVA_LINE_EX>& lines)
{
    if (m_enumAreaType != CrossingLineArea)
        return;
    m_vecLines = event_area::FirstSlots(lines);
    SyncLines();
    // Loaded lines are shown in the library's default style.
    if (IsStoredLine(m_iOperateID))
        emit SignalDrawRegin(LineSet(m_iOperateID, 2));
}

void CEventAreaController::SetPlaneDirect(int direction)
{
    if (!IsStoredLine(m_iOperateID))
        return;
    m_vecLines[m_iOperateID].direction = direction;
    SyncLines();
    EmitLineSet(m_iOperateID);
}

void CEventAreaController::SetModeType(int mode)
{
    m_pTraversePlaneHandler->SetDrawModeType(mode);
    m_iDrawModeType = mode;
}

void CEventAreaController::DeleteMotionExpertArea(int index)
{
    if (m_enumAreaType == MotionExpertArea)
        m_pMotionExpertHandler->DeleteArea(index);
}

void CEventAreaController::DeleteMotionExpertAll()
{
    if (m_enumAreaType == MotionExpertArea)
        m_pMotionExpertHandler->DeleteAll();
}

void CEventAreaController::ShowMotionExpertRect()
{
    m_pMotionExpertHandler->DragMove(QPoint(0, 0));
}

void CEventAreaController::Draw(void*& /*painter*/) {}
