// The files the site's devices keep their state in, loaded as the client's
// plug-ins load them (a site file asking to keep state, a data directory):
// what may stand at their names and at their temporaries, and writes that do
// not go in, each answered through the call that made it.
#include "NuvexSDK/DeviceConfig.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/DeviceConfigFile.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "SimulatedSite/StateStore.h"
#include "SimulatedSite/StoreFile.h"
#include "libFoundry/DataFolderWrites.h"
#include "libFoundry/SetAsideDatabases.h"
#include "support/FileSizeLimit.h"
#include "support/LogCapture.h"
#include "StoreTexts.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <climits>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace device_files_test {

using simsite::CSite;
using corvane::test::Contents;

constexpr int kLogin = 5;
constexpr char kSite[] = R"({"persistConfig": true, "devices": [
  {"guid": "NVR-1", "name": "Recorder", "address": "192.0.2.10", "port": 8000, "loginID": 5,
   "channels": [{"number": 1, "name": "Dock"}]},
  {"guid": "NVR-2", "name": "Spare", "address": "192.0.2.12", "port": 8000, "added": false}]})";

CSite* Site()
{
    return CSite::Instance();
}

mode_t Type(const std::string& path)
{
    struct stat status = {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// One write of the client that a device file keeps; true when the call
// answers that it was done.
struct Writer
{
    const char* what;
    const char* file;
    const char* soundText;  // an empty store of the file's kind
    std::function<bool()> write;
};

const char kStateSound[] = R"({"format":"corvane-site-state","version":1,"entries":[]})";
const char kConfigSound[] = R"({"format":"corvane-site-config","version":1,"blocks":[]})";

// Each write changes what is kept, so that each one reaches the file.
const std::vector<Writer>& Writers()
{
    static const std::vector<Writer> writers = {
        {"the devices the operator added", simsite::CStateStore::kFileName, kStateSound,
         [] {
             const simsite::DeviceInfo spare = *Site()->FindDeviceByGUID("NVR-2");
             return Site()->SetDeviceAdded(spare.family, spare.id, !spare.added);
         }},
        {"an arming switch", simsite::CStateStore::kFileName, kStateSound,
         [] { return Site()->Arming().Apply("NVR-1", !Site()->Arming().Get("NVR-1").enabled); }},
        {"a configuration block", simsite::CDeviceConfigFile::kStoreName, kConfigSound,
         [] {
             NVX_RECORD_V40 record{};
             std::uint32_t returned = 0;
             if (!NVX_GetDVRConfig(kLogin, 1008, 1, &record, sizeof record, &returned))
                 return false;
             record.byStreamType = record.byStreamType == 0 ? 1 : 0;
             const bool done = NVX_SetDVRConfig(kLogin, 1009, 1, &record, sizeof record);
             if (!done) {
                 EXPECT_EQ(NVX_GetLastError(), std::uint32_t(simsite::kStateNotKept)) << "the call tells why";
             }
             return done;
         }},
    };
    return writers;
}

class DeviceFilesTest : public ::testing::Test
{
protected:
    void SetUp() override { Site()->Reset(); }
    void TearDown() override { Site()->Reset(); }

    // A new data directory for the next start, and the path of the file in it.
    std::string Fresh(const char* file)
    {
        Site()->Reset();
        m_data = std::make_unique<QTemporaryDir>();
        return Path(file);
    }
    std::string Path(const std::string& name) const
    {
        return m_data->filePath(QString::fromStdString(name)).toStdString();
    }
    std::string Outside() const { return m_outside.filePath(QStringLiteral("outside.json")).toStdString(); }
    // The client's start: the site file read, the stores found in the data
    // directory; it never waits on what it finds there.
    void Start() const
    {
        ASSERT_TRUE(simsite::CSiteFile::LoadText(*Site(), kSite, "site.json", m_data->path().toStdString()));
    }

    std::unique_ptr<QTemporaryDir> m_data = std::make_unique<QTemporaryDir>();
    QTemporaryDir m_outside;
};

// Nothing but a regular file of the user is read; whatever else stands at a
// device file's name stays as it is, and the writes it would take are refused.
TEST_F(DeviceFilesTest, ALinkAFifoOrAFolderAtADeviceFileIsLeftAsItIsAndNothingIsKept)
{
    const struct
    {
        const char* what;
        std::function<void(const std::string& path)> make;
        mode_t type;
    } intruders[] = {
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, S_IFIFO},
        {"a link", [this](const std::string& path) { ASSERT_EQ(::symlink(Outside().c_str(), path.c_str()), 0); },
         S_IFLNK},
        {"a folder", [](const std::string& path) { ASSERT_EQ(::mkdir(path.c_str(), 0700), 0); }, S_IFDIR},
    };
    for (const Writer& writer : Writers()) {
        for (const auto& intruder : intruders) {
            SCOPED_TRACE(std::string(writer.what) + ", " + intruder.what);
            const std::string path = Fresh(writer.file);
            std::ofstream(Outside(), std::ios::binary) << writer.soundText;
            intruder.make(path);
            corvane::test::LogCapture log;
            Start();
            EXPECT_TRUE(log.Contains("is not read"));
            EXPECT_FALSE(writer.write()) << "nothing is kept";
            EXPECT_EQ(Type(path), intruder.type) << "left as it is";
            EXPECT_EQ(Type(path + ".damaged"), mode_t(0)) << "not set aside either";
            EXPECT_EQ(Contents(Outside()), writer.soundText) << "nothing is written through a link";
        }
    }
}

// A hard link is the user's own regular file under a second name: it is read,
// and a write replaces this name only, so the other file keeps its bytes.
TEST_F(DeviceFilesTest, AHardLinkAtADeviceFileIsReadAndNeverWrittenThrough)
{
    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.what);
        const std::string path = Fresh(writer.file);
        std::ofstream(Outside(), std::ios::binary) << writer.soundText;
        ASSERT_EQ(::link(Outside().c_str(), path.c_str()), 0);
        Start();
        EXPECT_TRUE(writer.write());
        EXPECT_EQ(Contents(Outside()), writer.soundText);
        EXPECT_NE(Contents(path), writer.soundText) << "the store itself took the write";
    }
}

