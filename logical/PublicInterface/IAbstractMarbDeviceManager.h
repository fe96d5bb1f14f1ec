#pragma once

#include "logical/PublicInterface/AbstractChannelStruct.h"
#include "logical/PublicInterface/IBaseAbstractDeviceManager.h"
#include "logical/PublicInterface/IDeviceView.h"

#include <memory>
#include <string>
#include <vector>

namespace corvane {

class IAbstractACSCardReader;
class IAbstractACSDoor;
class IAbstractAlarmInput;
class IAbstractAlarmOutput;
class IAbstractChannel;
class IAbstractController;
class IAbstractDecodeOutput;
class IAbstractMarbDevice;
class IAbstractMarbDeviceManagerObserver;
class IAbstractRegion;
struct AbstractACSCardReaderStruct;
struct AbstractAlarmInputStruct;
struct AbstractDeviceStatisticsStruct;
struct AbstractDecodeOutputStruct;
struct AbstractMarbDeviceStruct;
struct AbstractRegionStruct;

// The manager of the maker's own devices. A device is named by its login
// (user) ID or its GUID; every record operation answers true when it filled
// the record. Copies it hands out come back through the Destroy operations.
//
// Each listing appends to the caller's vector one copy of every element of
// that kind of the device with the GUID; the caller owns them until it gives
// each back. A listing that fails appends nothing, answers false and leaves
// its reason as the Foundry last error.
class IAbstractMarbDeviceManager : public IBaseAbstractDeviceManager
{
public:
    ~IAbstractMarbDeviceManager() override = default;

    // The two channel listings differ in what the plug-in counts as a channel.
    virtual bool CreateAbstractChannelCopys(std::vector<IAbstractChannel*>& channels,
                                            const std::string& deviceGUID) = 0;
    virtual bool CreateAbstractChannelCopysEx(std::vector<IAbstractChannel*>& channels,
                                              const std::string& deviceGUID) = 0;
    virtual bool CreateAbstractAlarmInputCopys(std::vector<IAbstractAlarmInput*>& alarmInputs,
                                               const std::string& deviceGUID) = 0;
    // The client passes 0 as option; other values are the plug-in's.
    virtual bool CreateAbstractACSDoorCopys(std::vector<IAbstractACSDoor*>& doors, const std::string& deviceGUID,
                                            int option) = 0;
    virtual bool CreateAbstractControllerCopys(std::vector<IAbstractController*>& controllers,
                                               const std::string& deviceGUID) = 0;
    virtual bool CreateAbstractRegionCopys(std::vector<IAbstractRegion*>& regions, const std::string& deviceGUID) = 0;
    // The client passes 0 as option; other values are the plug-in's.
    virtual bool CreateAbstractAlarmOutputCopys(std::vector<IAbstractAlarmOutput*>& alarmOutputs,
                                                const std::string& deviceGUID, int option) = 0;

    virtual bool GetAbstractDeviceStruct(AbstractMarbDeviceStruct& device, int userID) = 0;
    virtual bool GetAbstractDeviceStructByDeviceGUID(AbstractMarbDeviceStruct& device,
                                                     const std::string& deviceGUID) = 0;
    virtual bool GetAbstractChannelStruct(AbstractChannelStruct& channel, unsigned int channelNo, int userID) = 0;
    virtual bool GetAbstractChannelStructs(std::vector<AbstractChannelStruct>& channels, int userID) = 0;
    // The same records, held by the caller without a copy of its own for as
    // long as it reads them; null when the login has no device. A plug-in
    // that keeps its records hands out what it keeps.
    virtual std::shared_ptr<const std::vector<AbstractChannelStruct>> GetSharedAbstractChannelStructs(int userID)
    {
        auto channels = std::make_shared<std::vector<AbstractChannelStruct>>();
        if (!GetAbstractChannelStructs(*channels, userID))
            return nullptr;
        return channels;
    }
    virtual bool GetAbstractChannelStructs(std::vector<AbstractChannelStruct>& channels,
                                           const std::string& deviceGUID) = 0;

    // Null when there is no device with this GUID.
    virtual IAbstractMarbDevice* CreateAbstractMarbDeviceCopy(const std::string& deviceGUID) = 0;
    virtual void DestroyAbstractMarbDeviceCopy(IAbstractMarbDevice* device) = 0;
    // Null when there is no channel with this GUID.
    virtual IAbstractChannel* CreateAbstractChannelCopy(const std::string& channelGUID) = 0;
    virtual bool DestroyAbstractChannelCopy(const IAbstractChannel* channel) = 0;
    virtual bool DestroyAbstractAlarmInputCopy(const IAbstractAlarmInput* alarmInput) = 0;
    virtual bool DestroyAbstractDecodeOutputCopy(const IAbstractDecodeOutput* decodeOutput) = 0;
    virtual bool DestroyAbstractRegionCopy(IAbstractRegion* region) = 0;

