// The shipped recorder site: the PC-based recorder, its IP-channel table and
// disks, the cameras on its LAN, and what the recorder tells the client once
// it has taken a new table.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "InterProcessComm/CommunicationInfo.h"
#include "NuvexSDK/DeviceConfig.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/RecorderRecords.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "support/BuildPaths.h"

namespace recorder_site_test {

using simsite::CSite;
using Table = tagNVX_IPPARACFG_V40;

constexpr int kRecorderLogin = 1;

// Collects what the recorder tells, as the client's communication manager would.
class CNoticeLog : public InterProcessComm::CCommunicationListener
{
public:
    CNoticeLog() { InterProcessComm::AddListener(this); }
    ~CNoticeLog() override { InterProcessComm::RemoveListener(this); }

    void Receive(const InterProcessComm::CCommunicationInfo* info) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (info->kind == InterProcessComm::InfoKind::SetIPCParaSucc)
            m_notices.push_back("applied");
        else
            m_notices.push_back(std::to_string(info->chanChange.stateType) + ":" +
                                std::to_string(info->chanChange.channelNo) + ":" + info->chanChange.channelName);
    }
    std::vector<std::string> Notices()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_notices;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_notices;
};

class RecorderSiteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(NVX_Init());
        ASSERT_TRUE(simsite::CSiteFile::Load(
            *CSite::Instance(), corvane::test::SourcePath("resources/RecorderSite.json").toStdString()));
    }
    void TearDown() override
    {
        CSite::Instance()->Reset();
        NVX_Cleanup();
    }

    static std::unique_ptr<Table> Read(int login)
    {
        auto table = std::make_unique<Table>();
        std::memset(table.get(), 0, sizeof(Table));
        std::uint32_t returned = 0;
        if (!NVX_GetDVRConfig(login, NVX_GET_IPPARACFG_V40, 0, table.get(), sizeof(Table), &returned))
            return nullptr;
        return table;
    }

    static std::string Text(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }
};

TEST_F(RecorderSiteTest, TheRecorderIsTheFirstDeviceWithItsCamerasDisksAndNames)
{
    const std::vector<simsite::DeviceInfo> added = CSite::Instance()->GetAddedDevices(simsite::DeviceFamily::Marb);
    ASSERT_FALSE(added.empty());
    EXPECT_EQ(added.front().deviceType, NVX_DEVICE_TYPE_PC_RECORDER);
    EXPECT_EQ(added.front().loginID, kRecorderLogin);
    EXPECT_EQ(added.front().disks.size(), 4u);
    EXPECT_EQ(added.size(), 1u) << "the LAN's cameras are for the operator to add";

    const std::unique_ptr<Table> table = Read(kRecorderLogin);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->firstIPChannel, 1u);
    struct Expected
    {
        int slot;
        const char* address;
        int deviceChannel;
    };
    for (const Expected& e : {Expected{0, "192.168.10.101", 1}, Expected{1, "192.168.10.102", 1},
                              Expected{2, "192.168.10.105", 2}}) {
        const NVX_STREAM_MODE_ENTRY& slot = table->streams[e.slot];
        EXPECT_EQ(slot.streamType, NVX_STREAM_DIRECT);
        ASSERT_EQ(slot.deviceIDLow, e.slot + 1);
        EXPECT_EQ(slot.channel, e.deviceChannel);
        const NVX_IPDEVICE_ENTRY& entry = table->devices[e.slot];
        EXPECT_EQ(Text(entry.ipv4, sizeof entry.ipv4), e.address);
        EXPECT_EQ(entry.port, 8000);
    }
    EXPECT_EQ(table->streams[3].deviceIDLow, 0) << "the fourth slot is free";

    NVX_PICCFG_V30 picture{};
    std::uint32_t returned = 0;
    ASSERT_TRUE(NVX_GetDVRConfig(kRecorderLogin, NVX_GET_PICCFG_V30, 1, &picture, sizeof picture, &returned));
    EXPECT_EQ(Text(picture.channelName, sizeof picture.channelName), "Front Door");
}