// A leftover temporary, a link or another file's hard link at "<file>.new" is
// taken away, never written through or waited on; the write goes in.
TEST_F(DeviceFilesTest, WhateverStandsAtTheTemporaryIsReplacedAndTheWriteGoesIn)
{
    const struct
    {
        const char* what;
        std::function<void(const std::string& outside, const std::string& temporary)> make;
    } intruders[] = {
        {"a FIFO",
         [](const std::string&, const std::string& temporary) { ASSERT_EQ(::mkfifo(temporary.c_str(), 0600), 0); }},
        {"a link", [](const std::string& outside,
                      const std::string& temporary) { ASSERT_EQ(::symlink(outside.c_str(), temporary.c_str()), 0); }},
        {"a hard link", [](const std::string& outside,
                           const std::string& temporary) { ASSERT_EQ(::link(outside.c_str(), temporary.c_str()), 0); }},
        {"a leftover",
         [](const std::string&, const std::string& temporary) { std::ofstream(temporary) << "half a store"; }},
    };
    for (const Writer& writer : Writers()) {
        for (const auto& intruder : intruders) {
            SCOPED_TRACE(std::string(writer.what) + ", " + intruder.what);
            const std::string path = Fresh(writer.file);
            std::ofstream(Outside(), std::ios::binary) << "the outside file's own text";
            Start();
            intruder.make(Outside(), path + ".new");
            EXPECT_TRUE(writer.write());
            EXPECT_EQ(Contents(Outside()), "the outside file's own text");
            EXPECT_EQ(Type(path), mode_t(S_IFREG));
            EXPECT_EQ(Type(path + ".new"), mode_t(0));
            struct stat status = {};
            ASSERT_EQ(::stat(path.c_str(), &status), 0);
            EXPECT_EQ(status.st_mode & 0777, 0600u);
            EXPECT_EQ(status.st_nlink, 1u);
        }
    }
}

// A file bigger than any the store writes is none of its own: it is set aside
// unread, whole, and the devices are kept again from their description.
TEST_F(DeviceFilesTest, AFileBeyondTheBoundIsSetAsideUnread)
{
    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.what);
        const std::string path = Fresh(writer.file);
        std::string big(writer.soundText);
        big.resize(simsite::store_file::kMostBytes + 1, ' ');  // sound but for its size
        std::ofstream(path, std::ios::binary) << big;
        Foundry::CSetAsideDatabases::Take();
        corvane::test::LogCapture log;
        Start();
        EXPECT_TRUE(log.Contains("is damaged"));
        EXPECT_EQ(Contents(path + ".damaged").size(), big.size()) << "kept whole";
        const std::vector<Foundry::SetAsideDatabase> told = Foundry::CSetAsideDatabases::Take();
        ASSERT_EQ(told.size(), 1u) << "the operator is told";
        EXPECT_EQ(told[0].Name, writer.file);
        EXPECT_EQ(told[0].KeptAs, path + ".damaged");
        EXPECT_TRUE(writer.write());
    }
}

