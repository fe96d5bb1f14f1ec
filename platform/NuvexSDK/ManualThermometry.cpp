#include "NuvexSDK/ManualThermometry.h"

#include "NuvexSDK/HelpCallStation.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/RemoteConfig.h"
#include "NuvexSDK/SdkCall.h"
#include "NuvexSDK/SubscriptionTable.h"
#include "SimulatedSite/Site.h"

using nvx::details::BeginCall;
using nvx::details::Fail;
using nvx::details::HexText;
using nvx::details::PointerText;

namespace {

simsite::CThermalChannels& Thermal()
{
    return simsite::CSite::Instance()->Thermal();
}

// The channel of the camera logged in under loginID, or nothing with the last error set.
std::optional<simsite::ChannelRef> ThermalChannel(int loginID, std::uint32_t channel, std::uint32_t command)
{
    const std::optional<simsite::DeviceInfo> device = nvx::details::AnsweringDevice(loginID, command);
    if (!device)
        return std::nullopt;
    const simsite::ChannelRef ref{device->guid, int(channel)};
    if (!Thermal().Find(ref)) {
        Fail(NVX_ERR_NOT_SUPPORT);
        return std::nullopt;
    }
    return ref;
}

NVX_SDK_MANUAL_THERMOMETRY Report(const simsite::ChannelRef& channel, int unit, const simsite::ManualThermalRule& rule)
{
    NVX_SDK_MANUAL_THERMOMETRY record;
    record.dwSize = sizeof(record);
    record.dwChannel = std::uint32_t(channel.channel);
    record.byThermometryUnit = std::uint8_t(unit);
    tagNVX_SDK_MANUALTHERM_RULE& out = record.struRuleInfo;
    out.byRuleID = std::uint8_t(rule.id);
    out.byEnable = 1;
    out.byRuleType = std::uint8_t(rule.type);
    const simsite::ThermalReading reading = Thermal().Measure(channel, rule);
    out.fPointTemperature = reading.point;
    out.fMaxTemperature = reading.maximum;
    out.fMinTemperature = reading.minimum;
    out.fAverageTemperature = reading.average;
    out.fTemperatureDiff = reading.difference;
    if (rule.type == NVX_MANUALTHERM_POINT && !rule.points.empty()) {
        out.struPoint = {rule.points.front().first, rule.points.front().second};
    } else {
        out.struRegion.dwPointNum = std::uint32_t(std::min<std::size_t>(rule.points.size(), NVX_VCA_MAX_POLYGON_POINTS));
        for (std::uint32_t i = 0; i < out.struRegion.dwPointNum; ++i)
            out.struRegion.struPos[i] = {rule.points[i].first, rule.points[i].second};
    }
    return record;
}

// One open measurement subscription and the thread that reports its batches.
class CManualThermometryReports
{
public:
    CManualThermometryReports(simsite::ChannelRef channel, NVX_RemoteConfigCallBack callback, void* user)
        : m_channel(std::move(channel)), m_callback(callback), m_user(user)
    {
        m_thread = std::thread([this] { Run(); });
    }

    ~CManualThermometryReports()
    {
        m_bStopped = true;
        Thermal().Wake();
        m_thread.join();
    }

    CManualThermometryReports(const CManualThermometryReports&) = delete;
    CManualThermometryReports& operator=(const CManualThermometryReports&) = delete;

private:
    void Run()
    {
        std::uint64_t seen = Thermal().Generation();
        while (!m_bStopped) {
            SendBatch();
            seen = Thermal().WaitForChange(seen, [this] { return m_bStopped.load(); });
        }
    }

    void SendBatch()
    {
        const std::optional<simsite::ThermalChannelInfo> info = Thermal().Find(m_channel);
        const int unit = info ? info->unit : 0;
        std::vector<NVX_SDK_MANUAL_THERMOMETRY> batch;
        for (const simsite::ManualThermalRule& rule : Thermal().Rules(m_channel))
            batch.push_back(Report(m_channel, unit, rule));
        if (batch.empty()) {
            NVX_SDK_MANUAL_THERMOMETRY none;
            none.dwSize = sizeof(none);
            none.dwChannel = std::uint32_t(m_channel.channel);
            batch.push_back(none);
        }
        batch.back().byDataType = NVX_MANUALTHERM_BATCH_END;
        for (NVX_SDK_MANUAL_THERMOMETRY& record : batch) {
            if (m_bStopped)
                return;
            m_callback(NVX_REMOTECONFIG_DATA, &record, sizeof(record), m_user);
        }
    }

