// A device's reply to the channel-controller linkage query, read by the
// linkage document over the gateway: a refused reply leaves the caller's list
// as it was, and no reply yields more entries than a controller has.

#include <string>

#include "FuzzSupport.h"
#include "Linkbay/DeviceManagement/Config/ChanCtrlEventLinkConfig.h"
#include "Portico/Portico.h"
#include "SimulatedSite/Site.h"

namespace {

constexpr char kGate[] = "FUZZ-GATE";

bool AddGate()
{
    simsite::DeviceInfo gate;
    gate.guid = kGate;
    gate.name = kGate;
    Portico::Portico_SetCallTimeout(0);
    return simsite::CSite::Instance()->AddDevice(5, gate);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool added = AddGate();
    if (!added)
        corvane_fuzz::Fail(QStringLiteral("the site took no device"));
    simsite::CSite::Instance()->AccessHosts().ScriptReply(kGate,
                                                         std::string(reinterpret_cast<const char*>(data), size));
    const lbx::ChanCtrlEventLinkParameters before{{{7, "kept", "kept"}}};
    lbx::ChanCtrlEventLinkParameters params = before;
    if (!Foundry::CSingleton<lbx::CChanCtrlEventLinkConfig>::Instance()->GetConfigParams(kGate, params)) {
        if (params != before)
            corvane_fuzz::Fail(QStringLiteral("a refused reply changed the list"));
        return 0;
    }
    if (params.vecEventLink.size() > static_cast<std::size_t>(lbx::kMaxChanCtrlEventLinks))
        corvane_fuzz::Fail(QStringLiteral("a reply gave more entries than a controller has"));
    return 0;
}
