#pragma once

namespace Dataloom {

// Item-data roles that only the data controller's models fill; the shared
// ones (node kind, identifiers, GUIDs) are CorvaGUIToolkit::CItemDataRole.
enum DataItemRole : int
{
    GroupIDRole = 675,
    // The IDs of the alarm-output and channel-controller rows of a group.
    GroupAlarmOutputIDRole = 701,
    GroupChannelControllerIDRole = 827,
    // "1" on the row of a group of transport devices' channels, "0" on the others.
    GroupThirdPartyRole = 670,
    // The device category (corvane::Device::DeviceCategory) of a device row.
    DeviceCategoryRole = 709,
    // Element GUIDs under an access-control device.
    ACSAlarmInputIDRole = 728,
    ACSZoneIDRole = 818,
    ACSDoorIDRole = 849,
    ACSCardReaderIDRole = 853,
    ACSControllerIDRole = 858,
    // The zone ID (int) of a zone under an alarm panel.
    FerrantZoneIDRole = 816,
    // Keys of the element rows under the devices of the device models: the
    // channel number (cloud-service and transport channels) and GUID (the
    // maker's channels), and the GUIDs of the alarm inputs and outputs of the
    // maker's devices other than access controllers.
    ChannelNoRole = 716,
    ChannelGUIDRole = 721,
    DeviceAlarmInputGUIDRole = 728,
    DeviceAlarmOutputGUIDRole = 733,
    // The value of a row a logic model hangs under each camera
    // (StruResouceOfCameraParam).
    CameraResourceValueRole = 257,
    // The kind of a camera row, which camera trees filter on: 0 a channel of
    // a device the client reaches itself, 5 a channel of a cloud device.
    CameraKindRole = 719,
    // The path of a channel row's latest capture: no value while a capture is
    // awaited, an empty text when none can be taken.
    CapturePathRole = 720,
    // The kind of a maker's device row as the operator reads it ("Encoding Device").
    DeviceTypeTextRole = 1156,
};

}  // namespace Dataloom
