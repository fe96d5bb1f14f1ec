#include "Dovra/DovraDiscovery.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "SimulatedSite/Site.h"

namespace {

// The running discovery: its reports wait in the queue for the library's thread.
struct Feed
{
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<tagDOVRA_DEVICE_INFO> queue;
    bool running = false;
    bool delivering = false;
    DOVRA_DEVICE_FIND_CALLBACK callback = nullptr;
    void* user = nullptr;
    std::thread worker;
};

Feed& TheFeed()
{
    static Feed feed;
    return feed;
}

template <std::size_t N>
void PutText(char (&field)[N], const std::string& text)
{
    std::memcpy(field, text.data(), std::min(text.size(), N));
}

void Deliver(Feed& feed)
{
    std::unique_lock<std::mutex> lock(feed.mutex);
    for (;;) {
        feed.changed.wait(lock, [&] { return !feed.running || !feed.queue.empty(); });
        if (!feed.running)
            return;
        const tagDOVRA_DEVICE_INFO info = feed.queue.front();
        feed.queue.pop_front();
        feed.delivering = true;
        lock.unlock();
        feed.callback(&info, feed.user);
        lock.lock();
        feed.delivering = false;
        feed.changed.notify_all();
    }
}

// Every LAN device of the site reports with the code, in the site's order.
void QueueLanDevices(Feed& feed, int code)
{
    for (const simsite::DeviceInfo& device : simsite::CSite::Instance()->GetDevices(simsite::DeviceFamily::Marb)) {
        if (!device.mac.empty())
            feed.queue.push_back(dovra::DeviceReport(device, code));
    }
    feed.changed.notify_all();
}

}  // namespace

int DOVRA_Start_V30(DOVRA_DEVICE_FIND_CALLBACK callback, int mode, void* user)
{
    if (!simsite::CSite::Instance()->Call(__func__, {std::to_string(mode)}).succeed)
        return 0;
    if (!callback)
        return 0;
    Feed& feed = TheFeed();
    std::lock_guard<std::mutex> lock(feed.mutex);
    if (feed.running)
        return 0;
    feed.running = true;
    feed.callback = callback;
    feed.user = user;
    feed.queue.clear();
    QueueLanDevices(feed, 1);
    feed.worker = std::thread(Deliver, std::ref(feed));
    return 1;
}

int DOVRA_SendInquiry()
{
    if (!simsite::CSite::Instance()->Call(__func__, {}).succeed)
        return 0;
    Feed& feed = TheFeed();
    std::lock_guard<std::mutex> lock(feed.mutex);
    if (!feed.running)
        return 0;
    QueueLanDevices(feed, 4);
    return 1;
}

int DOVRA_Stop()
{
    simsite::CSite::Instance()->Call(__func__, {});
    Feed& feed = TheFeed();
    {
        std::lock_guard<std::mutex> lock(feed.mutex);
        if (!feed.running)
            return 0;
        feed.running = false;
        feed.queue.clear();
        feed.changed.notify_all();
    }
    // The callback in progress ends before the thread does.
    feed.worker.join();
    return 1;
}

namespace dovra {

tagDOVRA_DEVICE_INFO DeviceReport(const simsite::DeviceInfo& device, int code)
{
    tagDOVRA_DEVICE_INFO info;
    std::memset(&info, 0, sizeof info);
    info.iResult = code;
    PutText(info.szSerialNO, device.serialNo);
    if (code == 3)
        return info;
    PutText(info.szMAC, device.mac);
    const bool ipv6 = device.address.find(':') != std::string::npos;
    if (ipv6)
        PutText(info.szIPv6Address, device.address);
    else
        PutText(info.szIPv4Address, device.address);
    if (!ipv6) {
        PutText(info.szIPv4SubnetMask, "255.255.255.0");
        PutText(info.szIPv4Gateway, device.address.substr(0, device.address.rfind('.')) + ".1");
    }
    info.dwDeviceType = static_cast<std::uint32_t>(std::max(device.deviceType, 0));
    info.dwPort = device.port;
    info.dwNumberOfEncoders = static_cast<std::uint32_t>(std::max(device.channelCount, 0));
    info.dwNumberOfHardDisk = static_cast<std::uint32_t>(device.disks.size());
    PutText(info.szDeviceSoftwareVersion, device.softwareVersion);
    PutText(info.szDSPVersion, "V5.0, build 200101");
    PutText(info.szBootTime, "2026,12,01,08,00,00");
    PutText(info.szDevDesc, device.model);
    info.bySupport = ipv6 ? 2 : 1;
    return info;
}

bool Report(const tagDOVRA_DEVICE_INFO& info)
{
    Feed& feed = TheFeed();
    std::lock_guard<std::mutex> lock(feed.mutex);
    if (!feed.running)
        return false;
    feed.queue.push_back(info);
    feed.changed.notify_all();
    return true;
}

bool WaitDelivered()
{
    Feed& feed = TheFeed();
    std::unique_lock<std::mutex> lock(feed.mutex);
    feed.changed.wait(lock, [&] { return !feed.running || (feed.queue.empty() && !feed.delivering); });
    return feed.running;
}

}  // namespace dovra
