#include "NuvexSDK/NuvexSDK.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SimulatedSite/Site.h"

namespace storage_server_test {

using simsite::CSite;
using simsite::DeviceInfo;
using simsite::ElementInfo;
using simsite::Outcome;
using simsite::SdkCall;

constexpr std::uint16_t kPort = 8000;

// A storage server of 300 IP channels from channel 33 on, of which four have
// a device: places 0, 1, 64 and 255.
DeviceInfo StorageServer()
{
    DeviceInfo server{"GUID-SS", "Archive", "10.0.0.20", kPort, 300};
    server.serialNo = std::string(48, 'S');
    server.deviceType = NVX_DEVICE_TYPE_STORAGE_SERVER;
    server.startChannelNo = 33;
    server.userName = "admin";
    server.password = "secret";
    server.audioChannelCount = 2;
    server.channels = {{"", 33, "Gate"}, {"", 34, "Yard", false}, {"", 97, "Hall"}, {"", 288, "Roof"}};
    server.channels[0].recording = true;
    server.channels[0].linkCount = 3;
    server.channels[0].ipLinkCount = 2;
    server.channels[1].enabled = false;
    server.disks = {{1000, 400}, {2000, 100}};
    return server;
}

class StorageServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site()->Reset();
        ASSERT_TRUE(Site()->AddDevice(StorageServer()));
    }
    void TearDown() override { Site()->Reset(); }

    static CSite* Site() { return CSite::Instance(); }

    static int LogIn(NVX_DEVICEINFO_V30& info) { return NVX_Login_V30("10.0.0.20", kPort, "admin", "secret", &info); }
    static int LogIn()
    {
        NVX_DEVICEINFO_V30 info{};
        return LogIn(info);
    }

    // A finished upload of the bytes to the channel; its handle.
    static int Upload(int loginID, std::uint32_t channel, const std::vector<std::uint8_t>& picture)
    {
        NVX_UPLOAD_PICTURE_PARAM param{};
        param.size = sizeof param;
        param.channel = channel;
        param.picture = picture.data();
        param.pictureLength = static_cast<std::uint32_t>(picture.size());
        return NVX_UploadFile_V40(loginID, NVX_UPLOAD_PICTURE, &param, sizeof param, nullptr, nullptr, 0);
    }
};

TEST_F(StorageServerTest, ALoginReportsTheDeviceAndKeepsThePasswordOutOfTheJournal)
{
    NVX_DEVICEINFO_V30 info{};
    const int loginID = LogIn(info);
    ASSERT_GE(loginID, 0);
    EXPECT_EQ(std::string(info.serialNumber, sizeof info.serialNumber), std::string(48, 'S'));
    EXPECT_EQ(info.deviceType, NVX_DEVICE_TYPE_STORAGE_SERVER);
    EXPECT_EQ(info.audioChannels, 2);
    EXPECT_EQ(info.ipChannelsLow + 256 * info.ipChannelsHigh, 300);
    EXPECT_EQ(info.firstIPChannel, 33);
    EXPECT_EQ(Site()->FindDevice(loginID)->guid, "GUID-SS");
    EXPECT_EQ(LogIn(), loginID) << "a logged-in device keeps its login ID";

    const SdkCall journalled{"NVX_Login_V30", {"10.0.0.20", "8000", "admin", "hidden", "set"}};
    EXPECT_EQ(Site()->GetCalls("NVX_Login_V30").front(), journalled);

    EXPECT_TRUE(NVX_Logout_V30(loginID));
    EXPECT_FALSE(Site()->FindDevice(loginID).has_value());
    EXPECT_TRUE(Site()->FindDeviceByAddress("10.0.0.20", kPort).has_value()) << "the device stays in the site";
    EXPECT_FALSE(NVX_Logout_V30(loginID));
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_UNKNOWN_LOGIN);
}

TEST_F(StorageServerTest, NewLoginIDsKeepClearOfTheOnesATestChose)
{
    ASSERT_TRUE(Site()->AddDevice(41, DeviceInfo{"GUID-R", "Recorder", "10.0.0.41", kPort, 4}));
    EXPECT_EQ(LogIn(), 42);
}