TEST_F(RecorderSiteTest, LanDevicesAnswerLoginsAndReadsAsTheirKindSays)
{
    struct Case
    {
        const char* what;
        const char* address;
        const char* password;
        bool logsIn;
        bool hasTable;
        int deviceType;
        int channels;
    };
    const Case cases[] = {
        {"a camera with an IP-channel record", "192.168.10.101", "Camera123", true, true, 31, 1},
        {"an encoder without one", "192.168.10.104", "Camera123", true, false, 7, 4},
        {"another PC-based recorder", "192.168.10.106", "Camera123", true, true, NVX_DEVICE_TYPE_PC_RECORDER, 8},
        {"a camera with another password", "192.168.10.109", "Camera123", false, false, 0, 0},
        {"an address nobody answers", "192.168.10.107", "Camera123", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        NVX_DEVICEINFO_V30 info{};
        const int login = NVX_Login_V30(c.address, 8000, "admin", c.password, &info);
        EXPECT_EQ(login >= 0, c.logsIn) << c.what;
        if (login < 0)
            continue;
        EXPECT_EQ(info.deviceType, c.deviceType) << c.what;
        // Where the recorder pages read them: count at 52, first channel at 53, type at 62.
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&info);
        EXPECT_EQ(bytes[52], c.channels) << c.what;
        EXPECT_EQ(bytes[53], 1) << c.what;
        EXPECT_EQ(bytes[62] | bytes[63] << 8, c.deviceType) << c.what;
        EXPECT_EQ(Read(login) != nullptr, c.hasTable) << c.what;
        EXPECT_EQ(CSite::Instance()->OpenLogins(), 1) << c.what;
        EXPECT_TRUE(NVX_Logout_V30(login)) << c.what;
        EXPECT_EQ(CSite::Instance()->OpenLogins(), 0) << c.what;
    }
    for (const simsite::SdkCall& call : CSite::Instance()->GetCalls("NVX_Login_V30"))
        EXPECT_EQ(call.arguments.at(3), "hidden") << "no password in the journal";
    EXPECT_EQ(CSite::Instance()->GetCalls("NVX_Logout_V30").size(), 3u) << "every logout journalled";
}

TEST_F(RecorderSiteTest, ALogoutKeepsTheLoginTheRecorderHadBefore)
{
    NVX_DEVICEINFO_V30 info{};
    const int login = NVX_Login_V30("192.168.10.2", 8000, "admin", "Stornix123", &info);
    ASSERT_EQ(login, kRecorderLogin);
    EXPECT_TRUE(NVX_Logout_V30(login));
    EXPECT_TRUE(Read(kRecorderLogin)) << "the client's own login stays";
}

TEST_F(RecorderSiteTest, AnAcceptedTableIsToldSlotBySlotThenApplied)
{
    CNoticeLog log;
    std::unique_ptr<Table> table = Read(kRecorderLogin);
    ASSERT_TRUE(table);
    std::memset(&table->streams[0].enable, 0, 36);  // the Front Door channel taken down
    table->streams[5].deviceIDLow = 2;              // Reception's camera also on channel 6
    table->streams[5].channel = 1;
    ASSERT_TRUE(NVX_SetDVRConfig(kRecorderLogin, NVX_SET_IPPARACFG_V40, 0, table.get(), sizeof(Table)));
    EXPECT_EQ(log.Notices(), (std::vector<std::string>{"2:1:Front Door", "1:6:IPCamera 06", "applied"}));

    // The same table again changes no channel; a refused one tells nothing and keeps the table.
    ASSERT_TRUE(NVX_SetDVRConfig(kRecorderLogin, NVX_SET_IPPARACFG_V40, 0, table.get(), sizeof(Table)));
    EXPECT_EQ(log.Notices().size(), 4u);
    CSite::Instance()->ScriptOutcome("NVX_SetDVRConfig", simsite::Outcome::Failure(NVX_ERR_PARAMETER));
    table->streams[1].deviceIDLow = 0;
    EXPECT_FALSE(NVX_SetDVRConfig(kRecorderLogin, NVX_SET_IPPARACFG_V40, 0, table.get(), sizeof(Table)));
    EXPECT_EQ(log.Notices().size(), 4u);
    EXPECT_EQ(Read(kRecorderLogin)->streams[1].deviceIDLow, 2);

    // A camera that is no PC-based recorder tells nothing.
    NVX_DEVICEINFO_V30 info{};
    const int camera = NVX_Login_V30("192.168.10.101", 8000, "admin", "Camera123", &info);
    const std::unique_ptr<Table> own = Read(camera);
    ASSERT_TRUE(own);
    ASSERT_TRUE(NVX_SetDVRConfig(camera, NVX_SET_IPPARACFG_V40, 0, own.get(), sizeof(Table)));
    EXPECT_EQ(log.Notices().size(), 4u);
    NVX_Logout_V30(camera);
}

TEST_F(RecorderSiteTest, DiskFormatsGoAsScriptedAndTheFourthIsRefused)
{
    struct Case
    {
        int disk;
        int lastStatus;
    };
    for (const Case c : {Case{0, NVX_FORMAT_FINISHED}, Case{1, NVX_FORMAT_ABNORMAL}, Case{2, NVX_FORMAT_ERROR}}) {
        const int handle = NVX_FormatDisk(kRecorderLogin, c.disk);
        ASSERT_GE(handle, 0) << c.disk;
        int disk = -1, position = -1, status = 0;
        do {
            ASSERT_TRUE(NVX_GetFormatProgress(handle, &disk, &position, &status));
        } while (status == NVX_FORMAT_RUNNING);
        EXPECT_EQ(status, c.lastStatus) << c.disk;
        EXPECT_TRUE(NVX_CloseFormatHandle(handle));
    }
    EXPECT_LT(NVX_FormatDisk(kRecorderLogin, 3), 0);
    EXPECT_EQ(NVX_GetLastError(), 13u) << "the user lacks the right";
    EXPECT_TRUE(NVX_RebootDVR(kRecorderLogin));
    EXPECT_EQ(CSite::Instance()->GetCalls("NVX_RebootDVR").size(), 1u);
}

}  // namespace recorder_site_test
