#pragma once

namespace Dataloom {

// What a row of the data controller's models stands for, under
// CorvaGUIToolkit::NodeKindRole (657). Pages test these numbers by value.
enum NodeKind : unsigned int
{
    GroupNode = 1,
    CameraNode = 2,
    AlarmInputNode = 3,
    RegionNode = 4,
    // A door of the access-control groups (a group's door resource).
    DoorNode = 5,
    // An alarm output and a channel controller of a group.
    AlarmOutputNode = 6,
    ChannelControllerNode = 7,
    // A channel of one of the maker's devices, transport devices or cloud devices.
    ChannelNode = 30,
    // An alarm input of an access-control device.
    ACSAlarmInputNode = 33,
    // An alarm input or output of one of the maker's devices other than an
    // access controller, as the device models list it.
    DeviceAlarmInputNode = 35,
    DeviceAlarmOutputNode = 36,
    MatrixDeviceNode = 40,
    MarbDeviceNode = 50,
    AccessControlDeviceNode = 52,
    TransportDeviceNode = 55,
    SkyletAccountNode = 57,
    SkyletDeviceNode = 59,
    // A zone of an alarm panel or of an access-control device.
    ZoneNode = 71,
    // A door and a card reader of an access-control device.
    ACSDoorNode = 82,
    // Some handlers were written against this number for an access-control
    // alarm input; whatever reads one accepts both (IsACSAlarmInputNode).
    ACSAlarmInputNodeAlias = 83,
    ACSCardReaderNode = 84,
    // A channel controller of an access-control device.
    ACSControllerNode = 86,
    FerrantDeviceNode = 91,
};

inline bool IsACSAlarmInputNode(unsigned int kind)
{
    return kind == ACSAlarmInputNode || kind == ACSAlarmInputNodeAlias;
}

}  // namespace Dataloom
