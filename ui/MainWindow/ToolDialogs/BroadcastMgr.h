#pragma once

// The queue of device channels in the client's voice broadcast, which the
// broadcast dialog fills and the help-call windows consult. Any thread.
#include <QVector>
#include <mutex>

namespace corvane {
class IAbstractDevice;
}  // namespace corvane

struct CBroadcastDevice
{
    const corvane::IAbstractDevice* pDevice = nullptr;
    int iChannel = 0;
    int iState = 0;
};

class CBroadcastMgr
{
public:
    // A channel already queued keeps its place and takes the new state.
    void AddToBroadcastQueue(const corvane::IAbstractDevice* device, int channel, int state);
    void GetBroadcastedDevices(QVector<CBroadcastDevice>& devices) const;
    void RemoveFromBroadcastQueue(const corvane::IAbstractDevice* device, int channel);

private:
    mutable std::mutex m_mutex;
    QVector<CBroadcastDevice> m_vecDevices;
};
