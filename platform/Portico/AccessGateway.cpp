// The gateway's calls on access-control devices over the site's hosts. Every
// call is journalled in the site, takes the outcome a test scripted for it,
// and waits for its device at most the call time-out.

#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Portico/GatewayDocument.h"
#include "Portico/Portico.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Log.h"

namespace Portico {

namespace {

constexpr char kGatewayLogger[] = "Portico";

std::atomic<int> g_nGatewayTimeoutMs{kDefaultCallTimeoutMs};
thread_local Foundry::Error::_ErrorCode t_gatewayLastError{Foundry::Error::kSourceNetSDK, 0};

int GatewayFail(std::int32_t code)
{
    // A failure scripted without a code still fails.
    if (code == 0)
        code = kPorticoErrParameter;
    t_gatewayLastError = {Foundry::Error::kSourceNetSDK, code};
    return code;
}

std::string GatewayDeviceID(const struPorticoDevTarget& target)
{
    return std::string(target.szDeviceID, strnlen(target.szDeviceID, sizeof target.szDeviceID));
}

std::int32_t GatewayCode(simsite::HostAnswer answer)
{
    switch (answer) {
        case simsite::HostAnswer::Done:
            return 0;
        case simsite::HostAnswer::NotSupported:
            return kPorticoErrNotSupport;
        case simsite::HostAnswer::NotKept:
            return simsite::kStateNotKept;
        case simsite::HostAnswer::NoSuchObject:
        case simsite::HostAnswer::BadValue:
            break;
    }
    return kPorticoErrParameter;
}

// Journals the call, then reaches the device: a scripted outcome, the
// device's presence and login, its answer within the time-out, its scripted
// failure; then answer() does what the device does (0 or an error number).
int GatewayRun(const char* function, const std::string& device, std::vector<std::string> arguments,
               const std::function<std::int32_t(const simsite::DeviceInfo&)>& answer)
{
    simsite::CSite& site = *simsite::CSite::Instance();
    const simsite::Outcome outcome = site.Call(function, std::move(arguments));
    if (!outcome.succeed)
        return GatewayFail(static_cast<std::int32_t>(outcome.errorCode));
    const std::optional<simsite::DeviceInfo> info = site.FindDeviceByGUID(device);
    if (!info)
        return GatewayFail(kPorticoErrNotConnected);
    if (info->loginID < 0)
        return GatewayFail(kPorticoErrNotLoggedIn);
    const int timeoutMs = Portico_GetCallTimeout();
    if (!site.AccessHosts().AwaitAnswer(device, timeoutMs)) {
        FOUNDRY_LOG_WARN(kGatewayLogger, "%s: device [%s] did not answer within %d ms.", function, device.c_str(),
                         timeoutMs);
        return GatewayFail(kPorticoErrTimeout);
    }
    if (const std::int32_t failure = site.AccessHosts().HostFailure(device))
        return GatewayFail(failure);
    const std::int32_t code = answer(*info);
    return code == 0 ? 0 : GatewayFail(code);
}

std::optional<simsite::DoorState> GatewayDoorState(std::int32_t command)
{
    switch (command) {
        case kDoorNormallyOpen:
            return simsite::DoorState::NormallyOpen;
        case kDoorClose:
            return simsite::DoorState::Closed;
        case kDoorOpen:
            return simsite::DoorState::Open;
        case kDoorNormallyClose:
            return simsite::DoorState::NormallyClosed;
        default:
            return std::nullopt;
    }
}

std::int32_t GatewaySwitchOutput(const simsite::DeviceInfo& info, int number, std::int32_t command)
{
    if (command != kAlarmOutputOn && command != kAlarmOutputOff)
        return kPorticoErrParameter;
    simsite::CSite& site = *simsite::CSite::Instance();
    if (const std::int32_t failure =
            site.AccessHosts().ObjectFailure(info.guid, simsite::ElementKind::AlarmOutput, number))
        return failure;
    for (const simsite::ElementInfo& output : info.alarmOutputs) {
        if (output.number == number)
            return site.SetAlarmOutputOpened(output.guid, command == kAlarmOutputOn) ? 0 : kPorticoErrParameter;
    }
    return kPorticoErrParameter;
}

std::int32_t GatewaySwitchDoor(const simsite::DeviceInfo& info, int number, std::int32_t command)
{
    const std::optional<simsite::DoorState> state = GatewayDoorState(command);
    if (!state)
        return kPorticoErrParameter;
    simsite::CAccessControlHosts& hosts = simsite::CSite::Instance()->AccessHosts();
    if (const std::int32_t failure = hosts.ObjectFailure(info.guid, simsite::ElementKind::Door, number))
        return failure;
    return GatewayCode(hosts.SetDoorState(info.guid, number, *state));
}

bool GatewayIsLinkageCommand(int command)
{
    return command == simsite::kLinkageReadCommand || command == simsite::kLinkageWriteCommand ||
           command == simsite::kLinkageClearCommand;
}

// The key that selects what a document's command reads or writes: the
// link number of a linkage, else the door.
const char* GatewaySelectorKey(const details::GatewayDocument& document)
{
    return GatewayIsLinkageCommand(document.command) ? simsite::kLinkNoKey : simsite::kDoorNoKey;
}

// What the journal shows of a configuration document: its command and door
// or link number, never its values (they may carry card numbers).
std::vector<std::string> GatewayConfigArguments(const std::string& device,
                                                const std::optional<details::GatewayDocument>& document)
{
    if (!document)
        return {device, "", ""};
    const auto selector = document->params.find(GatewaySelectorKey(*document));
    return {device, std::to_string(document->command),
            selector == document->params.end() ? "" : selector->second};
}

std::optional<details::GatewayDocument> GatewayReadDocument(const char* function, const std::string& device,
                                                            const char* text)
{
    details::GatewayDocument document;
    if (details::ReadGatewayDocument(text, document))
        return document;
    FOUNDRY_LOG_WARN(kGatewayLogger, "%s: unreadable document for device [%s].", function, device.c_str());
    return std::nullopt;
}

// The door or link number a document names; nullopt when it names none or
// not as a decimal number.
std::optional<int> GatewayDocumentDoor(const details::GatewayDocument& document)
{
    const auto door = document.params.find(GatewaySelectorKey(document));
    if (door == document.params.end())
        return std::nullopt;
    int number = 0;
    if (!details::ParseGatewayInt(door->second.c_str(), number))
        return std::nullopt;
    return number;
}

// A linkage document set on the host, or its clearing; a failure scripted
// for the command and link number comes first.
std::int32_t GatewayWriteLinkage(const simsite::DeviceInfo& info, const details::GatewayDocument& setting)
{
    simsite::CHostLinkages& linkages = simsite::CSite::Instance()->AccessHosts().Linkages();
    const int linkNo = GatewayDocumentDoor(setting).value_or(0);
    if (const std::int32_t failure = linkages.Failure(info.guid, setting.command, linkNo))
        return failure;
    if (setting.command == simsite::kLinkageClearCommand)
        return GatewayCode(linkages.Clear(info, setting.params));
    if (setting.command == simsite::kLinkageWriteCommand)
        return GatewayCode(linkages.Write(info, setting.params));
    return kPorticoErrNotSupport;
}

// The device's reply to a query: a scripted one, else its parameter set.
std::int32_t GatewayReplyText(const simsite::DeviceInfo& info, const std::optional<details::GatewayDocument>& query,
                              std::string& text)
{
    const std::string& device = info.guid;
    simsite::CAccessControlHosts& hosts = simsite::CSite::Instance()->AccessHosts();
    if (std::optional<std::string> scripted = hosts.TakeScriptedReply(device)) {
        text = std::move(*scripted);
        return 0;
    }
    if (!query)
        return kPorticoErrBadDocument;
    simsite::ParamSet params;
    if (query->command == simsite::kChanCtrlEventLinkCommand) {
        const simsite::HostAnswer answer = simsite::CSite::Instance()->ChanCtrlLinks().ReadParams(device, params);
        if (answer == simsite::HostAnswer::Done)
            text = details::WriteGatewayReply(query->command, params);
        return GatewayCode(answer);
    }
    const std::optional<int> door = GatewayDocumentDoor(*query);
    if (!door)
        return kPorticoErrParameter;
    if (query->command == simsite::kLinkageReadCommand) {
        if (const std::int32_t failure = hosts.Linkages().Failure(device, query->command, *door))
            return failure;
    }
    const simsite::HostAnswer answer = query->command == simsite::kLinkageReadCommand
                                           ? hosts.Linkages().Read(info, *door, params)
                                           : hosts.ReadParams(device, query->command, *door, params);
    if (answer != simsite::HostAnswer::Done)
        return GatewayCode(answer);
    text = details::WriteGatewayReply(query->command, params);
    return 0;
}

std::int32_t GatewayAnswerQuery(const simsite::DeviceInfo& info, const std::optional<details::GatewayDocument>& query,
                                char* reply, unsigned int replySize, unsigned int* replyLength)
{
    if (!reply || replySize == 0)
        return kPorticoErrParameter;
    std::string text;
    if (const std::int32_t code = GatewayReplyText(info, query, text))
        return code;
    if (replyLength)
        *replyLength = static_cast<unsigned int>(text.size());
    if (text.size() >= replySize)
        return kPorticoErrBufferTooSmall;
    std::memcpy(reply, text.c_str(), text.size() + 1);
    return 0;
}

}  // namespace

int Portico_GetDevConfig(const struPorticoDevTarget& target, const char* query, char* reply, unsigned int replySize,
                         unsigned int* replyLength)
{
    const std::string device = GatewayDeviceID(target);
    const std::optional<details::GatewayDocument> document = GatewayReadDocument(__func__, device, query);
    if (replyLength)
        *replyLength = 0;
    return GatewayRun(__func__, device, GatewayConfigArguments(device, document),
                      [&](const simsite::DeviceInfo& info) {
                          return GatewayAnswerQuery(info, document, reply, replySize, replyLength);
                      });
}

int Portico_SetDevConfig(const struPorticoDevTarget& target, const char* document)
{
    const std::string device = GatewayDeviceID(target);
    const std::optional<details::GatewayDocument> setting = GatewayReadDocument(__func__, device, document);
    return GatewayRun(__func__, device, GatewayConfigArguments(device, setting), [&](const simsite::DeviceInfo& info) {
        if (!setting)
            return kPorticoErrBadDocument;
        if (setting->command == simsite::kChanCtrlEventLinkCommand)
            return GatewayCode(simsite::CSite::Instance()->ChanCtrlLinks().WriteParams(device, setting->params));
        if (GatewayIsLinkageCommand(setting->command))
            return GatewayWriteLinkage(info, *setting);
        const std::optional<int> door = GatewayDocumentDoor(*setting);
        if (!door)
            return kPorticoErrParameter;
        return GatewayCode(
            simsite::CSite::Instance()->AccessHosts().WriteParams(device, setting->command, *door, setting->params));
    });
}

int Portico_DoControl(const struPorticoDevTarget& target, int number, struPorticoControlInfo info)
{
    const std::string device = GatewayDeviceID(target);
    return GatewayRun(__func__, device,
                      {device, std::to_string(number), std::to_string(info.nObjectType), std::to_string(info.nCommand)},
                      [&](const simsite::DeviceInfo& host) {
                          switch (info.nObjectType) {
                              case kObjectAlarmOutput:
                                  return GatewaySwitchOutput(host, number, info.nCommand);
                              case kObjectDoor:
                                  return GatewaySwitchDoor(host, number, info.nCommand);
                              default:
                                  return kPorticoErrParameter;
                          }
                      });
}

int Portico_SetDevTime(const struPorticoDevTarget& target, struPorticoDevTime time)
{
    const std::string device = GatewayDeviceID(target);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.nYear, time.nMonth, time.nDay, time.nHour,
                  time.nMinute, time.nSecond);
    return GatewayRun(__func__, device, {device, text}, [&](const simsite::DeviceInfo&) {
        const simsite::HostTime hostTime{time.nYear, time.nMonth, time.nDay, time.nHour, time.nMinute, time.nSecond};
        return GatewayCode(simsite::CSite::Instance()->AccessHosts().SetTime(device, hostTime));
    });
}

Foundry::Error::_ErrorCode Portico_GetLastError()
{
    return t_gatewayLastError;
}

void Portico_SetCallTimeout(int milliseconds)
{
    g_nGatewayTimeoutMs = milliseconds > 0 ? milliseconds : kDefaultCallTimeoutMs;
}

int Portico_GetCallTimeout()
{
    return g_nGatewayTimeoutMs;
}

}  // namespace Portico
