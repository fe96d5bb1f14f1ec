// Mode 6 of the on-screen PTZ controller: manual-thermometry rules drawn on
// the live picture, and the camera's rules shown with their temperatures.
#include <algorithm>

#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaPlayWindow/controller/LiveView/LiveManualThermometryData.h"
#include "CorvaPlayWindow/controller/LiveView/OnScreenPtzController.h"
#include "CorvaPlayWindow/controller/LiveView/ThermometryUnit.h"

namespace {

constexpr std::int32_t kRuleColor = 0xFF;
constexpr int kMinRegionSide = 10;
constexpr int kLabelWidth = 100;
constexpr int kLabelHeight = 17;
// A label goes below its rule only with this much room under it.
constexpr int kLabelRoomBelow = 50;

Avlink::Sharp RuleShape(std::int32_t kind, std::vector<Avlink::SharpPoint> points)
{
    Avlink::Sharp shape;
    shape.kind = kind;
    shape.color = kRuleColor;
    shape.points = std::move(points);
    return shape;
}

// Where a rule's label lies: right of and below its far corner where there
// is room, else left of or at its first corner, else inside the far corner.
// A point rule has both corners at the point and never takes the middle choice.
std::pair<int, int> LabelColumns(int x0, int x2, int width, bool region)
{
    if (x2 + kLabelWidth <= width)
        return {x2, x2 + kLabelWidth};
    if (region && x0 - kLabelWidth >= 0)
        return {x0 - kLabelWidth, x0};
    return {x2 - kLabelWidth, x2};
}

std::pair<int, int> LabelRows(int y0, int y2, int height, bool region)
{
    if (y2 + kLabelRoomBelow <= height)
        return {y2, y2 + kLabelHeight};
    if (region && y0 - kLabelRoomBelow >= 0)
        return {y0, y0 + kLabelHeight};
    return {y2 - kLabelHeight, y2};
}

}  // namespace

void COnScreenPtzController::SetManualThermometryType(int iType)
{
    m_iThermometryType = iType;
}

void COnScreenPtzController::SetManualThermoemtryShow(bool bShow)
{
    m_bShowThermometry = bShow;
}

void COnScreenPtzController::SetManualThermometryCallBackState(bool bRunning)
{
    m_bCallBackRunning = bRunning;
}

bool COnScreenPtzController::ThermometryPress(QPoint pos)
{
    // The window deletes the rule under a cancel click itself.
    if (m_iThermometryType == 0)
        return false;
    m_ptTrackStart = m_ptTrackEnd = pos;
    m_bDragging = true;
    ShowGestureShape(PressMarker(pos));
    return true;
}

void COnScreenPtzController::ThermometryMove(QPoint pos)
{
    m_ptTrackEnd = pos;
    if (m_iThermometryType == 1) {
        if (m_bDragging)
            m_ptTrackStart = pos;
        return;
    }
    if (m_bDragging) {
        ShowGestureShape(RuleShape(1, {{m_ptTrackStart.x(), m_ptTrackStart.y()}, {pos.x(), pos.y()}}));
    }
}

bool COnScreenPtzController::ThermometryRelease(QPoint pos)
{
    m_bDragging = false;
    if (!m_rectVideo.isValid() || m_iThermometryType == -1)
        return false;
    switch (m_iThermometryType) {
        case 2: {
            if (m_ptTrackStart == m_ptTrackEnd)
                return false;
            m_ptTrackEnd = pos;
            const QPointF start = m_ptTrackStart;
            QPointF end = pos;
            // A rule region is at least 10 x 10; a drag up or left gives that at the press.
            if (int(end.y()) - int(start.y()) + 1 < kMinRegionSide || int(end.x()) - int(start.x()) + 1 < kMinRegionSide)
                end = start + QPointF(kMinRegionSide, kMinRegionSide);
            emit SignalManualTherData(start.x(), start.y(), end.x(), end.y(), 3);
            break;
        }
        case 1:
            emit SignalManualTherData(pos.x(), pos.y(), pos.x(), pos.y(), 2);
            break;
        default:
            emit SignalManualTherData(0, 0, 0, 0, 0);
            break;
    }
    if (!m_bCallBackRunning)
        DrawManualThermalRule_RunIn64();
    return true;
}

void COnScreenPtzController::ShowGestureShape(const Avlink::Sharp& shape)
{
    QVector<Avlink::Sharp> shapes;
    if (m_bCallBackRunning) {
        QMutexLocker lock(&m_mutex);
        shapes = m_vecRuleShapes;
        shapes.append(shape);
    }
    emit SignalDrawDigitalZoom(shapes);
}