TEST_F(StorageServerTest, ARefusedLoginNamesItsCause)
{
    NVX_DEVICEINFO_V30 info{};
    struct Case
    {
        const char* what;
        std::function<int()> login;
        std::uint32_t code;
    };
    const Case cases[] = {
        {"no device at the address", [&] { return NVX_Login_V30("10.0.0.99", kPort, "admin", "secret", &info); },
         NVX_ERR_NOT_CONNECTED},
        {"another port", [&] { return NVX_Login_V30("10.0.0.20", 8001, "admin", "secret", &info); },
         NVX_ERR_NOT_CONNECTED},
        {"wrong password", [&] { return NVX_Login_V30("10.0.0.20", kPort, "admin", "guess", &info); },
         NVX_ERR_PASSWORD},
        {"wrong user", [&] { return NVX_Login_V30("10.0.0.20", kPort, "guest", "secret", &info); }, NVX_ERR_PASSWORD},
        {"no device information", [] { return NVX_Login_V30("10.0.0.20", kPort, "admin", "secret", nullptr); },
         NVX_ERR_PARAMETER},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.login(), -1) << c.what;
        EXPECT_EQ(NVX_GetLastError(), c.code) << c.what;
    }
    Site()->ScriptOutcome("NVX_Login_V30", Outcome::Failure(77));
    EXPECT_EQ(LogIn(), -1);
    EXPECT_EQ(NVX_GetLastError(), 77u);
    EXPECT_EQ(Site()->FindDeviceByAddress("10.0.0.20", kPort)->loginID, -1) << "no failed login logged the device in";
}

TEST_F(StorageServerTest, TheAddressServerFindsDevicesBySerialNumberOrName)
{
    struct Case
    {
        const char* what;
        std::string name;
        std::string serial;
        bool found;
    };
    const Case cases[] = {
        {"by serial number", "", std::string(48, 'S'), true},
        {"by name", "Archive", "", true},
        {"a serial number wins over the name", "Archive", "unknown", false},
        {"unknown name", "Elsewhere", "", false},
        {"neither", "", "", false},
    };
    for (const Case& c : cases) {
        char address[NVX_ADDRESS_TEXT_SIZE] = {};
        std::uint16_t port = 0;
        const bool found =
            NVX_GetDVRIPByResolveSvr_EX("10.0.0.1", 7071, c.name.c_str(), static_cast<std::uint16_t>(c.name.size()),
                                        c.serial.c_str(), static_cast<std::uint16_t>(c.serial.size()), address, &port);
        EXPECT_EQ(found, c.found) << c.what;
        if (found) {
            EXPECT_STREQ(address, "10.0.0.20") << c.what;
            EXPECT_EQ(port, kPort) << c.what;
        } else {
            EXPECT_EQ(NVX_GetLastError(), NVX_ERR_NOT_RESOLVED) << c.what;
        }
    }
    const SdkCall journalled{"NVX_GetDVRIPByResolveSvr_EX", {"10.0.0.1", "7071", "Archive", "", "set", "set"}};
    EXPECT_EQ(Site()->GetCalls("NVX_GetDVRIPByResolveSvr_EX")[1], journalled);
}

