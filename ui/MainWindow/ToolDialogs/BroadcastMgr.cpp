#include "ui/MainWindow/ToolDialogs/BroadcastMgr.h"

#include <algorithm>

#include "CorvaGUIToolkit/TextConvert.h"
#include "libFoundry/Singleton.h"
#include "logical/PublicInterface/IAbstractDevice.h"
#include "logical/Remote/BroadcastCtrl.h"

namespace {

auto SameBroadcastEntry(const corvane::IAbstractDevice* device, int channel)
{
    return [device, channel](const CBroadcastDevice& queued) {
        return queued.iChannel == channel && IsSameBroadcastDevice(queued.pDevice, device);
    };
}

}  // namespace

bool IsSameBroadcastDevice(const corvane::IAbstractDevice* first, const corvane::IAbstractDevice* second)
{
    return first && second && first->GetLoginParam().Address == second->GetLoginParam().Address &&
           first->GetDeviceCategory() == second->GetDeviceCategory();
}

void CBroadcastMgr::AddtoBroadcastQueue(corvane::IAbstractDevice* device, int channel, bool broadcasting, int handle)
{
    m_vecDevices.erase(std::remove_if(m_vecDevices.begin(), m_vecDevices.end(), SameBroadcastEntry(device, channel)),
                       m_vecDevices.end());
    m_vecDevices.append({device, channel, broadcasting, handle});
}

void CBroadcastMgr::RemoveFromBroadcastQueue(const corvane::IAbstractDevice* device, int channel)
{
    const auto matches = SameBroadcastEntry(device, channel);
    for (const CBroadcastDevice& entry : m_vecDevices) {
        if (matches(entry) && entry.iHandle != -1)
            Leave(entry);
    }
    m_vecDevices.erase(std::remove_if(m_vecDevices.begin(), m_vecDevices.end(), matches), m_vecDevices.end());
}

bool CBroadcastMgr::QueryIsExist(const corvane::IAbstractDevice* device, int channel) const
{
    return std::any_of(m_vecDevices.begin(), m_vecDevices.end(), SameBroadcastEntry(device, channel));
}

void CBroadcastMgr::GetBroadcastedDevices(QVector<CBroadcastDevice>& devices) const
{
    devices = m_vecDevices;
}

void CBroadcastMgr::ReSetQueue()
{
    for (const CBroadcastDevice& entry : m_vecDevices) {
        if (entry.iHandle != -1 && entry.pDevice && entry.pDevice->GetLoginUserID() != -1)
            Leave(entry);
    }
    m_vecDevices.clear();
}

bool CBroadcastMgr::NoDeviceIsBrocatcasting() const
{
    return m_vecDevices.isEmpty();
}

QString CBroadcastMgr::TakeLeavingDeviceName(int handle)
{
    const auto found = m_mapLeaving.find(handle);
    if (found == m_mapLeaving.end())
        return QString();
    const QString name = found->second;
    m_mapLeaving.erase(found);
    return name;
}

// The device may be gone when the answer comes: its name is kept, not the object.
void CBroadcastMgr::Leave(const CBroadcastDevice& entry)
{
    if (entry.pDevice)
        m_mapLeaving[entry.iHandle] = CorvaGUIToolkit::ConvertToUnicode(entry.pDevice->GetDeviceName());
    Foundry::CSingleton<corvane::CBroadcastCtrl>::Instance()->BroadcastDelDevice(entry.iHandle);
}
