#include "CorvaPlayWindow/controller/LiveView/LiveManualThermometryData.h"

#include "CorvaPlayWindow/controller/LiveView/ThreadCopies.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QString>

#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/RemoteConfig.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "logical/PublicInterface/ICamera.h"

namespace {

constexpr std::uint32_t kRecordSize = sizeof(NVX_SDK_MANUAL_THERMOMETRY);

bool NearZero(float value)
{
    return std::fabs(value) <= 1e-5f;
}

// Written with one decimal and read back, as the camera's values are shown.
float OneDecimal(float value)
{
    return QString::number(value, 'f', 1).toFloat();
}

// The camera's count is not trusted past the polygon's ten points.
std::uint32_t PointCount(const tagNVX_VCA_POLYGON& polygon)
{
    return std::min<std::uint32_t>(polygon.dwPointNum, NVX_VCA_MAX_POLYGON_POINTS);
}

// A fraction of the picture's width or height, kept in the picture.
float InPicture(float fraction)
{
    return std::isnan(fraction) ? 0.0f : std::clamp(fraction, 0.0f, 1.0f);
}

// The points an outline is made of, in the camera's fractions.
std::vector<tagNVX_VCA_POINT> OutlinePoints(const tagNVX_SDK_MANUALTHERM_RULE& rule)
{
    std::vector<tagNVX_VCA_POINT> points;
    const auto take = [&points](const tagNVX_VCA_POINT& point) {
        if (!(NearZero(point.fX) && NearZero(point.fY)))
            points.push_back(point);
    };
    if (rule.byRuleType == NVX_MANUALTHERM_REGION || rule.byRuleType == NVX_MANUALTHERM_LINE)
        std::for_each(rule.struRegion.struPos, rule.struRegion.struPos + PointCount(rule.struRegion), take);
    else if (rule.byRuleType == NVX_MANUALTHERM_POINT)
        take(rule.struPoint);
    return points;
}

bool SetStdConfig(int loginID, std::uint32_t channel, NVX_SDK_MANUAL_THERMOMETRY& record)
{
    tagNVX_STD_CONFIG config{};
    config.lpCondBuffer = &channel;
    config.dwCondSize = sizeof(channel);
    config.lpInBuffer = &record;
    config.dwInSize = kRecordSize;
    return NVX_SetSTDConfig(loginID, NVX_SET_MANUALTHERM, &config);
}

}  // namespace

CLiveManualThermometryData::CLiveManualThermometryData()
{
    qRegisterMetaType<QMap<int, CLiveManualThermometryData::LiveManualStruct>>(
        "QMap<int, CLiveManualThermometryData::LiveManualStruct>");
    qRegisterMetaType<std::vector<NVX_SDK_MANUAL_THERMOMETRY>>("vector<NVX_SDK_MANUAL_THERMOMETRY>");
}

// The stop returns only once no report runs, so none reaches a freed object.
CLiveManualThermometryData::~CLiveManualThermometryData()
{
    StopCallBack();
}

bool CLiveManualThermometryData::SdkFailed(bool keepCode)
{
    const std::uint32_t code = NVX_GetLastError();
    if (keepCode)
        m_uSDKErrorCode = code;
    Foundry::Error::SetLastError({Foundry::Error::kSourceNetSDK, std::int32_t(code)});
    return false;
}

bool CLiveManualThermometryData::StartCallBack(corvane::ICamera* pCamera)
{
    if (!pCamera)
        return false;
    StopCallBack();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_setOutsideLogged.clear();
    }
    tagNVX_REALTIME_THERMOMETRY_COND condition;
    condition.dwSize = sizeof(condition);
    condition.dwChannel = std::uint32_t(pCamera->GetChannelNo());
    m_iHandle = NVX_StartRemoteConfig(pCamera->GetUserID(), NVX_GET_MANUALTHERM_INFO, &condition, sizeof(condition),
                                      &RealTemperatrueCallBack, this);
    m_bCallBackRunning = m_iHandle >= 0;
    if (m_bCallBackRunning)
        return true;
    return SdkFailed(true);
}

bool CLiveManualThermometryData::StopCallBack()
{
    if (m_iHandle < 0)
        return false;
    NVX_StopRemoteConfig(m_iHandle);
    m_iHandle = -1;
    return true;
}

void CLiveManualThermometryData::SetWndSize(int iWidth, int iHeight)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_iWndWidth = iWidth;
    m_iWndHeight = iHeight;
}