    virtual bool GetAbstractAlarmInputStruct(AbstractAlarmInputStruct& alarmInput, unsigned int alarmInputNo,
                                             int userID) = 0;
    virtual bool GetAllAbstractAlarmInputStructs(std::vector<AbstractAlarmInputStruct>& alarmInputs, int userID) = 0;
    virtual bool GetAbstractWirelessAlarmInputStructs(std::vector<AbstractAlarmInputStruct>& alarmInputs,
                                                      int userID) = 0;
    // The device's call-for-help alarm input.
    virtual bool GetAbstractHelpAlarmInputStruct(AbstractAlarmInputStruct& alarmInput, int userID) = 0;
    virtual bool GetAbstractDecodeOutputStruct(AbstractDecodeOutputStruct& decodeOutput, unsigned int decodeOutputNo,
                                               int userID) = 0;
    virtual bool GetAbstractDecodeOutputStructs(std::vector<AbstractDecodeOutputStruct>& decodeOutputs, int userID) = 0;
    virtual bool GetAbstractRegionStruct(AbstractRegionStruct& region, unsigned int regionNo, int userID) = 0;

    // Take back an alarm-output, door or channel-controller copy. A manager
    // that hands out no copies of a kind keeps the default, which takes none.
    virtual bool DestroyAbstractAlarmOutputCopy(const IAbstractAlarmOutput* /*alarmOutput*/) { return false; }
    virtual bool DestroyAbstractACSDoorCopy(const IAbstractACSDoor* /*door*/) { return false; }
    virtual bool DestroyAbstractControllerCopy(const IAbstractController* /*controller*/) { return false; }

    // Look-ups by element GUID, used to attach the stored resource tree at
    // start: each hands out a new copy of the element, which the caller gives
    // back through the matching Destroy operation, or null when the manager
    // has no such element. A manager that keeps no elements of a kind keeps
    // the default, which finds none.
    virtual IAbstractChannel* FindChannelByGUID(const std::string& /*channelGUID*/) { return nullptr; }
    virtual IAbstractAlarmInput* FindAlarmInputByGUID(const std::string& /*alarmInputGUID*/) { return nullptr; }
    virtual IAbstractACSDoor* FindDoorByGUID(const std::string& /*doorGUID*/) { return nullptr; }
    virtual IAbstractController* FindControllerByGUID(const std::string& /*controllerGUID*/) { return nullptr; }
    virtual IAbstractRegion* FindRegionByGUID(const std::string& /*regionGUID*/) { return nullptr; }
    virtual IAbstractAlarmOutput* FindAlarmOutputByGUID(const std::string& /*alarmOutputGUID*/) { return nullptr; }
    // Card readers come as records only: true when the manager filled the
    // record of the card reader with that GUID. A manager without card
    // readers keeps the default, which finds none.
    virtual bool GetCardReaderStructByGUID(AbstractACSCardReaderStruct& /*cardReader*/,
                                           const std::string& /*cardReaderGUID*/)
    {
        return false;
    }

    // Card-reader copies: the listing appends one per reader of the device,
    // the look-up hands out one by GUID (null when there is none); each comes
    // back through DestroyAbstractACSCardReaderCopy. A manager without card
    // readers keeps the defaults, which list and find none.
    virtual bool CreateAbstractACSCardReaderCopys(std::vector<IAbstractACSCardReader*>& /*cardReaders*/,
                                                  const std::string& /*deviceGUID*/)
    {
        return false;
    }
    virtual IAbstractACSCardReader* FindCardReaderByGUID(const std::string& /*cardReaderGUID*/) { return nullptr; }
    virtual bool DestroyAbstractACSCardReaderCopy(const IAbstractACSCardReader* /*cardReader*/) { return false; }

    // Appends one record per device the manager holds, in its own order;
    // false, nothing appended, when it cannot list them. A manager written
    // before the listing existed keeps the default, which lists none.
    virtual bool GetAllAbstractDeviceStructs(std::vector<AbstractMarbDeviceStruct>& /*devices*/) { return false; }

    // Appends one new copy of every device the manager holds, in its own
    // order, each given back through DestroyAbstractMarbDeviceCopy; false,
    // nothing appended, when it cannot list them. The default lists none.
    virtual bool CreateAllAbstractMarbDeviceCopys(std::vector<IAbstractMarbDevice*>& /*devices*/) { return false; }
    // Device added and deleted notices reach the observer from registration
    // on, on the plug-in's thread; none reaches it once
    // UnregisterManagerObserver has returned. The defaults tell nothing.
    virtual void RegisterManagerObserver(IAbstractMarbDeviceManagerObserver* /*observer*/) {}
    virtual void UnregisterManagerObserver(IAbstractMarbDeviceManagerObserver* /*observer*/) {}

    // The device rows of the resources overview, appended in this order:
    // encoding devices, storage servers, cloud devices; false, nothing
    // appended, when the manager cannot count them. The default counts none.
    virtual bool GetDeviceStatistics(std::vector<AbstractDeviceStatisticsStruct>& /*statistics*/) { return false; }
    // Whether the totals of the statistics are maxima of the manager's own
    // rather than the client's defaults. The default has none of its own.
    virtual bool IsDeviceCountLimited() { return false; }

    // A device page of the manager's devices of those categories only
    // (Device::DeviceCategory values), new on each call and the caller's,
    // used on the GUI thread; null when the manager has no page. The
    // default has none.
    virtual std::unique_ptr<IDeviceView> CreateDeviceView(const std::vector<int>& /*categories*/) { return nullptr; }
};

}  // namespace corvane
