#include "SimulatedSite/ConfigStore.h"

#include "support/LogCapture.h"
#include "StoreTexts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <fstream>
#include <string>
#include <vector>

namespace config_store_test {

using simsite::CConfigStore;
using simsite::ConfigKey;
using corvane::test::Contents;

class ConfigStoreTest : public ::testing::Test
{
protected:
    std::string Path(const char* name = "store.json") const { return m_dir.filePath(name).toStdString(); }

    QTemporaryDir m_dir;
};

TEST_F(ConfigStoreTest, BlocksComeBackByteForByte)
{
    CConfigStore::Blocks blocks;
    std::vector<std::uint8_t> face(892, 0);
    face[0] = 0x7c;
    face[3] = 0x01;    // inside the first run
    face[20] = 0xff;   // after a gap of zeros
    face[891] = 0x80;  // the last byte
    blocks[ConfigKey("REC-1", 3352, 2, 1)] = face;
    blocks[ConfigKey("REC-1", 1100, -1, 0)] = std::vector<std::uint8_t>(180, 0);  // all zeros
    std::vector<std::uint8_t> full(276, 0xab);
    blocks[ConfigKey("CAM \"7\"", 1242, 0, 0)] = full;

    CConfigStore store(Path());
    ASSERT_TRUE(store.Save(blocks));
    EXPECT_LT(Contents(Path()).size(), 2000u) << "zeros are not written out";

    CConfigStore::Blocks back;
    ASSERT_TRUE(CConfigStore(Path()).Load(back));
    EXPECT_EQ(back, blocks);
    EXPECT_FALSE(std::ifstream(Path("store.json.new")).good()) << "no temporary is left";
}

// JSON carries UTF-8 only: its writer put U+FFFD for a byte such as FF, so
// the blocks of such a GUID came back under another, shared by every GUID
// that differs from it in such bytes alone.
TEST_F(ConfigStoreTest, BlocksOfAGuidThatIsNotUtf8ComeBackUnderItsOwnGuid)
{
    const struct
    {
        const char* what;
        std::string guid;
        const char* written;  // how the file names the device
    } cases[] = {
        {"a byte FF", "CAM-\xff", R"("deviceHex":"43414d2dff")"},
        {"another byte where FF was", "CAM-\xfe", R"("deviceHex":"43414d2dfe")"},
        {"a character cut short", "CAM-\xc3", R"("deviceHex":"43414d2dc3")"},
        {"UTF-8, kept as text", "CAM-\xc3\xa9", R"("device":"CAM-\u00e9")"},
    };
    CConfigStore::Blocks blocks;
    for (const auto& c : cases)
        blocks[ConfigKey(c.guid, 1100, -1, 0)] = std::vector<std::uint8_t>(180, std::uint8_t(c.guid.back()));
    ASSERT_TRUE(CConfigStore(Path()).Save(blocks));

    const std::string text = Contents(Path());
    for (const auto& c : cases)
        EXPECT_NE(text.find(c.written), std::string::npos) << c.what << "\n" << text;
    CConfigStore::Blocks back;
    ASSERT_TRUE(CConfigStore(Path()).Load(back));
    EXPECT_EQ(back, blocks);
}

TEST_F(ConfigStoreTest, NoFileIsAnEmptyStore)
{
    CConfigStore::Blocks blocks{{ConfigKey("X", 1100, -1, 0), std::vector<std::uint8_t>(180, 1)}};
    ASSERT_TRUE(CConfigStore(Path()).Load(blocks));
    EXPECT_TRUE(blocks.empty());
}

TEST_F(ConfigStoreTest, ADamagedStoreIsKeptAsideAndReadAsEmpty)
{
    const std::string good = R"({"format":"corvane-site-config","version":1,"blocks":[)"
                             R"({"device":"D","command":1100,"channel":-1,"group":0,"size":180,"runs":[[4,"0102"]]}]})";
    struct Case
    {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"not JSON", "\x01\x02garbage"},
        {"another document", R"({"devices":[]})"},
        {"another version", R"({"format":"corvane-site-config","version":2,"blocks":[]})"},
        {"a size other than the kind's",
         R"({"format":"corvane-site-config","version":1,"blocks":[)"
         R"({"device":"D","command":1100,"channel":-1,"group":0,"size":181,"runs":[]}]})"},
        {"an unknown command", R"({"format":"corvane-site-config","version":1,"blocks":[)"
                               R"({"device":"D","command":7,"channel":-1,"group":0,"size":180,"runs":[]}]})"},
        {"a run past the end",
         R"({"format":"corvane-site-config","version":1,"blocks":[)"
         R"({"device":"D","command":1100,"channel":-1,"group":0,"size":180,"runs":[[179,"0102"]]}]})"},
        {"bytes that are not hexadecimal",
         R"({"format":"corvane-site-config","version":1,"blocks":[)"
         R"({"device":"D","command":1100,"channel":-1,"group":0,"size":180,"runs":[[4,"zz"]]}]})"},
        {"a device in hexadecimal that is not",
         R"({"format":"corvane-site-config","version":1,"blocks":[)"
         R"({"deviceHex":"4x","command":1100,"channel":-1,"group":0,"size":180,"runs":[]}]})"},
        {"a block without its channel", R"({"format":"corvane-site-config","version":1,"blocks":[)"
                                        R"({"device":"D","command":1100,"group":0,"size":180,"runs":[]}]})"},
        {"nesting too deep", std::string(100000, '[')},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const std::string path = dir.filePath("store.json").toStdString();
        std::ofstream(path, std::ios::binary) << c.text;
        corvane::test::LogCapture log;
        CConfigStore::Blocks blocks;
        ASSERT_TRUE(CConfigStore(path).Load(blocks)) << c.what;
        EXPECT_TRUE(blocks.empty()) << c.what;
        EXPECT_TRUE(log.Contains("is damaged")) << c.what;
        EXPECT_FALSE(std::ifstream(path).good()) << c.what << ": the damaged file no longer stands in the way";
        EXPECT_EQ(Contents(path + ".damaged"), c.text) << c.what << ": kept as it was";
    }

