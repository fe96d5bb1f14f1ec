// The two handlers of the rules the rule-area controller edits itself:
// crossing lines and region polygons. They keep a copy of the rules and
// answer the range and line tests through their draw method.
#include <algorithm>

#include <QPoint>
#include <QWidget>

#include "CorvaPlayWindow/controller/RuleArea/DrawRuleByGDI.h"
#include "CorvaPlayWindow/controller/RuleArea/EnterRegionHandler.h"
#include "CorvaPlayWindow/controller/RuleArea/TraversePlaneHandler.h"

namespace {

constexpr int kRuleSlots = 4;

template <class Record>
void CopyFirstSlots(QVector<Record>& into, const QVector<Record>& from)
{
    const int count = std::min({int(from.size()), int(into.size()), kRuleSlots});
    std::copy(from.begin(), from.begin() + count, into.begin());
}

bool StoredSlot(int id)
{
    return id >= 0 && id < kRuleSlots;
}

// Makes the draw method on the first call; the size is stored in any case.
bool Register(std::unique_ptr<DrawRuleByGDI>& method, int& storedWidth, int& storedHeight, int width, int height)
{
    storedWidth = width;
    storedHeight = height;
    if (!method)
        method = std::make_unique<DrawRuleByGDI>();
    return method != nullptr;
}

}  // namespace

CTraversePlaneHandler::CTraversePlaneHandler(QWidget* parent) : QObject(parent), m_vecLines(kRuleSlots) {}

CTraversePlaneHandler::~CTraversePlaneHandler() = default;

bool CTraversePlaneHandler::RegisterDrawMethod(int width, int height)
{
    return Register(m_pDrawMethod, m_iWidth, m_iHeight, width, height);
}

void CTraversePlaneHandler::SetID(int id)
{
    if (id != -1)
        m_iCurrent = id;
}

void CTraversePlaneHandler::SetPoint(QVector<tagCORVA_LINE_EX>& lines)
{
    CopyFirstSlots(m_vecLines, lines);
}

void CTraversePlaneHandler::SetPoint(tagCORVA_LINE_EX& line)
{
    if (StoredSlot(m_iCurrent))
        m_vecLines[m_iCurrent] = line;
}

bool CTraversePlaneHandler::CheckCurPointRange(QPoint& point) const
{
    return m_pDrawMethod && DrawRuleByGDI::CheckCurPointRange(point, m_iWidth, m_iHeight);
}

bool CTraversePlaneHandler::CheckPointInLine(QPoint& point, tagCORVA_LINE_SEGMENT& segment) const
{
    return m_pDrawMethod && DrawRuleByGDI::CheckPointInLine(point, segment, m_iWidth, m_iHeight);
}

void CTraversePlaneHandler::Draw(void*& /*pDC*/) {}

CEnterRegionHandler::CEnterRegionHandler(QWidget* parent) : QObject(parent), m_vecPolygons(kRuleSlots) {}

CEnterRegionHandler::~CEnterRegionHandler() = default;

bool CEnterRegionHandler::RegisterDrawMethod(int width, int height)
{
    return Register(m_pDrawMethod, m_iWidth, m_iHeight, width, height);
}

void CEnterRegionHandler::SetID(int id)
{
    if (id != -1)
        m_iCurrent = id;
}

void CEnterRegionHandler::SetPoint(QVector<tagCORVA_POLYGON_EX>& polygons)
{
    CopyFirstSlots(m_vecPolygons, polygons);
}

void CEnterRegionHandler::SetPoint(tagCORVA_POLYGON_EX& polygon)
{
    if (StoredSlot(m_iCurrent))
        m_vecPolygons[m_iCurrent] = polygon;
}

bool CEnterRegionHandler::CheckCurPointRange(QPoint& point) const
{
    return m_pDrawMethod && DrawRuleByGDI::CheckCurPointRange(point, m_iWidth, m_iHeight);
}

void CEnterRegionHandler::Draw(void*& /*pDC*/) {}
