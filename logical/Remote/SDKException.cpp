#include "logical/Remote/SDKException.h"

#include <memory>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "KPX/KPX.h"
#include "Portico/Portico.h"
#include "libFoundry/Log.h"
#include "libFoundry/MessageLoopWorkThread.h"
#include "libFoundry/Singleton.h"
#include "logical/Remote/ExceptionExchangeTask.h"

namespace corvane {

namespace {

constexpr int kAlarmTypeDeviceOffline = 110000;

// Serialises the notifications, which may come from several gateway threads.
KPX_Mutex g_callbackMutex;

CPublicClientController* ExistingController()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

void OnConnectionLost(long loginID)
{
    const int id = static_cast<int>(loginID);
    if (CPublicClientController* controller = ExistingController())
        controller->SendDeviceOfflineAlarm(id, kAlarmTypeDeviceOffline);
    // The log-out blocks on the SDK, so it runs later on the SDK loop.
    Foundry::CSingleton<Foundry::CMessageLoopForNetSDK>::Instance()->PostTask(
        std::make_unique<CExceptionExchangeTask>(id));
    KPX_OutputDebug("[Vexl]SDKExceptionCallBack EXCEPTION_EXCHANGE, use id: %d\n", id);
    FOUNDRY_LOG_INFO("Vexl", "SDKExceptionCallBack EXCEPTION_EXCHANGE, use id: %d", id);
}

void OnVoiceTalkBroken(long loginID)
{
    if (CPublicClientController* controller = ExistingController())
        controller->StopVoiceTalkByUserID(static_cast<int>(loginID), true);
}

void OnPlaybackBroken(long handle)
{
    const int id = static_cast<int>(handle);
    KPX_OutputDebug("[DLQ]SDKExceptionCallBack EXCEPTION_PLAYBACK, Handle id: %d\n", id);
    FOUNDRY_LOG_INFO("DLQ", "SDKExceptionCallBack EXCEPTION_PLAYBACK, Handle id: %d", id);
}

bool IsPlaybackException(std::uint32_t type)
{
    return (type >= Portico::kExceptionPlaybackFirst && type <= Portico::kExceptionPlaybackLast)
        || type == Portico::kExceptionPlaybackStream;
}

}  // namespace

void CSDKException::InitException()
{
    Portico::Portico_SetExceptionCallBack(&CSDKException::SDKExceptionCallBack, this);
}

void CSDKException::UninitException()
{
    Portico::Portico_SetExceptionCallBack(nullptr, nullptr);
}

void CSDKException::SDKExceptionCallBack(int source, std::uint32_t type, long loginID, long handle,
                                         void* /*userData*/)
{
    KPX_Guard lock(g_callbackMutex);
    if (source != 0)
        return;
    if (type == Portico::kExceptionExchange)
        OnConnectionLost(loginID);
    else if (type == Portico::kExceptionVoiceTalk)
        OnVoiceTalkBroken(loginID);
    else if (IsPlaybackException(type))
        OnPlaybackBroken(handle);
}

}  // namespace corvane
