#include "ui/Stornix/ImportCameraThread.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include <QDebug>

#include "NuvexSDK/DeviceConfig.h"
#include "NuvexSDK/RecorderRecords.h"
#include "libFoundry/Log.h"
#include "ui/Stornix/IPChannelTable.h"

namespace import_camera_thread {

constexpr char kLogger[] = "Stornix";

template <std::size_t N>
void CopyText(char (&to)[N], const std::string& from)
{
    std::memset(to, 0, N);
    std::memcpy(to, from.data(), std::min(from.size(), N - 1));
}

// The device as the recorder table's rules see a chosen direct channel.
tagAddDevChannelInfo ToChannel(const ImportDeviceInfo& device)
{
    tagAddDevChannelInfo channel;
    CopyText(channel.address, device.DevIP);
    CopyText(channel.userName, device.UserName);
    CopyText(channel.password, device.Password);
    channel.port = static_cast<std::uint16_t>(device.Port);
    channel.addMode = kAddModeDirect;
    channel.deviceChannel = device.Channel & 0xFF;
    return channel;
}

}  // namespace import_camera_thread

using namespace import_camera_thread;

ImportCameraThread::ImportCameraThread(const QList<ImportDeviceInfo>& devices, const tagNVX_IPPARACFG_V40& record,
                                       int login)
    : m_listDevices(devices), m_struRecord(record), m_iLogin(login)
{
}

ImportCameraThread::~ImportCameraThread()
{
    Wake();
    wait();
    std::lock_guard<std::mutex> ended(m_mutex);
}

void ImportCameraThread::Wake()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_condition.notify_one();
}

tagNVX_IPPARACFG_V40 ImportCameraThread::Record() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_struRecord;
}

void ImportCameraThread::stop()
{
    Wake();
}

void ImportCameraThread::startNow()
{
    Wake();
}

void ImportCameraThread::stopThread()
{
    Wake();
}

int ImportCameraThread::FindIPDevice(const ImportDeviceInfo& device) const
{
    const tagAddDevChannelInfo channel = ToChannel(device);
    const auto found = std::find_if(std::begin(m_struRecord.devices), std::end(m_struRecord.devices),
                                    [&channel](const NVX_IPDEVICE_ENTRY& entry) {
                                        return entry.enable != 0 && StornixTable::DeviceEntryMatches(entry, channel);
                                    });
    return found == std::end(m_struRecord.devices) ? -1 : int(found - std::begin(m_struRecord.devices));
}

bool ImportCameraThread::ImportDevice(const ImportDeviceInfo& device)
{
    const int slot = device.DeviceID;
    if (slot < 0 || slot >= NVX_IP_CHANNELS_PER_GROUP) {
        FOUNDRY_LOG_ERROR(kLogger, "Legacy device %d names no channel of the recorder (0-63); it is not imported.", slot);
        return false;
    }
    if (!StornixTable::IsSlotFree(m_struRecord, slot)) {
        FOUNDRY_LOG_ERROR(kLogger, "The recorder's channel %d is in use; legacy device %d is not imported.", slot + 1,
                          slot);
        return false;
    }
    const tagAddDevChannelInfo channel = ToChannel(device);
    if (StornixTable::IsInRecorder(m_struRecord, channel.address, channel.port, channel.deviceChannel, true)) {
        FOUNDRY_LOG_ERROR(kLogger, "Legacy device %d: its channel is in the recorder already.", slot);
        return false;
    }
    int entry = FindIPDevice(device);
    if (entry < 0) {
        const auto free = std::find_if(std::begin(m_struRecord.devices), std::end(m_struRecord.devices),
                                       [](const NVX_IPDEVICE_ENTRY& e) { return e.enable == 0; });
        if (free == std::end(m_struRecord.devices)) {
            FOUNDRY_LOG_ERROR(kLogger, "The recorder has no free device entry; legacy device %d is not imported.", slot);
            return false;
        }
        StornixTable::FillDeviceEntry(*free, channel);
        entry = int(free - std::begin(m_struRecord.devices));
    }
    NVX_STREAM_MODE_ENTRY& stream = m_struRecord.streams[slot];
    stream.streamType = NVX_STREAM_DIRECT;
    stream.deviceIDLow = static_cast<std::uint8_t>(entry + 1);
    stream.deviceIDHigh = 0;
    stream.channel = static_cast<std::uint8_t>(channel.deviceChannel);
    stream.enable = 1;
    tagAddedChannInfo added;
    CopyText(added.address, device.DevIP);
    added.port = channel.port;
    added.deviceChannel = device.Channel;
    added.slotNumber = slot + 1;
    m_listAddedChann.append(added);
    return true;
}

void ImportCameraThread::run()
{
    for (const ImportDeviceInfo& device : m_listDevices)
        ImportDevice(device);
    const bool accepted =
        m_iLogin >= 0 && NVX_SetDVRConfig(m_iLogin, NVX_SET_IPPARACFG_V40, 0, &m_struRecord, sizeof m_struRecord);
    if (!accepted)
        qDebug() << "[Stornix] legacy import: the recorder refused the IP channels, error" << NVX_GetLastError();
    // Held to the end: whoever takes the lock after this sees all that run() did.
    std::lock_guard<std::mutex> lock(m_mutex);
    PostResult(accepted);
    emit SignalOver();
}

void ImportCameraThread::PostResult(bool accepted)
{
    if (accepted)
        emit importComplete(m_listAddedChann);
    else
        emit SignalRefused();
}
