#include "DevicePlugins/ElementRecords.h"

namespace DevicePlugins::Records {

namespace {

// Numbers below zero stand for "none", which the records write as all ones.
std::uint32_t RecordNumber(int number)
{
    return number < 0 ? 0xFFFFFFFF : static_cast<std::uint32_t>(number);
}

// Fills the parts every element record shares and names the element's own
// fields for the caller to fill.
template <class Record>
Record WithCommon(const std::string& pluginID, const simsite::ElementView& view, std::uint32_t Record::*number,
                  std::string Record::*guid, std::string Record::*name)
{
    Record record;
    static_cast<corvane::ElementCommonStruct&>(record) = Common(pluginID, view.device);
    record.DeviceGUID = view.device.guid;
    record.*number = RecordNumber(view.element.number);
    record.*guid = view.element.guid;
    record.*name = view.element.name;
    return record;
}

}  // namespace

corvane::LoginParam Login(const simsite::DeviceInfo& device)
{
    corvane::LoginParam login;
    login.Address = device.address;
    login.Port = device.port;
    login.UserName = device.userName;
    login.Password = device.password;
    return login;
}

corvane::ElementCommonStruct Common(const std::string& pluginID, const simsite::DeviceInfo& device)
{
    return corvane::ElementCommonStruct(
        pluginID, device.id, device.loginID, device.name, static_cast<corvane::Device::DeviceCategory>(device.category),
        1, Login(device), device.deviceType, 0, device.serialNo, device.address, device.port, device.startChannelNo);
}

corvane::AbstractChannelStruct Channel(const std::string& pluginID, const simsite::ElementView& view)
{
    using Record = corvane::AbstractChannelStruct;
    Record record = WithCommon(pluginID, view, &Record::ChannelNo, &Record::ChannelGUID, &Record::ChannelName);
    record.ChannelType = view.element.type;
    return record;
}

corvane::AbstractSkyletChannelStruct SkyletChannel(const std::string& pluginID, const simsite::ElementView& view)
{
    corvane::AbstractSkyletChannelStruct record;
    static_cast<corvane::AbstractChannelStruct&>(record) = Channel(pluginID, view);
    record.ChannelID = RecordNumber(view.element.id);
    record.PictureKey = view.device.streamKey;
    return record;
}

corvane::AbstractAlarmInputStruct AlarmInput(const std::string& pluginID, const simsite::ElementView& view)
{
    using Record = corvane::AbstractAlarmInputStruct;
    return WithCommon(pluginID, view, &Record::AlarmInputNo, &Record::AlarmInputGUID, &Record::AlarmInputName);
}

corvane::AbstractRegionStruct Region(const std::string& pluginID, const simsite::ElementView& view)
{
    using Record = corvane::AbstractRegionStruct;
    return WithCommon(pluginID, view, &Record::RegionNo, &Record::RegionGUID, &Record::RegionName);
}

corvane::AbstractACSDoorStruct Door(const std::string& pluginID, const simsite::ElementView& view)
{
    using Record = corvane::AbstractACSDoorStruct;
    return WithCommon(pluginID, view, &Record::DoorNo, &Record::DoorGUID, &Record::DoorName);
}

corvane::AbstractACSCardReaderStruct CardReader(const std::string& pluginID, const simsite::ElementView& view)
{
    using Record = corvane::AbstractACSCardReaderStruct;
    return WithCommon(pluginID, view, &Record::CardReaderNo, &Record::CardReaderGUID, &Record::CardReaderName);
}

corvane::AbstractAlarmOutputStruct AlarmOutput(const std::string& pluginID, const simsite::ElementView& view)
{
    using Record = corvane::AbstractAlarmOutputStruct;
    return WithCommon(pluginID, view, &Record::AlarmOutputNo, &Record::AlarmOutputGUID, &Record::AlarmOutputName);
}

corvane::AbstractControllerStruct Controller(const std::string& pluginID, const simsite::ElementView& view)
{
    using Record = corvane::AbstractControllerStruct;
    return WithCommon(pluginID, view, &Record::ControllerNo, &Record::ControllerGUID, &Record::ControllerName);
}

corvane::AbstractDeviceStruct Device(const std::string& pluginID, const simsite::DeviceInfo& device)
{
    corvane::AbstractDeviceStruct record;
    record.PluginID = pluginID;
    record.DeviceID = device.id;
    record.DeviceName = device.name;
    record.DeviceCategory = static_cast<corvane::Device::DeviceCategory>(device.category);
    record.LoginParam = Login(device);
    record.UserID = device.loginID;
    record.SN = device.serialNo;
    record.DeviceType = device.deviceType;
    return record;
}

corvane::AbstractMarbDeviceStruct MarbDevice(const std::string& pluginID, const simsite::DeviceInfo& device)
{
    corvane::AbstractMarbDeviceStruct record;
    static_cast<corvane::AbstractDeviceStruct&>(record) = Device(pluginID, device);
    record.DeviceGUID = device.guid;
    const simsite::DeviceInfo::HelpCallControls& offered = device.helpCallControls;
    corvane::DeviceAbilityStruct::HelpCallNested& flags = record.Capabilities.HelpCall;
    flags.CallWait = offered.callWait;
    flags.Refuse = offered.refuse;
    flags.ElectricLock = offered.electricLock;
    flags.Siren = offered.siren;
    flags.VolumeIn = offered.volumeIn;
    flags.VolumeOut = offered.volumeOut;
    flags.AlarmLamp = offered.alarmLamp;
    return record;
}

corvane::AbstractSkyletStruct SkyletDevice(const std::string& pluginID, const simsite::DeviceInfo& device)
{
    corvane::AbstractSkyletStruct record;
    static_cast<corvane::AbstractDeviceStruct&>(record) = Device(pluginID, device);
    return record;
}

}  // namespace DevicePlugins::Records