void COnScreenPtzController::GetManualThermometryData(std::vector<NVX_SDK_MANUAL_THERMOMETRY>& vecRules)
{
    QMutexLocker lock(&m_mutex);
    m_vecRules.clear();
    m_mapOutlines.clear();
    for (const NVX_SDK_MANUAL_THERMOMETRY& rule : vecRules) {
        m_vecRules.push_back(rule);
        AddOutlineNTS(rule);
    }
    if (!m_bShowThermometry || vecRules.empty())
        m_mapOutlines.clear();
}

void COnScreenPtzController::GetManualTherData(NVX_SDK_MANUAL_THERMOMETRY& struRule)
{
    QMutexLocker lock(&m_mutex);
    AddOutlineNTS(struRule);
}

void COnScreenPtzController::GetManualTherData(QMap<int, QPolygon>& mapOutlines)
{
    if (mapOutlines.isEmpty())
        return;
    QMutexLocker lock(&m_mutex);
    m_mapOutlines = mapOutlines;
}

QMap<int, QPolygon> COnScreenPtzController::ManualThermometryOutlines() const
{
    QMutexLocker lock(&m_mutex);
    return m_mapOutlines;
}

void COnScreenPtzController::AddOutlineNTS(const NVX_SDK_MANUAL_THERMOMETRY& struRule)
{
    if (struRule.dwSize == 0)
        return;
    const QPolygon outline = ManualRuleOutline(struRule.struRuleInfo, m_iWndWidth, m_iWndHeight);
    if (!outline.isEmpty())
        m_mapOutlines.insert(struRule.struRuleInfo.byRuleID, outline);
}

void COnScreenPtzController::DrawManualThermalRule_RunIn64()
{
    QVector<Avlink::Sharp> shapes;
    {
        QMutexLocker lock(&m_mutex);
        m_vecRuleShapes.clear();
        if (!m_mapOutlines.isEmpty() && m_bCallBackRunning) {
            for (auto it = m_mapOutlines.cbegin(); it != m_mapOutlines.cend(); ++it) {
                const QPolygon& outline = it.value();
                if (outline.size() != 4 && outline.size() != 1)
                    continue;
                const QPoint first = outline.at(0);
                const QPoint far = outline.size() == 4 ? outline.at(2) : first;
                const bool region = outline.size() == 4;
                const auto [x1, x2] = LabelColumns(first.x(), far.x(), m_iWndWidth, region);
                const auto [y1, y2] = LabelRows(first.y(), far.y(), m_iWndHeight, region);
                const QRect label = GetDrawStringRect(x1, y1, x2, y2);
                if (region)
                    m_vecRuleShapes.append(RuleShape(1, {{first.x(), first.y()}, {far.x(), far.y()}}));
                else
                    m_vecRuleShapes.append(RuleShape(9, {{first.x(), first.y()}}));
                Avlink::Sharp text;
                text.kind = 7;
                text.points = {{label.left(), label.top()}, {label.right(), label.bottom()}};
                text.text = CorvaGUIToolkit::ConvertFromUnicode(ShowTextNTS(it.key()));
                text.textFlag = 1;
                m_vecRuleShapes.append(text);
            }
        }
        shapes = m_vecRuleShapes;
    }
    // Sent without the lock: the receiver may ask the controller again.
    emit SignalDrawDigitalZoom(shapes);
}

QString COnScreenPtzController::ShowText(int iRuleID) const
{
    QMutexLocker lock(&m_mutex);
    return ShowTextNTS(iRuleID);
}

QString COnScreenPtzController::ShowTextNTS(int iRuleID) const
{
    const auto found = std::find_if(m_vecRules.cbegin(), m_vecRules.cend(), [iRuleID](const auto& rule) {
        return rule.struRuleInfo.byRuleID == iRuleID;
    });
    constexpr const char* kContext = "COnScreenPtzController";
    if (found == m_vecRules.cend())
        return QStringLiteral("0.0") + CorvaPlayWindow::TemperatureUnitText(0, kContext);
    // Any unit but Fahrenheit and Kelvin reads as Celsius.
    const int unitCode = found->byThermometryUnit == 1 || found->byThermometryUnit == 2 ? found->byThermometryUnit : 0;
    const QString unit = CorvaPlayWindow::TemperatureUnitText(unitCode, kContext);
    const tagNVX_SDK_MANUALTHERM_RULE& rule = found->struRuleInfo;
    if (rule.byRuleType == NVX_MANUALTHERM_POINT)
        return QString::number(rule.fPointTemperature, 'f', 1) + unit;
    if (rule.byRuleType == NVX_MANUALTHERM_REGION)
        return QString::number(rule.fMaxTemperature, 'f', 1) + unit;
    return QString();
}

QRect COnScreenPtzController::GetDrawStringRect(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
}

void COnScreenPtzController::DrawString(void* /*pDC*/, QRect /*rect*/, QString /*strText*/) {}
