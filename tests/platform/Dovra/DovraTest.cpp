#include "Dovra/Dovra.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Dovra/DovraDiscovery.h"
#include "SimulatedSite/Site.h"

namespace dovra_test {

using simsite::CSite;

// The serial numbers of a discovery report fill their field unterminated
// when they are 48 bytes long; a caller may hand one on as it came.
TEST(DovraTest, APasswordResetReadsTheSerialNumberNoFurtherThanItsField)
{
    CSite::Instance()->Reset();
    const std::string serial(sizeof(tagDOVRA_DEVICE_INFO::szSerialNO), 'S');
    simsite::DeviceInfo device{"CAM-48", "CAM-48", "192.168.1.48", 8000, 1};
    device.serialNo = serial;
    device.mac = "44:00:00:00:00:48";
    device.password = "cam-pw";
    ASSERT_TRUE(CSite::Instance()->AddDevice(device));
    tagDOVRA_DEVICE_INFO report = dovra::DeviceReport(device, 1);
    ASSERT_EQ(std::memcmp(report.szSerialNO, serial.data(), serial.size()), 0);
    ASSERT_NE(report.szMAC[0], '\0') << "the field after the serial number holds text";

    EXPECT_EQ(DOVRA_ResetDefaultPasswd(report.szSerialNO, "1234"), 1);
    EXPECT_TRUE(CSite::Instance()->FindDeviceByGUID("CAM-48")->password.empty());
    EXPECT_EQ(CSite::Instance()->GetCalls("DOVRA_ResetDefaultPasswd").front().arguments,
              std::vector<std::string>{serial});
    CSite::Instance()->Reset();
}

}  // namespace dovra_test
