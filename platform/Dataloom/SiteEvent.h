#pragma once

// What the group manager reported of one device import, as the logic models
// publish it to the pages (CLogicModel::SignalSiteEvent). A copy of the
// report: it stays valid whatever happens to the groups afterwards.

#include <cstdint>
#include <string>
#include <vector>

#include <QMetaType>

#include "logical/PublicInterface/IGroupManagerObserver.h"

namespace Dataloom {

class CSiteEvent
{
public:
    enum StateType : std::int32_t
    {
        kNoState = 0,
        // The import ran to its end; some elements may still have failed.
        kDeviceImported = 7,
        kImportFailed = 8,
    };

    CSiteEvent() = default;
    // kDeviceImported for a finished import (device or cloud account),
    // kImportFailed for a failed one; kNoState for any other report.
    explicit CSiteEvent(const corvane::IGroupManagerObserver::Param& report);

    StateType GetStateType() const { return m_eState; }
    // The import's last recorded failure: first its kind (0 the client's
    // own codes, 1 a device-SDK error number), second its code; 0 and 0 when
    // none was recorded.
    void GetErrorCode(std::int32_t& first, std::int32_t& second) const;
    // The name of the group the import created; empty when it used one.
    const std::string& GetCreateAreaName() const { return m_report.createdGroupName; }
    std::uint32_t GetDeviceID() const { return m_report.deviceID; }
    const std::string& GetDeviceGUID() const { return m_report.deviceGUID; }
    const std::string& GetPluginID() const { return m_report.pluginID; }

    // The IDs of the nodes the import created, in creation order.
    const std::vector<std::uint32_t>& GetImportedCameras() const { return m_report.cameraIDs; }
    const std::vector<std::uint32_t>& GetImportedAlarmInputs() const { return m_report.alarmInputIDs; }
    const std::vector<std::uint32_t>& GetImportedRegionInputs() const { return m_report.regionIDs; }
    const std::vector<std::uint32_t>& GetImportedDoors() const { return m_report.doorIDs; }
    const std::vector<std::uint32_t>& GetImportedChannelControllers() const { return m_report.channelControllerIDs; }
    const std::vector<std::uint32_t>& GetImportedAlarmOutputs() const { return m_report.alarmOutputIDs; }
    // Whether the import created any node at all.
    bool HasImportedResources() const;

    // The elements the import listed and did not import, as they described
    // themselves; the name to show is each record's last text field.
    const std::vector<corvane::AbstractChannelStruct>& GetFailedImportCameras() const
    {
        return m_report.failedChannels;
    }
    const std::vector<corvane::AbstractAlarmInputStruct>& GetFailedImportedAlarmInputs() const
    {
        return m_report.failedAlarmInputs;
    }
    const std::vector<corvane::AbstractRegionStruct>& GetFailedImportedRegionInputs() const
    {
        return m_report.failedRegions;
    }
    const std::vector<corvane::AbstractControllerStruct>& GetFailedImportedControllers() const
    {
        return m_report.failedControllers;
    }
    const std::vector<corvane::AbstractACSDoorStruct>& GetFailedImportedDoors() const { return m_report.failedDoors; }
    const std::vector<corvane::AbstractAlarmOutputStruct>& GetFailedImportedAlarmOutputs() const
    {
        return m_report.failedAlarmOutputs;
    }

private:
    StateType m_eState = kNoState;
    corvane::IGroupManagerObserver::Param m_report;
};

}  // namespace Dataloom

Q_DECLARE_METATYPE(Dataloom::CSiteEvent)
