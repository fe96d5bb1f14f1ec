#include "CorvaPlayWindow/controller/LiveView/LiveManualThermometryData.h"

#include <cmath>

#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "logical/PublicInterface/ICamera.h"

namespace {

float RoundedToTenth(float value)
{
    return std::round(value * 10.0f) / 10.0f;
}

bool LogNoThermometry(const char* request, const corvane::ICamera* camera)
{
    FOUNDRY_LOG_WARN(corvane::loggers::kPlayWindow,
                     "Manual thermometry %s refused for camera %u: it measures no temperature.", request,
                     camera ? camera->GetCameraID() : 0xFFFFFFFFu);
    return false;
}

}  // namespace

CLiveManualThermometryData::CLiveManualThermometryData()
{
    qRegisterMetaType<QMap<int, CLiveManualThermometryData::LiveManualStruct>>(
        "QMap<int, CLiveManualThermometryData::LiveManualStruct>");
    qRegisterMetaType<std::vector<NVX_SDK_MANUAL_THERMOMETRY>>("vector<NVX_SDK_MANUAL_THERMOMETRY>");
}

CLiveManualThermometryData::~CLiveManualThermometryData() = default;

// The cameras of this client report no manual thermometry, so no callback
// is started and nothing arrives.
bool CLiveManualThermometryData::StartCallBack(corvane::ICamera* pCamera)
{
    FOUNDRY_LOG_DEBUG(corvane::loggers::kPlayWindow, "No manual-thermometry reports to wait for from camera %u.",
                      pCamera ? pCamera->GetCameraID() : 0xFFFFFFFFu);
    return false;
}

bool CLiveManualThermometryData::StopCallBack()
{
    if (!m_bCallBackRunning)
        return false;
    m_bCallBackRunning = false;
    return true;
}

void CLiveManualThermometryData::SetWndSize(int /*iWidth*/, int /*iHeight*/) {}

bool CLiveManualThermometryData::ManualTherData(float /*fX1*/, float /*fY1*/, float /*fX2*/, float /*fY2*/,
                                                int /*iType*/, corvane::ICamera* pCamera)
{
    return LogNoThermometry("rule", pCamera);
}

bool CLiveManualThermometryData::SetManualThermometryPoint(corvane::ICamera* pCamera,
                                                           std::vector<tagNVX_VCA_POINT> /*vecPoints*/)
{
    return LogNoThermometry("rule", pCamera);
}

bool CLiveManualThermometryData::DeleteManualTherData(corvane::ICamera* pCamera, int /*iRuleID*/)
{
    return LogNoThermometry("removal", pCamera);
}

bool CLiveManualThermometryData::DeleteAllManualTherData(corvane::ICamera* pCamera)
{
    return LogNoThermometry("removal", pCamera);
}

void CLiveManualThermometryData::DeleteAllManualTherData()
{
    m_vecRules.clear();
}

CLiveManualThermometryData::ManualTherResultStruct CLiveManualThermometryData::GetDataByRegion(
    const tagNVX_SDK_MANUALTHERM_RULE& struRule) const
{
    ManualTherResultStruct result;
    result.fMaxTemperature = RoundedToTenth(struRule.fMaxTemperature);
    result.fMinTemperature = RoundedToTenth(struRule.fMinTemperature);
    result.fAverageTemperature = RoundedToTenth(struRule.fAverageTemperature);
    result.fTemperatureDiff = RoundedToTenth(struRule.fTemperatureDiff);
    result.fPointTemperature = RoundedToTenth(struRule.fPointTemperature);
    result.iRuleType = struRule.byRuleType;
    result.bNoData = m_vecRules.empty();
    return result;
}

bool CLiveManualThermometryData::PointCompare(tagNVX_VCA_POINT a, tagNVX_VCA_POINT b)
{
    return a.fX == b.fX && a.fY == b.fY;
}

bool CLiveManualThermometryData::RegionCompare(tagNVX_VCA_POLYGON a, tagNVX_VCA_POLYGON b)
{
    if (a.dwPointNum != b.dwPointNum || a.dwPointNum > NVX_VCA_MAX_POLYGON_POINTS)
        return false;
    for (std::uint32_t i = 0; i < a.dwPointNum; ++i) {
        if (!PointCompare(a.struPos[i], b.struPos[i]))
            return false;
    }
    return true;
}

void CLiveManualThermometryData::GetDataCallBackFromSDK(void* /*pBuffer*/, unsigned long uLength)
{
    FOUNDRY_LOG_WARN(corvane::loggers::kPlayWindow,
                     "A manual-thermometry report of %lu bytes dropped: no callback runs.", uLength);
}

void RealTemperatrueCallBack(std::uint32_t /*uType*/, void* pBuffer, std::uint32_t uLength, void* pUser)
{
    if (pBuffer && pUser)
        static_cast<CLiveManualThermometryData*>(pUser)->GetDataCallBackFromSDK(pBuffer, uLength);
}