    const simsite::ChannelRef m_channel;
    const NVX_RemoteConfigCallBack m_callback;
    void* const m_user;
    std::atomic<bool> m_bStopped{false};
    std::thread m_thread;
};

// Apart from the lock-time handles, which count from 0.
nvx::details::CSubscriptionTable<CManualThermometryReports> g_thermometryReports(1 << 20);

simsite::ManualThermalRule RuleOf(const NVX_SDK_MANUAL_THERMOMETRY& record)
{
    const tagNVX_SDK_MANUALTHERM_RULE& rule = record.struRuleInfo;
    simsite::ManualThermalRule out;
    out.id = rule.byRuleID;
    out.type = rule.byRuleType;
    if (rule.byRuleType == NVX_MANUALTHERM_POINT) {
        out.points.emplace_back(rule.struPoint.fX, rule.struPoint.fY);
        return out;
    }
    const std::uint32_t count = std::min<std::uint32_t>(rule.struRegion.dwPointNum, NVX_VCA_MAX_POLYGON_POINTS);
    for (std::uint32_t i = 0; i < count; ++i)
        out.points.emplace_back(rule.struRegion.struPos[i].fX, rule.struRegion.struPos[i].fY);
    return out;
}

bool Answer(simsite::RuleAnswer answer)
{
    switch (answer) {
        case simsite::RuleAnswer::Done:
            return true;
        case simsite::RuleAnswer::Limit:
            return Fail(NVX_ERR_MANUALTHERM_LIMIT);
        case simsite::RuleAnswer::NoChannel:
            return Fail(NVX_ERR_NOT_SUPPORT);
        case simsite::RuleAnswer::NoRule:
            break;
    }
    return Fail(NVX_ERR_PARAMETER);
}

}  // namespace

namespace nvx::details {

int StartManualThermometry(int loginID, const void* condition, std::uint32_t conditionSize,
                           NVX_RemoteConfigCallBack callback, void* user)
{
    tagNVX_REALTIME_THERMOMETRY_COND cond;
    if (!condition || !callback || conditionSize < sizeof(cond))
        return FailHandle(NVX_ERR_PARAMETER);
    std::memcpy(&cond, condition, sizeof(cond));
    const std::optional<simsite::ChannelRef> channel =
        ThermalChannel(loginID, cond.dwChannel, NVX_GET_MANUALTHERM_INFO);
    if (!channel)
        return -1;
    return g_thermometryReports.Open(*channel, callback, user);
}

bool StopManualThermometry(int handle)
{
    return g_thermometryReports.Close(handle);
}

bool SetManualThermometryRule(int loginID, const tagNVX_STD_CONFIG* config)
{
    NVX_SDK_MANUAL_THERMOMETRY record;
    std::uint32_t channelNo = 0;
    if (!config->lpCondBuffer || config->dwCondSize < sizeof(channelNo) || !config->lpInBuffer ||
        config->dwInSize < sizeof(record)) {
        return Fail(NVX_ERR_PARAMETER);
    }
    std::memcpy(&channelNo, config->lpCondBuffer, sizeof(channelNo));
    std::memcpy(&record, config->lpInBuffer, sizeof(record));
    const std::optional<simsite::ChannelRef> channel = ThermalChannel(loginID, channelNo, NVX_SET_MANUALTHERM);
    if (!channel)
        return false;
    if (record.struRuleInfo.byEnable == 0)
        return Answer(Thermal().DeleteRule(*channel, record.struRuleInfo.byRuleID));
    return Answer(Thermal().AddRule(*channel, RuleOf(record)));
}

}  // namespace nvx::details

bool NVX_STDControl(int loginID, std::uint32_t command, tagNVX_STD_CONTROL* control)
{
    const std::uint32_t shown = control ? std::min<std::uint32_t>(control->dwCondSize, 72) : 0;
    if (!BeginCall(__func__, {std::to_string(loginID), std::to_string(command), PointerText(control),
                              control ? HexText(control->lpCondBuffer, shown) : "null"})) {
        return false;
    }
    if (command == NVX_HELP_CALL_CONTROL)
        return nvx::details::ControlHelpCall(loginID, control);
    tagNVX_MANUALTHERM_DELETE_COND cond;
    if (command != NVX_DEL_MANUALTHERM_RULE || !control || !control->lpCondBuffer ||
        control->dwCondSize < sizeof(cond)) {
        return Fail(NVX_ERR_PARAMETER);
    }
    std::memcpy(&cond, control->lpCondBuffer, sizeof(cond));
    const std::optional<simsite::ChannelRef> channel = ThermalChannel(loginID, cond.dwChannel, command);
    if (!channel)
        return false;
    return Answer(Thermal().DeleteRule(*channel, cond.byRuleID));
}
