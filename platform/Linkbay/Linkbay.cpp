#include "Linkbay/Linkbay.h"

#include <string>
#include <utility>
#include <vector>

#include "Linkbay/AlarmDispatcher.h"
#include "Linkbay/AlarmScheduleRunner.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Log.h"

namespace lbx {

namespace {

using details::CAlarmDispatcher;
using details::kLinkbayLogger;

// Pointers are journalled as "null" or "set": addresses differ from run to run.
template <class Pointer>
std::string PointerArgument(Pointer pointer)
{
    return pointer ? "set" : "null";
}

// Journals the call in the site; false when the script makes it fail.
bool Journal(const char* function, std::vector<std::string> arguments)
{
    return simsite::CSite::Instance()->Call(function, std::move(arguments)).succeed;
}

template <class CallBack>
bool Register(const char* function, details::CCallBackSlot<CallBack>& slot, CallBack callback, void* user)
{
    if (!Journal(function, {PointerArgument(callback), PointerArgument(user)}))
        return false;
    if (!callback) {
        FOUNDRY_LOG_ERROR(kLinkbayLogger, "%s: no callback given; the registration is kept.", function);
        return false;
    }
    slot.Set(callback, user);
    return true;
}

template <class CallBack>
bool UnRegister(const char* function, details::CCallBackSlot<CallBack>& slot, CallBack callback)
{
    return Journal(function, {PointerArgument(callback)}) && slot.Remove(callback);
}

}  // namespace

bool LinkbayInit(const LinkbayInitParam& param)
{
    if (!Journal(__func__,
                 {std::to_string(param.language), std::to_string(param.cmsPort), std::to_string(param.amsPort)}))
        return false;
    details::StartAlarmSchedule();
    return true;
}

// The schedule stops first, so no report of it is queued after the last delivery.
bool LinkbayUnInit()
{
    if (!Journal(__func__, {}) || CAlarmDispatcher::RefuseOnLayerThread("stop the layer"))
        return false;
    details::StopAlarmSchedule();
    return CAlarmDispatcher::Instance().Stop();
}

void LinkbayHandleCacheEvents()
{
    if (Journal(__func__, {}))
        CAlarmDispatcher::Instance().ReplayCache();
}

bool RegisterAlarmCallBack(AlarmCallBack callback, void* user)
{
    return Register(__func__, CAlarmDispatcher::Instance().DeviceAlarms(), callback, user);
}

bool UnRegisterAlarmCallBack(AlarmCallBack callback)
{
    return UnRegister(__func__, CAlarmDispatcher::Instance().DeviceAlarms(), callback);
}

bool RegisterACSEventCallBack(ACSEventCallBack callback, void* user)
{
    return Register(__func__, CAlarmDispatcher::Instance().ACSEvents(), callback, user);
}

bool UnRegisterACSEventCallBack(ACSEventCallBack callback)
{
    return UnRegister(__func__, CAlarmDispatcher::Instance().ACSEvents(), callback);
}

bool SetFerrantAlarmCallBack(AlarmCallBack callback, void* user)
{
    if (!Journal(__func__, {PointerArgument(callback), PointerArgument(user)}))
        return false;
    CAlarmDispatcher::Instance().PanelAlarms().Set(callback, user);
    return true;
}

}  // namespace lbx
