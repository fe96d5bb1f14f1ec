#pragma once

#include <map>
#include <mutex>
#include <set>

#include "Dataloom/DeviceMgrModel.h"
#include "Dataloom/DeviceNodeParam.h"
#include "logical/PublicInterface/AbstractDeviceStruct.h"

namespace corvane {
class IAbstractFerrantDevice;
class IAbstractFerrantDeviceManager;
class IAbstractRegion;
}  // namespace corvane

namespace Dataloom {

// The intrusion-alarm panels, one row each: the panel's name, its node
// kind, ID (DeviceIDRole) and category (DeviceCategoryRole), with its zones
// below it (their IDs under FerrantZoneIDRole) when the parameters ask.
class CIFerrantDeviceMgrModel : public CDeviceMgrModel
{
    Q_OBJECT

public:
    // Without a manager the model stays empty; a given one must outlive the model.
    CIFerrantDeviceMgrModel(corvane::IAbstractFerrantDeviceManager* manager, const FerrantDeviceParam& param,
                            QObject* parent);
    // Gives back the zones GetZone handed out.
    ~CIFerrantDeviceMgrModel() override;

    // The record of the listed panel; null when the model lists none with
    // that ID. It stays valid until the next Refresh.
    const corvane::AbstractDeviceStruct* FindDeviceByDeviceID(unsigned int deviceID) const;
    // The manager's device object of the panel, kept by the manager (never
    // given back); null when the manager has none with that ID.
    corvane::IAbstractFerrantDevice* FindFerrantDeviceByDeviceID(unsigned int deviceID) const;
    // The zone with that ID, when the model lists it under a panel; held
    // until the model goes (a worker may still use it after a refresh).
    // Null otherwise. Any thread.
    corvane::IAbstractRegion* GetZone(const unsigned int& zoneID);
    // The panel's row; null when the model lists none with that ID.
    CorvaGUIToolkit::CTreeViewItem* FindDeviceModelByDeviceID(unsigned int deviceID) const;

protected:
    bool ListDevices(std::vector<DeviceRow>& rows) override;

private:
    corvane::IAbstractFerrantDeviceManager* m_pManager = nullptr;
    FerrantDeviceParam m_param;
    std::map<unsigned int, corvane::AbstractDeviceStruct> m_mapDevices;
    std::mutex m_zonesMutex;
    std::set<unsigned int> m_setListedZones;
    std::map<unsigned int, corvane::IAbstractRegion*> m_mapHeldZones;
};

}  // namespace Dataloom
