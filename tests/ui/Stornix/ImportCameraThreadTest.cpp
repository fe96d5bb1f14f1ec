#include "ui/Stornix/ImportCameraThread.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include <QCoreApplication>

#include "NuvexSDK/DeviceConfig.h"
#include "NuvexSDK/RecorderRecords.h"
#include "SimulatedSite/Site.h"
#include "support/LogCapture.h"

namespace import_camera_thread_test {

using simsite::CSite;

constexpr int kLogin = 7;
constexpr char kRecorder[] = "NVR-IMPORT";

ImportDeviceInfo Device(int id, const std::string& address, int channel = 1, int port = 8000,
                        const std::string& user = "admin", const std::string& password = "cam-pw")
{
    return {id, channel, address, user, password, port};
}

// An IP-device entry of the recorder, as an earlier add wrote it.
void PutEntry(tagNVX_IPPARACFG_V40& record, int index, const char* address, bool enabled)
{
    NVX_IPDEVICE_ENTRY& entry = record.devices[index];
    entry.enable = enabled ? 1 : 0;
    std::strncpy(entry.ipv4, address, sizeof entry.ipv4);
    std::strncpy(entry.userName, "admin", sizeof entry.userName);
    std::strncpy(entry.password, "cam-pw", sizeof entry.password);
    entry.port = 8000;
}

// A direct channel of entry `entry` in stream slot `slot`.
void PutSlot(tagNVX_IPPARACFG_V40& record, int slot, int entry, int channel)
{
    record.streams[slot].streamType = NVX_STREAM_DIRECT;
    record.streams[slot].deviceIDLow = std::uint8_t(entry + 1);
    record.streams[slot].channel = std::uint8_t(channel);
}

// The recorder "NVR-IMPORT", logged in; its IP channels are what a thread sets.
class ImportCameraThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site()->Reset();
        ASSERT_TRUE(Site()->AddDevice(kLogin, simsite::DeviceInfo{kRecorder, "Stornix", "10.0.0.9", 8000, 0}));
        std::memset(&m_record, 0, sizeof m_record);
        m_record.size = sizeof m_record;
        // The recorder starts with no IP channel.
        ASSERT_TRUE(NVX_SetDVRConfig(kLogin, NVX_SET_IPPARACFG_V40, 0, &m_record, sizeof m_record));
    }
    void TearDown() override { Site()->Reset(); }
    static CSite* Site() { return CSite::Instance(); }

    // Runs the thread to its end and delivers what it queued to this thread.
    struct Result
    {
        bool completed = false;
        bool refused = false;
        QList<tagAddedChannInfo> added;
        tagNVX_IPPARACFG_V40 record;
    };
    Result Run(const QList<ImportDeviceInfo>& devices, int login = kLogin)
    {
        RegisterAddedChannInfoList();
        Result result;
        QObject receiver;
        ImportCameraThread thread(devices, m_record, login);
        QObject::connect(&thread, &ImportCameraThread::importComplete, &receiver,
                         [&](const QList<tagAddedChannInfo>& added) {
                             result.completed = true;
                             result.added = added;
                         });
        QObject::connect(&thread, &ImportCameraThread::SignalRefused, &receiver, [&] { result.refused = true; });
        thread.start();
        thread.wait();
        EXPECT_FALSE(result.completed || result.refused) << "results come through this thread's queue only";
        QCoreApplication::sendPostedEvents(&receiver);
        result.record = thread.Record();
        return result;
    }
    static std::optional<tagNVX_IPPARACFG_V40> OnRecorder()
    {
        tagNVX_IPPARACFG_V40 record;
        std::uint32_t returned = 0;
        if (!NVX_GetDVRConfig(kLogin, NVX_GET_IPPARACFG_V40, 0, &record, sizeof record, &returned))
            return std::nullopt;
        return record;
    }

    tagNVX_IPPARACFG_V40 m_record;
};