bool CLiveManualThermometryData::ManualTherData(float fX1, float fY1, float fX2, float fY2, int iType,
                                                corvane::ICamera* pCamera)
{
    int width = 0;
    int height = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        width = m_iWndWidth;
        height = m_iWndHeight;
    }
    if (!pCamera || width == 0 || height == 0)
        return false;
    const float x1 = fX1 / width;
    const float y1 = fY1 / height;
    const float x2 = fX2 / width;
    const float y2 = fY2 / height;
    std::vector<tagNVX_VCA_POINT> points;
    if (iType == 3)
        points = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    else if (iType == 2)
        points = {{x1, y1}};
    return SetManualThermometryPoint(pCamera, points);
}

bool CLiveManualThermometryData::SetManualThermometryPoint(corvane::ICamera* pCamera,
                                                           std::vector<tagNVX_VCA_POINT> vecPoints)
{
    if (!pCamera || m_iHandle < 0)
        return false;
    NVX_SDK_MANUAL_THERMOMETRY record;
    record.dwSize = kRecordSize;
    record.dwChannel = std::uint32_t(pCamera->GetChannelNo());
    record.struRuleInfo.byEnable = 1;
    tagNVX_SDK_MANUALTHERM_RULE& rule = record.struRuleInfo;
    if (vecPoints.size() == 1) {
        rule.byRuleType = NVX_MANUALTHERM_POINT;
        rule.struPoint = vecPoints.front();
    } else if (vecPoints.size() >= 3) {
        rule.byRuleType = NVX_MANUALTHERM_REGION;
        rule.struRegion.dwPointNum = std::min<std::uint32_t>(std::uint32_t(vecPoints.size()), NVX_VCA_MAX_POLYGON_POINTS);
        std::copy_n(vecPoints.begin(), rule.struRegion.dwPointNum, rule.struRegion.struPos);
    } else {
        return false;
    }
    if (SetStdConfig(pCamera->GetUserID(), record.dwChannel, record))
        return true;
    return SdkFailed(true);
}

bool CLiveManualThermometryData::DeleteManualTherData(corvane::ICamera* pCamera, int iRuleID)
{
    if (!pCamera)
        return false;
    emit SignalManualThermometryCancelID(iRuleID);
    tagNVX_MANUALTHERM_DELETE_COND condition;
    condition.dwSize = sizeof(condition);
    condition.dwChannel = std::uint32_t(pCamera->GetChannelNo());
    condition.byRuleID = std::uint8_t(iRuleID);
    tagNVX_STD_CONTROL control;
    control.lpCondBuffer = &condition;
    control.dwCondSize = sizeof(condition);
    if (NVX_STDControl(pCamera->GetUserID(), NVX_DEL_MANUALTHERM_RULE, &control))
        return true;
    return SdkFailed(true);
}

bool CLiveManualThermometryData::DeleteAllManualTherData(corvane::ICamera* pCamera)
{
    if (!pCamera)
        return false;
    for (NVX_SDK_MANUAL_THERMOMETRY record : Rules()) {
        record.dwSize = kRecordSize;
        record.struRuleInfo.byEnable = 0;
        if (!SetStdConfig(pCamera->GetUserID(), std::uint32_t(pCamera->GetChannelNo()), record))
            return SdkFailed(false);
    }
    DeleteAllManualTherData();
    return true;
}

void CLiveManualThermometryData::DeleteAllManualTherData()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecRules.clear();
}

std::vector<NVX_SDK_MANUAL_THERMOMETRY> CLiveManualThermometryData::Rules() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vecRules;
}

bool CLiveManualThermometryData::HasNoData() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bNoData;
}

CLiveManualThermometryData::ManualTherResultStruct CLiveManualThermometryData::GetDataByRegion(
    const tagNVX_SDK_MANUALTHERM_RULE& struRule) const
{
    ManualTherResultStruct result;
    std::lock_guard<std::mutex> lock(m_mutex);
    result.bNoData = m_bNoData;
    if (m_bNoData)
        return result;
    const auto found = std::find_if(m_vecRules.cbegin(), m_vecRules.cend(), [&struRule](const auto& record) {
        const tagNVX_SDK_MANUALTHERM_RULE& rule = record.struRuleInfo;
        if (rule.byRuleType != struRule.byRuleType)
            return false;
        if (rule.byRuleType == NVX_MANUALTHERM_POINT)
            return PointCompare(rule.struPoint, struRule.struPoint);
        return rule.byRuleType == NVX_MANUALTHERM_REGION && RegionCompare(rule.struRegion, struRule.struRegion);
    });
    if (found == m_vecRules.cend())
        return result;
    const tagNVX_SDK_MANUALTHERM_RULE& rule = found->struRuleInfo;
    result.iThermometryUnit = found->byThermometryUnit;
    result.iRuleType = rule.byRuleType;
    if (rule.byRuleType == NVX_MANUALTHERM_POINT) {
        result.fPointTemperature = OneDecimal(rule.fPointTemperature);
        return result;
    }
    result.fMaxTemperature = OneDecimal(rule.fMaxTemperature);
    result.fMinTemperature = OneDecimal(rule.fMinTemperature);
    result.fAverageTemperature = OneDecimal(rule.fAverageTemperature);
    if (rule.byRuleType == NVX_MANUALTHERM_REGION)
        result.fTemperatureDiff = OneDecimal(rule.fTemperatureDiff);
    return result;
}

