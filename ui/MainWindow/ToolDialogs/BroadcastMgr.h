#pragma once

// The voice broadcast's queue: one entry per device and voice channel the
// operator put into the broadcast, joined or waiting for a retry. The
// broadcast dialog fills it, the help-call windows consult it and "Switch
// User" empties it. No lock: GUI thread only.
#include <map>

#include <QObject>
#include <QString>
#include <QVector>

#include "CorvaGUIToolkit/UiSingleton.h"

namespace corvane {
class IAbstractDevice;
}  // namespace corvane

struct CBroadcastDevice
{
    corvane::IAbstractDevice* pDevice = nullptr;
    int iChannel = 0;
    // False while the device's joining has failed: the entry stays for a retry.
    bool bBroadcasting = false;
    int iHandle = -1;
};

// Two device objects are the same device when their login addresses and
// categories are equal: the plug-ins may hand out more than one object per device.
bool IsSameBroadcastDevice(const corvane::IAbstractDevice* first, const corvane::IAbstractDevice* second);

class CBroadcastMgr : public QObject, public CorvaGUIToolkit::CUiSingleton<CBroadcastMgr>
{
    Q_OBJECT

public:
    // Replaces an entry of the same device and channel and puts it last.
    void AddtoBroadcastQueue(corvane::IAbstractDevice* device, int channel, bool broadcasting, int handle);
    // A joined device leaves the broadcast; the client broadcast itself runs on.
    void RemoveFromBroadcastQueue(const corvane::IAbstractDevice* device, int channel);
    bool QueryIsExist(const corvane::IAbstractDevice* device, int channel) const;
    void GetBroadcastedDevices(QVector<CBroadcastDevice>& devices) const;
    // Joined devices that are still logged in leave; the caller stops the broadcast.
    void ReSetQueue();
    bool NoDeviceIsBrocatcasting() const;

    // The name of the device whose handle was asked to leave, once: the
    // controller's answer names only the handle. Empty for a handle not asked.
    QString TakeLeavingDeviceName(int handle);

private:
    void Leave(const CBroadcastDevice& entry);

    QVector<CBroadcastDevice> m_vecDevices;
    // Handles asked to leave whose answer is still to come, with the device's name.
    std::map<int, QString> m_mapLeaving;
};