TEST_F(ImportCameraThreadTest, EachDeviceTakesItsLegacySlotAndSharesAnEntryOnlyWithItsOwnDevice)
{
    // Slot -> (device number, device channel) after the run; absent filled stay free.
    using Filled = std::map<int, std::pair<int, int>>;
    struct Case
    {
        const char* shows;
        void (*prepare)(tagNVX_IPPARACFG_V40&);
        QList<ImportDeviceInfo> devices;
        Filled filled;
        QList<int> added;  // slot numbers of the added channels
        std::size_t refusals;  // devices left out, each logged
    };
    const auto none = [](tagNVX_IPPARACFG_V40&) {};
    const Case cases[] = {
        {"new devices take entries from the first free one", none,
         {Device(0, "10.0.0.21", 1), Device(5, "10.0.0.22", 2)},
         {{0, {1, 1}}, {5, {2, 2}}},
         {1, 6},
         0},
        {"the same device twice: one entry, two filled", none,
         {Device(3, "10.0.0.21", 1), Device(4, "10.0.0.21", 2)},
         {{3, {1, 1}}, {4, {1, 2}}},
         {4, 5},
         0},
        {"the same address behind another port is another device", none,
         {Device(3, "10.0.0.21", 1), Device(4, "10.0.0.21", 1, 8001)},
         {{3, {1, 1}}, {4, {2, 1}}},
         {4, 5},
         0},
        {"legacy IDs outside 0-63 are refused", none,
         {Device(-1, "10.0.0.21"), Device(64, "10.0.0.22"), Device(63, "10.0.0.23")},
         {{63, {1, 1}}},
         {64},
         2},
        {"an occupied slot keeps its channel",
         [](tagNVX_IPPARACFG_V40& r) {
             PutEntry(r, 0, "10.0.0.50", true);
             PutSlot(r, 2, 0, 4);
         },
         {Device(2, "10.0.0.21"), Device(2, "10.0.0.22")},
         {{2, {1, 4}}},
         {},
         2},
        {"an enabled entry of the recorder is reused",
         [](tagNVX_IPPARACFG_V40& r) { PutEntry(r, 0, "10.0.0.21", true); },
         {Device(7, "10.0.0.21", 3)},
         {{7, {1, 3}}},
         {8},
         0},
        {"a disabled entry does not match: the first free one is filled",
         [](tagNVX_IPPARACFG_V40& r) {
             PutEntry(r, 0, "10.0.0.50", true);
             PutEntry(r, 2, "10.0.0.21", false);
         },
         {Device(7, "10.0.0.21", 3)},
         {{7, {2, 3}}},
         {8},
         0},
        {"a channel the recorder has already is not added twice",
         [](tagNVX_IPPARACFG_V40& r) {
             PutEntry(r, 0, "10.0.0.21", true);
             PutSlot(r, 0, 0, 3);
         },
         {Device(7, "10.0.0.21", 3)},
         {{0, {1, 3}}},
         {},
         1},
        {"no free entry: a new device is left out",
         [](tagNVX_IPPARACFG_V40& r) {
             for (int i = 0; i < 64; ++i)
                 PutEntry(r, i, ("10.0.1." + std::to_string(i)).c_str(), true);
         },
         {Device(7, "10.0.0.21"), Device(8, "10.0.1.4", 2)},
         {{8, {5, 2}}},
         {9},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        std::memset(&m_record, 0, sizeof m_record);
        c.prepare(m_record);
        corvane::test::LogCapture log;
        const Result result = Run(c.devices);
        ASSERT_TRUE(result.completed);
        Filled filled;
        for (int slot = 0; slot < 64; ++slot) {
            const NVX_STREAM_MODE_ENTRY& s = result.record.streams[slot];
            if (s.streamType == NVX_STREAM_DIRECT && s.deviceIDLow != 0) {
                filled[slot] = {s.deviceIDLow, s.channel};
                EXPECT_EQ(result.record.devices[s.deviceIDLow - 1].enable, 1) << "slot " << slot;
            }
        }
        EXPECT_EQ(filled, c.filled);
        QList<int> added;
        for (const tagAddedChannInfo& info : result.added)
            added << info.slotNumber;
        EXPECT_EQ(added, c.added);
        std::size_t refusals = 0;
        for (std::size_t at = log.Text().find("not imported"); at != std::string::npos;
             at = log.Text().find("not imported", at + 1))
            ++refusals;
        for (std::size_t at = log.Text().find("already"); at != std::string::npos; at = log.Text().find("already", at + 1))
            ++refusals;
        EXPECT_EQ(refusals, c.refusals);
        EXPECT_FALSE(log.Contains("cam-pw")) << "no password in the log";
        const auto onRecorder = OnRecorder();
        ASSERT_TRUE(onRecorder);
        EXPECT_EQ(std::memcmp(&*onRecorder, &result.record, sizeof result.record), 0)
            << "the recorder holds what the thread set";
    }
}

TEST_F(ImportCameraThreadTest, TheAddedChannelsTellAddressPortAndChannelAsTheDeviceGaveThem)
{
    const std::string long_(140, 'd');
    const Result result = Run({Device(0, "192.168.100.201", 260, 70000), Device(1, long_, 2)});
    ASSERT_TRUE(result.completed);
    ASSERT_EQ(result.added.size(), 2);
    EXPECT_STREQ(result.added[0].address, "192.168.100.201");
    EXPECT_EQ(result.added[0].port, 70000 & 0xFFFF);
    EXPECT_EQ(result.added[0].deviceChannel, 260) << "the added record keeps the device's channel";
    EXPECT_EQ(result.record.streams[0].channel, 260 & 0xFF);
    EXPECT_EQ(result.record.streams[0].enable, 1);
    EXPECT_EQ(std::strlen(result.added[1].address), 128u) << "cut to the record's 128 characters";
    EXPECT_EQ(std::string(result.record.devices[1].domain, 64), long_.substr(0, 64))
        << "a name goes to the domain field, cut to it";
}

TEST_F(ImportCameraThreadTest, ARefusedRecordIsNeverHandedOver)
{
    struct Case
    {
        const char* shows;
        int login;
        bool scriptFailure;
    };
    const Case cases[] = {
        {"the recorder refuses the record", kLogin, true},
        {"no recorder is logged in", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        if (c.scriptFailure)
            Site()->ScriptOutcome("NVX_SetDVRConfig", simsite::Outcome::Failure(NVX_ERR_NOT_CONNECTED));
        const Result result = Run({Device(0, "10.0.0.21")}, c.login);
        EXPECT_TRUE(result.refused);
        EXPECT_FALSE(result.completed);
        const auto onRecorder = OnRecorder();
        ASSERT_TRUE(onRecorder);
        EXPECT_EQ(onRecorder->streams[0].deviceIDLow, 0) << "the recorder's table is unchanged";
    }
}

TEST_F(ImportCameraThreadTest, AnEmptyListStillSetsTheRecordAndHandsItOver)
{
    PutEntry(m_record, 0, "10.0.0.50", true);
    PutSlot(m_record, 1, 0, 2);
    const Result result = Run({});
    EXPECT_TRUE(result.completed);
    EXPECT_TRUE(result.added.isEmpty());
    EXPECT_EQ(std::memcmp(&result.record, &m_record, sizeof m_record), 0);
    EXPECT_EQ(OnRecorder()->streams[1].deviceIDLow, 1);
}

}  // namespace import_camera_thread_test