bool CLiveManualThermometryData::PointCompare(tagNVX_VCA_POINT a, tagNVX_VCA_POINT b)
{
    return std::fabs(a.fX - b.fX) < 1e-5f && std::fabs(a.fY - b.fY) < 1e-5f;
}

bool CLiveManualThermometryData::RegionCompare(tagNVX_VCA_POLYGON a, tagNVX_VCA_POLYGON b)
{
    if (a.dwPointNum != b.dwPointNum)
        return false;
    const std::uint32_t count = PointCount(a);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!PointCompare(a.struPos[i], b.struPos[i]))
            return false;
    }
    return true;
}

QPolygon ManualRuleOutline(const tagNVX_SDK_MANUALTHERM_RULE& rule, int width, int height)
{
    QPolygon outline;
    for (const tagNVX_VCA_POINT& point : OutlinePoints(rule))
        outline << QPoint(int(InPicture(point.fX) * width), int(InPicture(point.fY) * height));
    return outline;
}

bool ManualRuleLeavesPicture(const tagNVX_SDK_MANUALTHERM_RULE& rule)
{
    const std::vector<tagNVX_VCA_POINT> points = OutlinePoints(rule);
    return std::any_of(points.begin(), points.end(), [](const tagNVX_VCA_POINT& point) {
        return InPicture(point.fX) != point.fX || InPicture(point.fY) != point.fY;
    });
}

void CLiveManualThermometryData::NoteOutsideNTS(const tagNVX_SDK_MANUALTHERM_RULE& rule)
{
    if (ManualRuleLeavesPicture(rule) && m_setOutsideLogged.insert(rule.byRuleID).second) {
        FOUNDRY_LOG_ERROR(corvane::loggers::kPlayWindow,
                          "Manual thermometry rule %u reaches outside the picture; drawn at its edge.",
                          unsigned(rule.byRuleID));
    }
}

void CLiveManualThermometryData::GetDataCallBackFromSDK(void* pBuffer, unsigned long uLength)
{
    QMap<int, LiveManualStruct> outlines;
    std::vector<NVX_SDK_MANUAL_THERMOMETRY> rules;
    bool batchClosed = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A report of another size is no record; it is read no further.
        if (!pBuffer || uLength != kRecordSize) {
            m_bNoData = true;
            return;
        }
        m_bNoData = false;
        std::memcpy(&m_struCurrent, pBuffer, kRecordSize);
        const tagNVX_SDK_MANUALTHERM_RULE& rule = m_struCurrent.struRuleInfo;
        if (rule.byRuleID == 0) {
            m_vecRules.clear();
        } else {
            if (rule.byRuleType == NVX_MANUALTHERM_POINT && NearZero(rule.struPoint.fX) &&
                NearZero(rule.struPoint.fY)) {
                return;
            }
            NoteOutsideNTS(rule);
            const QPolygon outline = ManualRuleOutline(rule, m_iWndWidth, m_iWndHeight);
            if (!outline.isEmpty())
                m_mapBatchOutlines.insert(rule.byRuleID, LiveManualStruct{m_struCurrent, outline});
            m_vecBatch.push_back(m_struCurrent);
            if (m_struCurrent.byDataType != NVX_MANUALTHERM_BATCH_END)
                return;
            outlines.swap(m_mapBatchOutlines);
            m_vecRules.swap(m_vecBatch);
            m_vecBatch.clear();
            batchClosed = true;
        }
        rules = m_vecRules;
    }
    // Copies, sent once the lock is left.
    Publish(batchClosed, outlines, rules);
}

void CLiveManualThermometryData::Publish(bool bBatchClosed, const QMap<int, LiveManualStruct>& mapOutlines,
                                         const std::vector<NVX_SDK_MANUAL_THERMOMETRY>& vecRules)
{
    if (bBatchClosed)
        emit SignalManualThermometryRect(CorvaPlayWindow::thread_copies::Unshared(mapOutlines));
    emit SignalManualThermometryData(vecRules);
}

void RealTemperatrueCallBack(std::uint32_t /*uType*/, void* pBuffer, std::uint32_t uLength, void* pUser)
{
    if (pBuffer && pUser)
        static_cast<CLiveManualThermometryData*>(pUser)->GetDataCallBackFromSDK(pBuffer, uLength);
}
