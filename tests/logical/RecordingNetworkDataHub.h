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

    // Request records are only counted by kind; nothing carries them out.
    void DeleteCamera(const Foundry::CScopedRefptr<CDeleteCameraInterrupted>&) override
    {
        Record(m_recordRequests, std::string("DeleteCamera"));
    }
    void DeleteCameraList(const Foundry::CScopedRefptr<CDeleteCameraListInterrupted>&) override
    {
        Record(m_recordRequests, std::string("DeleteCameraList"));
    }
    void CreateCamera(const Foundry::CScopedRefptr<CCreateCameraInterrupted>&) override
    {
        Record(m_recordRequests, std::string("CreateCamera"));
    }
    void ModifyCamera(const Foundry::CScopedRefptr<CModifyCameraInterrupted>&) override
    {
        Record(m_recordRequests, std::string("ModifyCamera"));
    }
    void ModifyCameraIndex(const Foundry::CScopedRefptr<CModifyCameraIndexInterrupted>&) override
    {
        Record(m_recordRequests, std::string("ModifyCameraIndex"));
    }
    void DeleteGroup(const Foundry::CScopedRefptr<CDeleteGroupInterrupted>&) override
    {
        Record(m_recordRequests, std::string("DeleteGroup"));
    }
    void CreateGroup(const Foundry::CScopedRefptr<CCreateGroupInterrupted>&) override
    {
        Record(m_recordRequests, std::string("CreateGroup"));
    }
    void ModifyGroup(const Foundry::CScopedRefptr<CModifyGroupInterrupted>&) override
    {
        Record(m_recordRequests, std::string("ModifyGroup"));
    }
    void ModifyGroupIndex(const Foundry::CScopedRefptr<CModifyGroupIndexInterrupted>&) override
    {
        Record(m_recordRequests, std::string("ModifyGroupIndex"));
    }
    void CreateSMS(const Foundry::CScopedRefptr<CCreateSMSInterrupted>&) override
    {
        Record(m_recordRequests, std::string("CreateSMS"));
    }
    void ModifySMS(const Foundry::CScopedRefptr<CModifySMSInterrupted>&) override
    {
        Record(m_recordRequests, std::string("ModifySMS"));
    }
    void DeleteSMS(const Foundry::CScopedRefptr<CDeleteSMSInterrupted>&) override
    {
        Record(m_recordRequests, std::string("DeleteSMS"));
    }
    void CreateUser(const Foundry::CScopedRefptr<CCreateUserInterrupted>&) override
    {
        Record(m_recordRequests, std::string("CreateUser"));
    }
    void DeleteUser(const Foundry::CScopedRefptr<CDeleteUserInterrupted>&) override
    {
        Record(m_recordRequests, std::string("DeleteUser"));
    }
    void ModifyUser(const Foundry::CScopedRefptr<CModifyUserInterrupted>&) override
    {
        Record(m_recordRequests, std::string("ModifyUser"));
    }
    void RefreshDeviceOnlineState(const AbstractMarbDeviceStruct& device) override
    {
        Record(m_refreshed, device.DeviceGUID);
    }

    std::vector<std::string> LoggedOut() const { return Read(m_loggedOut); }
    std::vector<NodeRequest> DeletedCameras() const { return Read(m_deletedCameras); }
    std::vector<NodeRequest> DeletedAlarmInputs() const { return Read(m_deletedAlarmInputs); }
    std::vector<NodeRequest> DeletedRegions() const { return Read(m_deletedRegions); }
    std::vector<std::string> Refreshed() const { return Read(m_refreshed); }
    std::vector<std::string> RecordRequests() const { return Read(m_recordRequests); }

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
    std::vector<std::string> m_refreshed;
    std::vector<std::string> m_recordRequests;
};

}  // namespace corvane::test