TEST_F(StorageServerTest, IPChannelsAreReadSixtyFourAGroup)
{
    const int loginID = LogIn();
    const auto config = std::make_unique<tagNVX_IPPARACFG_V40>();
    std::uint32_t returned = 0;
    struct Case
    {
        int group;
        int place;  // within the group
        int deviceID;
        int enable;
    };
    const Case cases[] = {
        {0, 0, 1, 1},     // channel 33, online
        {0, 1, 2, 0},     // channel 34, offline
        {0, 2, 0, 0},     // free place
        {1, 0, 65, 1},    // channel 97
        {3, 63, 256, 1},  // channel 288: the device number needs the high byte
        {4, 43, 0, 0},    // the last place, free
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(NVX_GetDVRConfig(loginID, NVX_GET_IPPARACFG_V40, c.group, config.get(), sizeof *config, &returned))
            << "group " << c.group;
        EXPECT_EQ(returned, sizeof *config);
        EXPECT_EQ(config->firstIPChannel, 33u);
        const NVX_STREAM_MODE_ENTRY& stream = config->streams[c.place];
        EXPECT_EQ(stream.deviceIDLow + 256 * stream.deviceIDHigh, c.deviceID) << c.group << "/" << c.place;
        EXPECT_EQ(stream.enable, c.enable) << c.group << "/" << c.place;
    }

    struct Refusal
    {
        const char* what;
        std::function<bool()> call;
        std::uint32_t code;
    };
    const Refusal refusals[] = {
        {"group past the channels",
         [&] { return NVX_GetDVRConfig(loginID, NVX_GET_IPPARACFG_V40, 5, config.get(), sizeof *config, &returned); },
         NVX_ERR_PARAMETER},
        {"unknown command", [&] { return NVX_GetDVRConfig(loginID, 1, 0, config.get(), sizeof *config, &returned); },
         NVX_ERR_PARAMETER},
        {"small buffer",
         [&] { return NVX_GetDVRConfig(loginID, NVX_GET_IPPARACFG_V40, 0, config.get(), 100, &returned); },
         NVX_ERR_BUFFER_TOO_SMALL},
        {"unknown login",
         [&] { return NVX_GetDVRConfig(99, NVX_GET_IPPARACFG_V40, 0, config.get(), sizeof *config, &returned); },
         NVX_ERR_UNKNOWN_LOGIN},
    };
    for (const Refusal& r : refusals) {
        EXPECT_FALSE(r.call()) << r.what;
        EXPECT_EQ(NVX_GetLastError(), r.code) << r.what;
    }
}

TEST_F(StorageServerTest, TheWorkStateReportsDisksAndChannelsByPlace)
{
    const int loginID = LogIn();
    const auto state = std::make_unique<NVX_WORKSTATE_V30>();
    ASSERT_TRUE(NVX_GetDVRWorkState_V30(loginID, state.get()));
    EXPECT_EQ(state->disks[0].volume, 1000u);
    EXPECT_EQ(state->disks[1].freeSpace, 100u);
    EXPECT_EQ(state->disks[2].volume, 0u);
    EXPECT_EQ(state->channels[0].recordState, 1);
    EXPECT_EQ(state->channels[0].linkCount, 3u);
    EXPECT_EQ(state->channels[0].ipLinkCount, 2u);
    EXPECT_EQ(state->channels[1].signalState, 1) << "offline";
    EXPECT_EQ(state->channels[1].hardwareState, 1) << "disabled";
    EXPECT_EQ(state->channels[2].signalState, 0) << "a free place reports nothing";

    EXPECT_FALSE(NVX_GetDVRWorkState_V30(99, state.get()));
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_UNKNOWN_LOGIN);
}

TEST_F(StorageServerTest, ArmingOpensAnAlarmChannelAndJournalsTheBlock)
{
    const int loginID = LogIn();
    NVX_SETUPALARM_PARAM setup{};
    setup.flags[0] = 3;
    const int handle = NVX_SetupAlarmChan_V41(loginID, &setup);
    ASSERT_GE(handle, 0);
    EXPECT_EQ(Site()->GetAlarmChannels(), (std::map<int, int>{{handle, loginID}}));
    const SdkCall journalled{"NVX_SetupAlarmChan_V41", {std::to_string(loginID), "0000000003" + std::string(30, '0')}};
    EXPECT_EQ(Site()->GetCalls("NVX_SetupAlarmChan_V41").front(), journalled);

    EXPECT_EQ(NVX_SetupAlarmChan_V41(99, &setup), -1);
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_UNKNOWN_LOGIN);
}

TEST_F(StorageServerTest, AnUploadKeepsThePictureUnderItsURLUntilTheServerForgetsIt)
{
    const int loginID = LogIn();
    const std::vector<std::uint8_t> picture{0xFF, 0xD8, 0x01, 0xFF, 0xD9};
    const int handle = Upload(loginID, 97, picture);
    ASSERT_GE(handle, 0);

    std::uint32_t progress = 0;
    EXPECT_EQ(NVX_GetUploadState(handle, &progress), NVX_UPLOAD_DONE);
    EXPECT_EQ(progress, 100u);
    char url[500] = {};
    ASSERT_TRUE(NVX_GetUploadResult(handle, url, sizeof url));
    EXPECT_EQ(Site()->FindPicture(url), picture);
    EXPECT_EQ(Site()->FindUpload(handle)->channel, 97u);

    char buffer[16] = {};
    std::uint32_t length = 0;
    ASSERT_TRUE(NVX_GetPicture_V30(loginID, url, buffer, sizeof buffer, &length));
    EXPECT_EQ(std::vector<std::uint8_t>(buffer, buffer + length), picture);

    EXPECT_TRUE(NVX_UploadClose(handle));
    EXPECT_FALSE(NVX_UploadClose(handle));
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_UNKNOWN_UPLOAD);
    EXPECT_TRUE(Site()->FindPicture(url).has_value()) << "closing the upload keeps the picture";

    Site()->Reset();
    EXPECT_FALSE(Site()->FindPicture(url).has_value());
}

