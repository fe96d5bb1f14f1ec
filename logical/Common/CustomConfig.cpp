#include "logical/Common/CustomConfig.h"

#include <initializer_list>

#include "CorvaGUIToolkit/TextConvert.h"

namespace corvane {

namespace {

void SetUnlessUnchanged(std::uint64_t value, std::initializer_list<std::uint64_t*> limits)
{
    if (value == CCustomConfig::kUnchanged)
        return;
    for (std::uint64_t* limit : limits)
        *limit = value;
}

}  // namespace

CCustomConfig::CCustomConfig() : m_strAppName(CorvaGUIToolkit::ConvertFromUnicode(GetWindowTitle())) {}

void CCustomConfig::Init(std::uint64_t groups, std::uint64_t cameras, std::uint64_t camerasPerGroup,
                         std::uint64_t streamMediaServers, std::uint64_t storageServers, std::uint64_t users,
                         const char* appName)
{
    SetUnlessUnchanged(groups, {&m_nGroups});
    SetUnlessUnchanged(cameras, {&m_nCameras, &m_nAlarmInputs, &m_nDecodeOutputs});
    SetUnlessUnchanged(camerasPerGroup, {&m_nCamerasPerGroup, &m_nAlarmInputsPerGroup, &m_nDecodeOutputsPerGroup});
    SetUnlessUnchanged(streamMediaServers, {&m_nStreamMediaServers});
    SetUnlessUnchanged(storageServers, {&m_nStorageServers});
    SetUnlessUnchanged(users, {&m_nUsers});
    if (appName && *appName)
        m_strAppName = appName;
}

}  // namespace corvane
