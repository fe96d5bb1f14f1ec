#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "Dataloom/DeviceMgrModel.h"
#include "Dataloom/DeviceNodeParam.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"

namespace corvane {
class IAbstractACSCardReader;
class IAbstractChannel;
class IAbstractACSDoor;
class IAbstractAlarmInput;
class IAbstractEntity;
class IAbstractMarbDevice;
class IAbstractMarbDeviceManager;
class IAbstractRegion;
}  // namespace corvane

namespace Dataloom {

class CChannelCaptureWatch;
class CIMarbDeviceModel;
class CMarbDeviceModel;

// The maker's own devices, one row each: the device's name, its node kind
// (matrix, access-control or other device), its GUID (DeviceGUIDRole) and
// category (DeviceCategoryRole); below an access-control device its doors,
// zones and alarm inputs, below the others their channels, as the node
// parameters ask.
class CIMarbDeviceManagerModel : public CDeviceMgrModel
{
    Q_OBJECT

public:
    // Without a manager the model stays empty; a given one must outlive the model.
    CIMarbDeviceManagerModel(corvane::IAbstractMarbDeviceManager* manager, const MarbDeviceNodeParam& param,
                             QObject* parent);
    // Gives back the objects the look-ups below handed out.
    ~CIMarbDeviceManagerModel() override;

    // Appends one entry per listed device, in row order, each kept as long
    // as the model; false, nothing appended, without a manager. GUI thread.
    bool FindDeviceModels(std::vector<CIMarbDeviceModel*>& models);
    // The record of the listed device; null when the model lists none with
    // that GUID. It stays valid until the next Refresh.
    const corvane::AbstractMarbDeviceStruct* FindDeviceByDeviceGUID(const std::string& deviceGUID) const;
    // The device's row; null when the model lists none with that GUID.
    CorvaGUIToolkit::CTreeViewItem* FindDeviceModelByDeviceGUID(const std::string& deviceGUID) const;

    // The plug-in objects of the listed devices and of the elements listed
    // under access-control devices, by GUID; null when the model lists none
    // (any more). An object stays valid as long as the model; any thread may
    // look up and use them.
    corvane::IAbstractMarbDevice* FindDeviceObjectByDeviceGUID(const std::string& deviceGUID);
    corvane::IAbstractACSDoor* GetDoor(const std::string& doorGUID);
    corvane::IAbstractACSCardReader* GetCardReader(const std::string& cardReaderGUID);
    corvane::IAbstractAlarmInput* GetAlarmInputByGUID(const std::string& alarmInputGUID);
    corvane::IAbstractRegion* GetZone(const std::string& zoneGUID);
    // The event source of the listed device (over its object above), made at
    // the first call and kept as long as the model; null when the model lists
    // none with that GUID. GUI thread.
    CMarbDeviceModel* FindDeviceEventModelByDeviceGUID(const std::string& deviceGUID);
    // The channel of a listed channel row, held as long as the model; when it
    // reports a capture written, the row's CapturePathRole gets the capture's
    // path. Null when the model lists no such channel. GUI thread.
    corvane::IAbstractChannel* GetChannel(const std::string& channelGUID);
    // The CapturePathRole of the channel's row; an invalid value: awaited.
    void SetChannelCapturePath(const std::string& channelGUID, const QVariant& path);

protected:
    bool ListDevices(std::vector<DeviceRow>& rows) override;

private:
    bool Lists(const corvane::AbstractMarbDeviceStruct& device) const;
    void AddChildRows(DeviceRow& row, const corvane::AbstractMarbDeviceStruct& device) const;
    void AddACSElementRows(DeviceRow& row, unsigned int kind, const std::string& deviceGUID) const;
    // The object held for the GUID, made by find when the model lists the
    // GUID under that kind and holds none yet.
    corvane::IAbstractEntity* Hold(unsigned int kind, const std::string& guid,
                                   const std::function<corvane::IAbstractEntity*()>& find,
                                   std::function<void(corvane::IAbstractEntity*)> giveBack);

    corvane::IAbstractMarbDeviceManager* m_pManager = nullptr;
    MarbDeviceNodeParam m_param;
    std::map<std::string, corvane::AbstractMarbDeviceStruct> m_mapDevices;

    // What the look-ups may hand out: (node kind, GUID) of every listed
    // device and access-control element, and the objects handed out so far,
    // kept until the model goes (a worker may still use one after a refresh).
    struct HeldObject
    {
        corvane::IAbstractEntity* pObject = nullptr;
        std::function<void(corvane::IAbstractEntity*)> giveBack;
    };
    std::mutex m_objectsMutex;
    std::set<std::pair<unsigned int, std::string>> m_setListed;
    std::map<std::pair<unsigned int, std::string>, HeldObject> m_mapHeld;
    // They observe held device objects, so they go before those are given back.
    std::map<std::string, std::unique_ptr<CMarbDeviceModel>> m_mapEventModels;
    std::map<std::string, std::unique_ptr<CIMarbDeviceModel>> m_mapDeviceModels;
    // The device of each listed channel row, by channel GUID.
    std::map<std::string, std::string> m_mapChannelDevices;
    std::unique_ptr<CChannelCaptureWatch> m_pCaptures;
};

}  // namespace Dataloom
