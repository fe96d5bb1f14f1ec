#pragma once

#include <cstring>
#include <string>

#include "SimulatedSite/Site.h"
#include "ui/ResourceManage/DovraDeviceInfo.h"

namespace corvane::test {

// A camera of the site, "CAM-48", whose serial number fills all 48 bytes a
// discovery report has for it, and the record of it as the discovery list
// keeps it (the other fields taken from record), with bytes after the serial
// number that are no part of it. False when the site refuses the camera.
inline bool AddFullSerialCamera(Corvane::tagDovraDeviceInfoV20& record)
{
    const std::string serial(sizeof record.szSerialNumber, 'S');
    simsite::DeviceInfo camera;
    camera.guid = "CAM-48";
    camera.serialNo = serial;
    camera.mac = "44-19-b6-00-00-48";
    camera.password = "cam-pw";
    camera.added = false;
    if (!simsite::CSite::Instance()->AddDevice(camera))
        return false;
    std::memcpy(record.szSerialNumber, serial.data(), serial.size());
    std::memset(record.szSerialEnd, 'x', sizeof record.szSerialEnd);
    return true;
}

}  // namespace corvane::test
