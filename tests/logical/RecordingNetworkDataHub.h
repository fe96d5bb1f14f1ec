#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/INetworkDataHub.h"

namespace corvane::test {

// A network data hub that records the requests it receives, from any thread.
class CRecordingNetworkDataHub : public INetworkDataHub
{
public:
    using NodeRequest = std::pair<unsigned int, unsigned int>;  // group ID, node ID

    void LogoutDevice(const AbstractMarbDeviceStruct& device) override { Record(m_loggedOut, device.DeviceGUID); }
    void DeleteCamera(unsigned int groupId, unsigned int id) override { Record(m_deletedCameras, {groupId, id}); }
    void DeleteAlarmInput(unsigned int groupId, unsigned int id) override { Record(m_deletedAlarmInputs, {groupId, id}); }
    void DeleteRegion(unsigned int groupId, unsigned int id) override { Record(m_deletedRegions, {groupId, id}); }

    std::vector<std::string> LoggedOut() const { return Read(m_loggedOut); }
    std::vector<NodeRequest> DeletedCameras() const { return Read(m_deletedCameras); }
    std::vector<NodeRequest> DeletedAlarmInputs() const { return Read(m_deletedAlarmInputs); }
    std::vector<NodeRequest> DeletedRegions() const { return Read(m_deletedRegions); }

private:
    template <class T>
    void Record(std::vector<T>& list, T value)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        list.push_back(std::move(value));
    }

    template <class T>
    std::vector<T> Read(const std::vector<T>& list) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return list;
    }

    mutable std::mutex m_mutex;
    std::vector<std::string> m_loggedOut;
    std::vector<NodeRequest> m_deletedCameras;
    std::vector<NodeRequest> m_deletedAlarmInputs;
    std::vector<NodeRequest> m_deletedRegions;
};

}  // namespace corvane::test
