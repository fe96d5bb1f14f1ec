#pragma once

#include "logical/PublicInterface/IBaseAbstractDeviceManager.h"

#include <string>
#include <vector>

namespace corvane {

class IAbstractACSDoor;
class IAbstractAlarmInput;
class IAbstractAlarmOutput;
class IAbstractChannel;
class IAbstractController;
class IAbstractDecodeOutput;
class IAbstractMarbDevice;
class IAbstractRegion;
struct AbstractAlarmInputStruct;
struct AbstractChannelStruct;
struct AbstractDecodeOutputStruct;
struct AbstractMarbDeviceStruct;
struct AbstractRegionStruct;

// The manager of the maker's own devices. A device is named by its login
// (user) ID or its GUID; every record operation answers true when it filled
// the record. Copies it hands out come back through the Destroy operations.
class IAbstractMarbDeviceManager : public IBaseAbstractDeviceManager
{
public:
    ~IAbstractMarbDeviceManager() override = default;

    virtual bool GetAbstractDeviceStruct(AbstractMarbDeviceStruct& device, int userID) = 0;
    virtual bool GetAbstractDeviceStructByDeviceGUID(AbstractMarbDeviceStruct& device,
                                                     const std::string& deviceGUID) = 0;
    virtual bool GetAbstractChannelStruct(AbstractChannelStruct& channel, unsigned int channelNo, int userID) = 0;
    virtual bool GetAbstractChannelStructs(std::vector<AbstractChannelStruct>& channels, int userID) = 0;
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
    virtual bool GetAbstractDecodeOutputStructs(std::vector<AbstractDecodeOutputStruct>& decodeOutputs,
                                                int userID) = 0;
    virtual bool GetAbstractRegionStruct(AbstractRegionStruct& region, unsigned int regionNo, int userID) = 0;

    // Take back an alarm-output, door or channel-controller copy. A manager
    // that hands out no copies of a kind keeps the default, which takes none.
    virtual bool DestroyAbstractAlarmOutputCopy(const IAbstractAlarmOutput* /*alarmOutput*/) { return false; }
    virtual bool DestroyAbstractACSDoorCopy(const IAbstractACSDoor* /*door*/) { return false; }
    virtual bool DestroyAbstractControllerCopy(const IAbstractController* /*controller*/) { return false; }
};

}  // namespace corvane