TEST_F(StorageServerTest, AScriptedUploadResultMovesThePictureAndFillsTheWholeBuffer)
{
    const int loginID = LogIn();
    const int handle = Upload(loginID, 33, {1, 2, 3});
    ASSERT_TRUE(Site()->SetUploadResult(handle, NVX_UPLOAD_RUNNING, "http://later"));
    std::uint32_t progress = 0;
    EXPECT_EQ(NVX_GetUploadState(handle, &progress), NVX_UPLOAD_RUNNING);
    char url[8] = {};
    EXPECT_FALSE(NVX_GetUploadResult(handle, url, sizeof url));
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_UPLOAD_NOT_DONE);

    ASSERT_TRUE(Site()->SetUploadResult(handle, NVX_UPLOAD_DONE, "http://pictures/12345"));
    EXPECT_EQ(Site()->FindPicture("http://pictures/12345"), (std::vector<std::uint8_t>{1, 2, 3}));
    ASSERT_TRUE(NVX_GetUploadResult(handle, url, sizeof url));
    EXPECT_EQ(std::string(url, sizeof url), "http://p") << "cut to the buffer, without a NUL";
}

TEST_F(StorageServerTest, RefusedUploadsAndDownloadsNameTheirCause)
{
    const int loginID = LogIn();
    const std::vector<std::uint8_t> picture{1, 2, 3};
    NVX_UPLOAD_PICTURE_PARAM shortRecord{};
    shortRecord.size = 100;
    shortRecord.channel = 33;
    shortRecord.picture = picture.data();
    shortRecord.pictureLength = 3;
    Site()->StorePicture("http://big", std::vector<std::uint8_t>(64, 7));
    char buffer[16];
    std::uint32_t length = 0;
    std::uint32_t progress = 0;
    struct Case
    {
        const char* what;
        std::function<bool()> call;
        std::uint32_t code;
    };
    const Case cases[] = {
        {"channel the server lacks", [&] { return Upload(loginID, 35, picture) != -1; }, NVX_ERR_PARAMETER},
        {"no picture", [&] { return Upload(loginID, 33, {}) != -1; }, NVX_ERR_PARAMETER},
        {"unknown login", [&] { return Upload(99, 33, picture) != -1; }, NVX_ERR_UNKNOWN_LOGIN},
        {"record size",
         [&] {
             return NVX_UploadFile_V40(loginID, NVX_UPLOAD_PICTURE, &shortRecord, sizeof shortRecord, nullptr, nullptr,
                                       0) != -1;
         },
         NVX_ERR_PARAMETER},
        {"state of an unknown upload", [&] { return NVX_GetUploadState(5, &progress) != -1; }, NVX_ERR_UNKNOWN_UPLOAD},
        {"result of an unknown upload", [&] { return NVX_GetUploadResult(5, buffer, sizeof buffer); },
         NVX_ERR_UNKNOWN_UPLOAD},
        {"unknown picture", [&] { return NVX_GetPicture_V30(loginID, "http://none", buffer, 16, &length); },
         NVX_ERR_NO_PICTURE},
        {"picture larger than the buffer",
         [&] { return NVX_GetPicture_V30(loginID, "http://big", buffer, 16, &length); }, NVX_ERR_BUFFER_TOO_SMALL},
        {"download without login", [&] { return NVX_GetPicture_V30(99, "http://big", buffer, 16, &length); },
         NVX_ERR_UNKNOWN_LOGIN},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.call()) << c.what;
        EXPECT_EQ(NVX_GetLastError(), c.code) << c.what;
    }
    EXPECT_FALSE(Site()->FindUpload(0).has_value()) << "no refused upload was recorded";
}

}  // namespace storage_server_test
