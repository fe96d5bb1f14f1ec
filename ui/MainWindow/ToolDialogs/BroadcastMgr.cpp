#include "ui/MainWindow/ToolDialogs/BroadcastMgr.h"

#include <algorithm>

namespace {

auto SameChannel(const corvane::IAbstractDevice* device, int channel)
{
    return [device, channel](const CBroadcastDevice& queued) {
        return queued.pDevice == device && queued.iChannel == channel;
    };
}

}  // namespace

void CBroadcastMgr::AddToBroadcastQueue(const corvane::IAbstractDevice* device, int channel, int state)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = std::find_if(m_vecDevices.begin(), m_vecDevices.end(), SameChannel(device, channel));
    if (found != m_vecDevices.end())
        found->iState = state;
    else
        m_vecDevices.append({device, channel, state});
}

void CBroadcastMgr::GetBroadcastedDevices(QVector<CBroadcastDevice>& devices) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    devices = m_vecDevices;
}

void CBroadcastMgr::RemoveFromBroadcastQueue(const corvane::IAbstractDevice* device, int channel)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecDevices.erase(std::remove_if(m_vecDevices.begin(), m_vecDevices.end(), SameChannel(device, channel)),
                       m_vecDevices.end());
}
