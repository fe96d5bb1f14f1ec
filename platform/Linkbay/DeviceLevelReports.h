#pragma once

#include <optional>

#include "Linkbay/AlarmReports.h"

// Inside the stand-in only: the device-level reports the site raises, each
// as the device lays it out, about the object of the given number: storage
// health of recorders and storage servers and of clusters, alarm hosts'
// exceptions, Contact ID events, sensors, switches, external devices and
// uploaded data, matrices' fans and sub-systems, video intercoms, GPS units,
// cameras' auxiliary inputs, panel-brand panels' zones (as panel texts) and
// cloud cameras' channels (as cloud messages).
namespace lbx::sim {

// A chassis fan of the CVR running slow; the object is the fan.
std::optional<AlarmReport> MakeCvrReport(const simsite::DeviceInfo& device, int fanNo);
// Video loss found by patrol inspection on the channel.
std::optional<AlarmReport> MakeCvrDeviceReport(const simsite::DeviceInfo& device, int channelNo);
// A hot-spare exception; the object is not used.
std::optional<AlarmReport> MakeHotSpareReport(const simsite::DeviceInfo& device, int objectNo);
// The channel's disk reports bad sectors.
std::optional<AlarmReport> MakeStorageDetectionReport(const simsite::DeviceInfo& device, int channelNo);
// A cluster node's storage is full; the object is the channel.
std::optional<AlarmReport> MakeClusterReport(const simsite::DeviceInfo& device, int channelNo);
// The host's exception of that type.
std::optional<AlarmReport> MakeHostExceptionReport(const simsite::DeviceInfo& device, int exceptionType);
// An instant alarm of the zone as a Contact ID event.
std::optional<AlarmReport> MakeContactIdReport(const simsite::DeviceInfo& device, int zoneNo);
// A help-call station's call begins (Contact ID 1129), and ends (3129).
std::optional<AlarmReport> MakeHelpCallReport(const simsite::DeviceInfo& device, int zoneNo);
std::optional<AlarmReport> MakeHelpCallEndReport(const simsite::DeviceInfo& device, int zoneNo);
// The sensor above its first limit.
std::optional<AlarmReport> MakeSensorReport(const simsite::DeviceInfo& device, int sensorNo);
// The sensor's value.
std::optional<AlarmReport> MakeSensorValueReport(const simsite::DeviceInfo& device, int sensorNo);
// The switch (counted from 1) short-circuited.
std::optional<AlarmReport> MakeSwitchReport(const simsite::DeviceInfo& device, int switchNo);
// The state of the host's UPS; the object is its load in per cent.
std::optional<AlarmReport> MakeExternalDeviceReport(const simsite::DeviceInfo& device, int load);
// Uploaded data whose last value is the object.
std::optional<AlarmReport> MakeDataUploadReport(const simsite::DeviceInfo& device, int value);
// The matrix's fan in exception.
std::optional<AlarmReport> MakeMatrixFanReport(const simsite::DeviceInfo& device, int fanNo);
// The matrix's sub-system of that number, on board 1, in exception.
std::optional<AlarmReport> MakeMatrixSubSystemReport(const simsite::DeviceInfo& device, int subSystemNo);
// The station's alarm of that kind (1 to 13; kind 1 a gas zone).
std::optional<AlarmReport> MakeIntercomAlarmReport(const simsite::DeviceInfo& device, int alarmKind);
// A door unlocked by the card of that number, with a picture.
std::optional<AlarmReport> MakeIntercomUnlockReport(const simsite::DeviceInfo& device, int cardNo);
// A position fix at the speed given as the object.
std::optional<AlarmReport> MakeGpsReport(const simsite::DeviceInfo& device, int speed);
// A PIR alarm of the channel.
std::optional<AlarmReport> MakePirReport(const simsite::DeviceInfo& device, int channelNo);
// A zone event of the panel, as its panel text.
std::optional<AlarmReport> MakePanelZoneReport(const simsite::DeviceInfo& device, int zoneNo);
// A motion alarm of the cloud camera's channel, as a cloud message.
std::optional<AlarmReport> MakeCloudMotionReport(const simsite::DeviceInfo& device, int channelNo);

}  // namespace lbx::sim
