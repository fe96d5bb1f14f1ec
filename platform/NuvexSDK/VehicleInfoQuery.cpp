#include "NuvexSDK/VehicleInfoQuery.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/ReportThread.h"
#include "NuvexSDK/SdkCall.h"
#include "NuvexSDK/SubscriptionTable.h"
#include "SimulatedSite/RoadTrafficCaptures.h"
#include "SimulatedSite/Site.h"

// The records come from the site's road-traffic captures, made slot by slot
// while they are handed out: a query over any period keeps only its place.
namespace nvx::vehicleinfo {
namespace {

using details::FailHandle;

// Apart from the lock-time, statistics and picture-search handles.
constexpr int kFirstVehicleInfoHandle = 3 << 20;
constexpr int kVehicleDetection = 27;

std::int64_t Seconds(const tagNVX_TIME_EX& time)
{
    return simsite::DeviceSeconds(time.wYear, time.byMonth, time.byDay, time.byHour, time.byMinute, time.bySecond);
}

tagNVX_TIME_EX DeviceTime(std::int64_t seconds)
{
    int fields[6];
    simsite::DeviceFields(seconds, fields);
    tagNVX_TIME_EX time{};
    time.wYear = static_cast<std::uint16_t>(fields[0]);
    time.byMonth = static_cast<std::uint8_t>(fields[1]);
    time.byDay = static_cast<std::uint8_t>(fields[2]);
    time.byHour = static_cast<std::uint8_t>(fields[3]);
    time.byMinute = static_cast<std::uint8_t>(fields[4]);
    time.bySecond = static_cast<std::uint8_t>(fields[5]);
    return time;
}

template <std::size_t N>
void PutText(char (&field)[N], const std::string& text)
{
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// What one query hands out, read from the site when it starts.
struct Query
{
    std::string device;  // the device asked, whose faults apply
    simsite::ChannelRef source;
    std::string cameraName;
    std::string deviceNo;
    std::int64_t begin = 0;
    std::int64_t end = 0;
    std::string plate;
};

// One running query and the thread that reports it.
class CVehicleInfoDelivery
{
public:
    CVehicleInfoDelivery(Query query, NVX_RemoteConfigCallBack callback, void* user)
        : m_query(std::move(query)), m_callback(callback), m_user(user)
    {
    }

private:
    void Run()
    {
        const std::optional<simsite::ConfigFault> fault =
            simsite::CSite::Instance()->Config().Fault(m_query.device, NVX_GET_VEHICLE_INFO);
        if (fault) {
            // A scripted fault: the device answers late (or, with a long delay,
            // not before the query is stopped), then fails or goes on.
            if (m_thread.WaitStopped(std::chrono::milliseconds(fault->delayMs)))
                return;
            if (fault->errorCode != 0) {
                ReportStatus(NVX_VEHICLE_INFO_FAILED);
                return;
            }
        }
        std::uint32_t index = 0;
        const std::int64_t lastSlot = simsite::RoadTrafficSlotOf(m_query.end);
        for (std::int64_t slot = simsite::RoadTrafficSlotOf(m_query.begin); slot <= lastSlot && !m_thread.Stopped();
             ++slot) {
            const simsite::RoadTrafficCapture capture = simsite::RoadTrafficCaptureAt(
                m_query.source.device, static_cast<std::uint32_t>(m_query.source.channel), slot);
            if (Matches(capture) && !Report(NVX_REMOTECONFIG_DATA, Record(capture, ++index)))
                return;
        }
        ReportStatus(NVX_VEHICLE_INFO_FINISHED);
    }

    bool Matches(const simsite::RoadTrafficCapture& capture) const
    {
        return capture.pictureType == kVehicleDetection && capture.time >= m_query.begin &&
               capture.time <= m_query.end && capture.plate.find(m_query.plate) != std::string::npos;
    }

    NVX_VEHICLE_INFO_CFG Record(const simsite::RoadTrafficCapture& capture, std::uint32_t index) const
    {
        NVX_VEHICLE_INFO_CFG record{};
        record.dwSize = sizeof record;
        record.dwIndex = index;
        PutText(record.sCameraNo, m_query.cameraName);
        record.byValidity = static_cast<std::uint8_t>(capture.validity);
        record.byDirection = static_cast<std::uint8_t>(capture.direction);
        record.byLane = static_cast<std::uint8_t>(capture.lane);
        record.struCaptureTime = DeviceTime(capture.time);
        PutText(record.sLicense, capture.plate);
        PutText(record.sDevNo, m_query.deviceNo);
        record.byCountry = static_cast<std::uint8_t>(capture.country);
        record.byMatchResult = static_cast<std::uint8_t>(capture.matchResult);
        return record;
    }

    void ReportStatus(std::uint32_t status) { Report(NVX_REMOTECONFIG_STATUS, status); }

    // Under the lock, so that no callback runs once a stop has begun.
    template <typename Data>
    bool Report(std::uint32_t type, Data data)
    {
        return m_thread.UnlessStopped([&] { m_callback(type, &data, sizeof data, m_user); });
    }

    const Query m_query;
    const NVX_RemoteConfigCallBack m_callback;
    void* const m_user;
    details::CReportThread m_thread{[this] { Run(); }};
};

details::CSubscriptionTable<CVehicleInfoDelivery> g_queries(kFirstVehicleInfoHandle);

std::string ChannelName(const simsite::ChannelRef& channel)
{
    const std::optional<simsite::DeviceInfo> device = simsite::CSite::Instance()->FindDeviceByGUID(channel.device);
    if (device) {
        for (const simsite::ElementInfo& element : device->channels) {
            if (element.number == channel.channel)
                return element.name;
        }
    }
    return "Camera " + std::to_string(channel.channel);
}

std::string DeviceNo(const std::string& guid)
{
    const std::optional<simsite::DeviceInfo> device = simsite::CSite::Instance()->FindDeviceByGUID(guid);
    return device && !device->serialNo.empty() ? device->serialNo : guid;
}

std::optional<Query> ReadQuery(const simsite::DeviceInfo& device, const void* condition, std::uint32_t conditionSize)
{
    NVX_VEHICLE_INFO_COND read{};
    if (!condition || conditionSize < sizeof read)
        return std::nullopt;
    std::memcpy(&read, condition, sizeof read);
    if (read.dwSize != sizeof read)
        return std::nullopt;
    Query query;
    query.device = device.guid;
    query.source = simsite::CSite::Instance()->SourceOf({device.guid, static_cast<int>(read.dwChannel)});
    query.cameraName = ChannelName(query.source);
    query.deviceNo = DeviceNo(query.source.device);
    query.begin = Seconds(read.struStartTime);
    query.end = Seconds(read.struEndTime);
    query.plate.assign(read.sLicense, strnlen(read.sLicense, sizeof read.sLicense));
    return query;
}

}  // namespace
}  // namespace nvx::vehicleinfo

namespace nvx::details {

int StartVehicleInfoQuery(int loginID, const void* condition, std::uint32_t conditionSize,
                          NVX_RemoteConfigCallBack callback, void* user)
{
    using namespace nvx::vehicleinfo;
    const std::optional<simsite::DeviceInfo> device = simsite::CSite::Instance()->FindDevice(loginID);
    if (!device)
        return FailHandle(NVX_ERR_UNKNOWN_LOGIN);
    std::optional<Query> query = ReadQuery(*device, condition, conditionSize);
    if (!query || !callback)
        return FailHandle(NVX_ERR_PARAMETER);
    return g_queries.Open(std::move(*query), callback, user);
}

bool StopVehicleInfoQuery(int handle)
{
    return nvx::vehicleinfo::g_queries.Close(handle);
}

}  // namespace nvx::details