    std::ofstream(Path(), std::ios::binary) << good;
    CConfigStore::Blocks blocks;
    ASSERT_TRUE(CConfigStore(Path()).Load(blocks));
    ASSERT_EQ(blocks.size(), 1u) << "the good document itself reads";
    EXPECT_EQ(blocks.begin()->second[5], 2);
}

TEST_F(ConfigStoreTest, AnEarlierDamagedStoreIsNeverOverwritten)
{
    std::ofstream(Path(), std::ios::binary) << "first";
    CConfigStore::Blocks blocks;
    ASSERT_TRUE(CConfigStore(Path()).Load(blocks));
    std::ofstream(Path(), std::ios::binary) << "second";
    ASSERT_TRUE(CConfigStore(Path()).Load(blocks));
    EXPECT_EQ(Contents(Path("store.json.damaged")), "first");
    EXPECT_EQ(Contents(Path("store.json.damaged-2")), "second");
}

TEST_F(ConfigStoreTest, AStoreThatCannotBeWrittenKeepsTheOldOne)
{
    CConfigStore store(Path());
    CConfigStore::Blocks blocks{{ConfigKey("D", 1100, -1, 0), std::vector<std::uint8_t>(180, 1)}};
    ASSERT_TRUE(store.Save(blocks));
    const std::string before = Contents(Path());

    QDir(m_dir.path()).mkdir("store.json.new/");  // the temporary cannot be made
    std::ofstream(Path("store.json.new/x")) << "x";
    corvane::test::LogCapture log;
    blocks.begin()->second[0] = 2;
    EXPECT_FALSE(store.Save(blocks));
    EXPECT_TRUE(log.Contains("cannot be written"));
    EXPECT_EQ(Contents(Path()), before);
}

}  // namespace config_store_test
