#include "Migrix/DBConversionToEncodeDevice.h"

namespace Migrix {

bool CDBConversionToEncodeDevice::FromNetSysToEncodeDevice(const std::string& earlier, const std::string& target)
{
    static const ConversionPlan plan{
        "SELECT DISTINCT COALESCE(LoginName, '') FROM earlier.Devices WHERE DeviceType = 0",
        {"INSERT INTO main.EncodeDevice (ID, Name, Address, Port, UserName, Password, ChannelCount) "
         "SELECT d.DeviceID, COALESCE(d.DeviceName, ''), COALESCE(d.Address, ''), d.Port, "
         "c.Cipher, COALESCE(d.EncryptedPassword, ''), d.ChannelCount FROM earlier.Devices AS d "
         "JOIN temp.CipherText AS c ON c.Plain = COALESCE(d.LoginName, '') "
         "WHERE d.DeviceType = 0",
         "INSERT INTO main.EncodeChannel (ID, DeviceID, ChannelNo, Name) "
         "SELECT k.CameraID, k.DeviceID, k.ChannelNo, COALESCE(k.CameraName, '') "
         "FROM earlier.Cameras AS k JOIN earlier.Devices AS d "
         "ON d.DeviceID = k.DeviceID AND d.DeviceType = 0"},
        {"EncodeDevice", "EncodeChannel"}};
    return Convert(earlier, target, plan);
}

}  // namespace Migrix