TEST_F(DeviceFilesTest, AFileOfAnotherUserIsNotRead)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give a file away";
    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.what);
        const std::string path = Fresh(writer.file);
        std::ofstream(path, std::ios::binary) << writer.soundText;
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
        Start();
        EXPECT_FALSE(writer.write());
        EXPECT_EQ(Contents(path), writer.soundText);
    }
}

// Writes that do not go in answer so through the call that made them, and
// what was kept before stays: a full disk, a folder put in the file's place
// while the client runs, and a damaged file that cannot be renamed aside (a
// name with no room for ".damaged"), after which the site keeps nothing.
TEST_F(DeviceFilesTest, AWriteThatDoesNotGoInAnswersThatItIsNotKept)
{
    const struct
    {
        const char* what;
        std::function<void(const std::string& path)> spoil;
    } faults[] = {
        {"a full disk", nullptr},
        {"a folder in the file's place",
         [](const std::string& path) {
             ASSERT_EQ(std::remove(path.c_str()), 0);
             ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
         }},
    };
    for (const Writer& writer : Writers()) {
        for (const auto& fault : faults) {
            SCOPED_TRACE(std::string(writer.what) + ", " + fault.what);
            const std::string path = Fresh(writer.file);
            Start();
            ASSERT_TRUE(writer.write());
            const std::string kept = Contents(path);
            corvane::test::LogCapture log;
            std::optional<corvane::test::FileSizeLimit> full;
            if (fault.spoil)
                fault.spoil(path);
            else
                full.emplace(16);
            EXPECT_FALSE(writer.write());
            full.reset();
            // The log itself cannot grow on the full disk.
            if (fault.spoil)
                EXPECT_TRUE(log.Contains("cannot be written"));
            else
                EXPECT_EQ(Contents(path), kept);
            EXPECT_EQ(Type(path + ".new"), mode_t(0)) << "no temporary is left";
        }
    }
}

TEST_F(DeviceFilesTest, AfterADamagedFileThatCannotBeSetAsideNoWriteAnswersDone)
{
    const std::string name(NAME_MAX - 4, 'd');  // ".damaged" does not fit beside it
    const std::string state = Path(name);
    const std::string config = Path(name.substr(1) + "c");
    std::ofstream(state) << "damaged";
    std::ofstream(config) << "damaged";
    Start();
    simsite::PTZChannelInfo dome;
    dome.channel = {"NVR-1", 1};
    Site()->PTZ().SetChannel(dome);
    corvane::test::LogCapture log;
    EXPECT_FALSE(Site()->KeepStateIn(state));
    EXPECT_FALSE(Site()->Config().AttachStore(config));
    EXPECT_TRUE(log.Contains("cannot be put aside"));
    for (const Writer& writer : Writers())
        EXPECT_FALSE(writer.write()) << writer.what;
    EXPECT_EQ(Site()->PTZ().Update({"NVR-1", 1}, [](simsite::PTZChannelInfo& info) { info.presets[3] = {}; }),
              simsite::PTZUpdate::NotKept);
    EXPECT_EQ(Contents(state), "damaged");
    EXPECT_EQ(Contents(config), "damaged");
}

// The operator hears when the devices' files stop taking writes, once for
// all of them, and when they take them again.
TEST_F(DeviceFilesTest, TheDataFolderWatchHearsWhenTheDevicesFilesStopAndGoOn)
{
    struct Heard
    {
        std::mutex mutex;
        std::vector<std::pair<bool, std::string>> news;
    } heard;
    Foundry::CDataFolderWrites::SetListener([&heard](bool writable, const std::string& reason) {
        std::lock_guard<std::mutex> lock(heard.mutex);
        heard.news.emplace_back(writable, reason);
    });
    Start();
    const std::string temporary = Path(std::string(simsite::CStateStore::kFileName) + ".new");
    ASSERT_EQ(::mkdir(temporary.c_str(), 0700), 0);
    std::ofstream(temporary + "/x") << "x";
    EXPECT_FALSE(Writers()[0].write());
    EXPECT_FALSE(Writers()[1].write());
    EXPECT_TRUE(Writers()[2].write()) << "the other file still takes its writes";
    ASSERT_EQ(std::remove((temporary + "/x").c_str()), 0);
    ASSERT_EQ(::rmdir(temporary.c_str()), 0);
    EXPECT_TRUE(Writers()[1].write());
    Foundry::CDataFolderWrites::SetListener(nullptr);
    ASSERT_EQ(heard.news.size(), 2u);
    EXPECT_FALSE(heard.news[0].first);
    EXPECT_NE(heard.news[0].second.find(simsite::CStateStore::kFileName), std::string::npos) << heard.news[0].second;
    EXPECT_TRUE(heard.news[1].first);
}

}  // namespace device_files_test
