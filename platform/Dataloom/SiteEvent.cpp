#include "Dataloom/SiteEvent.h"

namespace Dataloom {

namespace {

using Report = corvane::IGroupManagerObserver;

CSiteEvent::StateType StateOf(std::int32_t kind)
{
    switch (kind) {
        case Report::kImportFinished:
        case Report::kAccountImportFinished:
            return CSiteEvent::kDeviceImported;
        case Report::kImportFailed:
        case Report::kAccountImportFailed:
            return CSiteEvent::kImportFailed;
        default:
            return CSiteEvent::kNoState;
    }
}

}  // namespace

CSiteEvent::CSiteEvent(const corvane::IGroupManagerObserver::Param& report)
    : m_eState(StateOf(report.kind)), m_report(report)
{
}

void CSiteEvent::GetErrorCode(std::int32_t& first, std::int32_t& second) const
{
    first = m_report.error.source;
    second = m_report.error.code;
}

bool CSiteEvent::HasImportedResources() const
{
    return !m_report.cameraIDs.empty() || !m_report.alarmInputIDs.empty() || !m_report.regionIDs.empty() ||
           !m_report.doorIDs.empty() || !m_report.channelControllerIDs.empty() || !m_report.alarmOutputIDs.empty();
}

}  // namespace Dataloom
