#pragma once

namespace Dataloom {

// Item-data roles that only the data controller's models fill; the shared
// ones (node kind, identifiers, GUIDs) are CorvaGUIToolkit::CItemDataRole.
enum DataItemRole : int
{
    GroupIDRole = 675,
    // The device category (corvane::Device::DeviceCategory) of a device row.
    DeviceCategoryRole = 709,
    // Element GUIDs under an access-control device.
    ACSDoorIDRole = 728,
    ACSZoneIDRole = 818,
    ACSCardReaderIDRole = 849,
    ACSAlarmInputIDRole = 853,
    // The zone ID (int) of a zone under an alarm panel.
    FerrantZoneIDRole = 816,
};

}  // namespace Dataloom
