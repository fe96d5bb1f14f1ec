#pragma once

#include <QObject>

#include <deque>
#include <functional>
#include <mutex>

#include "logical/PublicInterface/INetworkDataHub.h"

namespace corvane {

class CHubRequest;

// Carries entity requests from any thread to the GUI thread, where the
// managers are changed. Made on the GUI thread: a call from there runs inside
// the call; a call from another thread is posted to the GUI thread's event
// loop, in call order, holding a reference to its record until it has run.
class CNetworkDataHub : public QObject, public INetworkDataHub
{
    Q_OBJECT

public:
    explicit CNetworkDataHub(QObject* parent = nullptr);

    void DeleteCamera(unsigned int groupId, unsigned int cameraId) override;
    void DeleteAlarmInput(unsigned int groupId, unsigned int alarmInputId) override;
    void DeleteRegion(unsigned int groupId, unsigned int regionId) override;

    void DeleteCamera(const Foundry::CScopedRefptr<CDeleteCameraInterrupted>& request) override;
    void DeleteCameraList(const Foundry::CScopedRefptr<CDeleteCameraListInterrupted>& request) override;
    void CreateCamera(const Foundry::CScopedRefptr<CCreateCameraInterrupted>& request) override;
    void ModifyCamera(const Foundry::CScopedRefptr<CModifyCameraInterrupted>& request) override;
    void ModifyCameraIndex(const Foundry::CScopedRefptr<CModifyCameraIndexInterrupted>& request) override;
    void DeleteGroup(const Foundry::CScopedRefptr<CDeleteGroupInterrupted>& request) override;
    void CreateGroup(const Foundry::CScopedRefptr<CCreateGroupInterrupted>& request) override;
    void ModifyGroup(const Foundry::CScopedRefptr<CModifyGroupInterrupted>& request) override;
    void ModifyGroupIndex(const Foundry::CScopedRefptr<CModifyGroupIndexInterrupted>& request) override;
    void CreateSMS(const Foundry::CScopedRefptr<CCreateSMSInterrupted>& request) override;
    void ModifySMS(const Foundry::CScopedRefptr<CModifySMSInterrupted>& request) override;
    void DeleteSMS(const Foundry::CScopedRefptr<CDeleteSMSInterrupted>& request) override;
    void CreateUser(const Foundry::CScopedRefptr<CCreateUserInterrupted>& request) override;
    void DeleteUser(const Foundry::CScopedRefptr<CDeleteUserInterrupted>& request) override;
    void ModifyUser(const Foundry::CScopedRefptr<CModifyUserInterrupted>& request) override;

    void LogoutDevice(const AbstractMarbDeviceStruct& device) override;
    void RefreshDeviceOnlineState(const AbstractMarbDeviceStruct& device) override;

private:
    // Runs the call on the GUI thread: at once when called there, else queued
    // and posted.
    template <class Call>
    void OnGuiThread(Call&& call);
    // Runs the queued calls, in the order they came, on the GUI thread.
    Q_INVOKABLE void RunPending();
    // Posts a record request whose slot writes the outcome; the record is
    // woken after the slot on every path, and skipped when its asker gave up.
    template <class Record, class Slot>
    void Execute(const Foundry::CScopedRefptr<Record>& request, Slot slot);

    static void OnDeleteCamera(CDeleteCameraInterrupted& request);
    static void OnDeleteCameraList(CDeleteCameraListInterrupted& request);
    static void OnCreateCamera(CCreateCameraInterrupted& request);
    static void OnModifyCamera(CModifyCameraInterrupted& request);
    static void OnModifyCameraIndex(CModifyCameraIndexInterrupted& request);
    static void OnDeleteGroup(CDeleteGroupInterrupted& request);
    static void OnCreateGroup(CCreateGroupInterrupted& request);
    static void OnModifyGroup(CModifyGroupInterrupted& request);
    static void OnModifyGroupIndex(CModifyGroupIndexInterrupted& request);
    static void OnCreateSMS(CCreateSMSInterrupted& request);
    static void OnModifySMS(CModifySMSInterrupted& request);
    static void OnDeleteSMS(CDeleteSMSInterrupted& request);
    static void OnCreateUser(CCreateUserInterrupted& request);
    static void OnDeleteUser(CDeleteUserInterrupted& request);
    static void OnModifyUser(CModifyUserInterrupted& request);

    // Calls from other threads pass through this queue, so that what they
    // carry is handed over under our own lock; the posted event only says
    // that there is something to run.
    std::mutex m_pendingMutex;
    std::deque<std::function<void()>> m_pending;
};

}  // namespace corvane
