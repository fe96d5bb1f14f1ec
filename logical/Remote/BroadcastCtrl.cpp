#include "logical/Remote/BroadcastCtrl.h"

#include <memory>

#include "KPX/KPX.h"
#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Error.h"
#include "libFoundry/MessageLoopWorkThread.h"
#include "libFoundry/Singleton.h"

namespace corvane {

namespace {

constexpr std::int32_t kErrorInvalidLoginID = 113;
constexpr unsigned int kTaskWaitStepMs = 15;

std::int32_t SDKErrorCode()
{
    return static_cast<std::int32_t>(NVX_GetLastError());
}

// Sleeps while tasks still hold references and the loop that would run them runs.
template <class StillHeld>
void WaitForTasks(const Foundry::CMessageLoopWorkThread& loop, StillHeld stillHeld)
{
    while (stillHeld() && loop.IsRunning())
        KPX_Sleep(kTaskWaitStepMs);
}

}  // namespace

namespace details {

// A device task does nothing once its controller is going away.
class CBroadcastDeviceTask : public Foundry::CTask, protected Foundry::details::CWeakPtrBase
{
protected:
    CBroadcastDeviceTask(CBroadcastCtrl* owner, const Foundry::details::CWeakReference& ref)
        : Foundry::details::CWeakPtrBase(ref), m_pOwner(owner)
    {
    }

    CBroadcastCtrl* m_pOwner;
};

class CBroadcastAddDeviceTask : public CBroadcastDeviceTask
{
public:
    CBroadcastAddDeviceTask(CBroadcastCtrl* owner, const Foundry::details::CWeakReference& ref, int loginID,
                            int channel)
        : CBroadcastDeviceTask(owner, ref), m_nLoginID(loginID), m_nChannel(channel)
    {
    }

    void Exec() override
    {
        RunIfValid([this] { AddDevice(); });
    }

private:
    void AddDevice()
    {
        const int handle = NVX_AddDVR_V30(m_nLoginID, m_nChannel);
        if (handle == -1)
            m_pOwner->AddToNotifyQueue(
                {BroadcastStateParam::kDeviceAddFailed, m_nLoginID, m_nChannel, -1, 1, SDKErrorCode()});
        else
            m_pOwner->AddToNotifyQueue({BroadcastStateParam::kDeviceAdded, m_nLoginID, m_nChannel, handle, 0, 0});
    }

    int m_nLoginID;
    int m_nChannel;
};

class CBroadcastDelDeviceTask : public CBroadcastDeviceTask
{
public:
    CBroadcastDelDeviceTask(CBroadcastCtrl* owner, const Foundry::details::CWeakReference& ref, int handle)
        : CBroadcastDeviceTask(owner, ref), m_nHandle(handle)
    {
    }

    void Exec() override
    {
        RunIfValid([this] { RemoveDevice(); });
    }

private:
    void RemoveDevice()
    {
        if (NVX_DelDVR_V30(m_nHandle))
            m_pOwner->AddToNotifyQueue({BroadcastStateParam::kDeviceRemoved, -1, -1, m_nHandle, 0, 0});
        else
            m_pOwner->AddToNotifyQueue(
                {BroadcastStateParam::kDeviceRemoveFailed, -1, -1, m_nHandle, 1, SDKErrorCode()});
    }

    int m_nHandle;
};

}  // namespace details

CBroadcastCtrl::CBroadcastCtrl()
    : m_pNotifyLoop(Foundry::CSingleton<Foundry::CMessageLoopForNotify>::Instance()),
      m_pSDKLoop(Foundry::CSingleton<Foundry::CMessageLoopForNetSDK>::Instance())
{
}

CBroadcastCtrl::~CBroadcastCtrl()
{
    StopBroadcast();
    WaitForTasks(*m_pSDKLoop, [this] { return m_deviceTaskRefs.HasRefs(); });
    m_deviceTaskRefs.Invalidate();
    // A loop that no longer runs will not start the tasks still queued;
    // revoked, they do nothing should it run again.
    WaitForTasks(*m_pNotifyLoop, [this] { return !m_factory.empty(); });
    m_lstObservers.Clear();
    m_factory.RevokeAll();
}

bool CBroadcastCtrl::StartBroadcast()
{
    if (m_bRunning)
        return true;
    if (!NVX_ClientAudioStart_V30(nullptr, nullptr)) {
        Foundry::Error::SetLastError({Foundry::Error::kSourceNetSDK, SDKErrorCode()});
        return false;
    }
    m_bRunning = true;
    AddToNotifyQueue({BroadcastStateParam::kStarted, -1, -1, -1, 0, 0});
    return true;
}

void CBroadcastCtrl::StopBroadcast()
{
    if (!m_bRunning)
        return;
    NVX_ClientAudioStop();
    m_bRunning = false;
    AddToNotifyQueue({BroadcastStateParam::kStopped, -1, -1, -1, 0, 0});
}

bool CBroadcastCtrl::BroadcastAddDevice(int loginID, int channel)
{
    if (loginID == -1) {
        Foundry::Error::SetLastError({Foundry::Error::kSourceClient, kErrorInvalidLoginID});
        return false;
    }
    m_pSDKLoop->PostTask(
        std::make_unique<details::CBroadcastAddDeviceTask>(this, m_deviceTaskRefs.GetRef(), loginID, channel));
    return true;
}

bool CBroadcastCtrl::BroadcastDelDevice(int handle)
{
    m_pSDKLoop->PostTask(std::make_unique<details::CBroadcastDelDeviceTask>(this, m_deviceTaskRefs.GetRef(), handle));
    return true;
}

bool CBroadcastCtrl::RegisterObserver(CBroadcastObserver* observer)
{
    return m_lstObservers.Register(observer);
}

bool CBroadcastCtrl::AsyncUnregisterObserver(CBroadcastObserver* observer)
{
    return m_lstObservers.AsyncUnregister(observer);
}

bool CBroadcastCtrl::SyncUnregisterObserver(CBroadcastObserver* observer)
{
    return m_lstObservers.SyncUnregister(observer);
}

void CBroadcastCtrl::AddToNotifyQueue(const BroadcastStateParam& param)
{
    m_pNotifyLoop->PostTask(m_factory.NewRunnableMethod(&CBroadcastCtrl::NotifyObservers, param));
}

void CBroadcastCtrl::NotifyObservers(const BroadcastStateParam& param)
{
    m_lstObservers.Notify(&CBroadcastObserver::UpdateBroadcastState, param);
}

}  // namespace corvane
