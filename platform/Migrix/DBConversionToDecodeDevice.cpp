#include "Migrix/DBConversionToDecodeDevice.h"

namespace Migrix {

bool CDBConversionToDecodeDevice::FromNetSysToDecodeDevice(const std::string& earlier, const std::string& target,
                                                           bool fromNetSys)
{
    // Up to 1.0.3.0 the system database kept the decoders among its devices.
    static const ConversionPlan netSysPlan{
        "SELECT DISTINCT COALESCE(LoginName, '') FROM earlier.Devices WHERE DeviceType = 1",
        {"INSERT INTO main.DecodeDevice (ID, Name, Address, Port, UserName, Password, OutputCount) "
         "SELECT d.DeviceID, COALESCE(d.DeviceName, ''), COALESCE(d.Address, ''), d.Port, c.Cipher, "
         "COALESCE(d.EncryptedPassword, ''), d.ChannelCount FROM earlier.Devices AS d "
         "JOIN temp.CipherText AS c ON c.Plain = COALESCE(d.LoginName, '') WHERE d.DeviceType = 1"},
        {"DecodeDevice"}};
    static const ConversionPlan resourceSysPlan{
        "SELECT DISTINCT COALESCE(LoginName, '') FROM earlier.Decoders",
        {"INSERT INTO main.DecodeDevice (ID, Name, Address, Port, UserName, Password, OutputCount) "
         "SELECT d.DecoderID, COALESCE(d.DecoderName, ''), COALESCE(d.Address, ''), d.Port, c.Cipher, "
         "COALESCE(d.EncryptedPassword, ''), d.OutputCount FROM earlier.Decoders AS d "
         "JOIN temp.CipherText AS c ON c.Plain = COALESCE(d.LoginName, '')"},
        {"DecodeDevice"}};
    return Convert(earlier, target, fromNetSys ? netSysPlan : resourceSysPlan);
}

}  // namespace Migrix
