#include "logical/System/KeyMapConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DatabaseTest.h"
#include "System/ConfigTables.h"
#include "logical/PublicInterface/ISystemManager.h"
#include "logical/System/DatabaseSession/KeyMapSession.h"

namespace corvane::test {
namespace key_map_config_test {

// Each member with the range of keys the operator may remap.
template <class Config, class Record, int FirstRemappable>
struct Member
{
    using ConfigType = Config;
    using RecordType = Record;
    static constexpr int kFirstRemappable = FirstRemappable;
};

using Members = ::testing::Types<Member<CJoystickConfig, JoystickStruct, 8>, Member<CKeyboardConfig, KeyboardStruct, 4>,
                                 Member<CUSBKeyboardConfig, USBKeyboardStruct, 12>>;

template <class M>
class KeyMapConfigTest : public DatabaseTest
{
protected:
    using Config = typename M::ConfigType;
    using Record = typename M::RecordType;
    static constexpr int kKeys = Record::kKeyCount;

    static std::int64_t StoredRows() { return StoredCount(Record::kTable); }

    static Config Loaded()
    {
        Config config;
        config.InitConfig();
        return config;
    }
};
TYPED_TEST_SUITE(KeyMapConfigTest, Members);

TYPED_TEST(KeyMapConfigTest, AnEmptyTableGivesTheDefaults)
{
    using Record = typename TestFixture::Record;
    const auto config = TestFixture::Loaded();
    std::vector<std::int32_t> keys;
    EXPECT_TRUE(config.GetAllKeyTypes(keys));
    ASSERT_EQ(static_cast<std::size_t>(TestFixture::kKeys), keys.size());
    for (int key = 0; key < TestFixture::kKeys; ++key) {
        EXPECT_EQ(key, keys[key]);
        EXPECT_EQ(Record::kDefaults[key], config.GetOperationType(key)) << "key " << key;
    }
    EXPECT_EQ(0, config.GetOperationType(-1));
    EXPECT_EQ(0, config.GetOperationType(TestFixture::kKeys));
    EXPECT_EQ(0, TestFixture::StoredRows());
}

TYPED_TEST(KeyMapConfigTest, OnlyTheRemappableKeysTakeAnOperation)
{
    typename TestFixture::Config config;
    for (int key = -1; key <= TestFixture::kKeys; ++key) {
        SCOPED_TRACE(key);
        const bool remappable = key >= TypeParam::kFirstRemappable && key < TestFixture::kKeys;
        const std::int32_t before = config.GetOperationType(key);
        EXPECT_EQ(remappable, config.SetOperationType(key, 0));
        EXPECT_EQ(remappable ? 0 : before, config.GetOperationType(key));
    }
}

TYPED_TEST(KeyMapConfigTest, TheLowestKeyHoldingAnOperationAnswersForIt)
{
    typename TestFixture::Config config;
    const int last = TestFixture::kKeys - 1;
    ASSERT_TRUE(config.SetOperationType(last, 0));
    EXPECT_EQ(-1, config.GetKeyType(0)) << "operation 0 is no operation, even on a key";
    EXPECT_EQ(-1, config.GetKeyType(999));

    ASSERT_TRUE(config.SetOperationType(last, 999));
    ASSERT_TRUE(config.SetOperationType(TypeParam::kFirstRemappable, 999));
    EXPECT_EQ(TypeParam::kFirstRemappable, config.GetKeyType(999));
    EXPECT_EQ(0, config.GetKeyType(14)) << "every device's key 0 is up";
}

TYPED_TEST(KeyMapConfigTest, OnlyAMappingOtherThanTheDefaultsIsStored)
{
    using Record = typename TestFixture::Record;
    typename TestFixture::Config config;
    const int last = TestFixture::kKeys - 1;
    config.Save();
    EXPECT_EQ(0, TestFixture::StoredRows()) << "an unchanged installation stores nothing";

    ASSERT_TRUE(config.SetOperationType(last, 601));
    config.Save();
    EXPECT_EQ(TestFixture::kKeys, TestFixture::StoredRows());
    EXPECT_EQ(601, TestFixture::Loaded().GetOperationType(last));

    // Mapped back by hand: the earlier mapping must not come back at the next start.
    ASSERT_TRUE(config.SetOperationType(last, Record::kDefaults[last]));
    config.Save();
    EXPECT_EQ(0, TestFixture::StoredRows());
    EXPECT_EQ(Record::kDefaults[last], TestFixture::Loaded().GetOperationType(last));

    ASSERT_TRUE(config.SetOperationType(last, 601));
    config.Save();
    config.Default();
    EXPECT_EQ(0, TestFixture::StoredRows());
    EXPECT_EQ(Record::kDefaults[last], config.GetOperationType(last));
    EXPECT_EQ(Record::kDefaults[last], TestFixture::Loaded().GetOperationType(last));
}

TYPED_TEST(KeyMapConfigTest, ARefusedSaveKeepsTheStoredMapping)
{
    typename TestFixture::Config config;
    const int last = TestFixture::kKeys - 1;
    ASSERT_TRUE(config.SetOperationType(last, 601));
    config.Save();
    {
        CRefusedWrites refused(TestFixture::Record::kTable);
        ASSERT_TRUE(config.SetOperationType(last, 504));
        config.Save();
    }
    EXPECT_EQ(TestFixture::kKeys, TestFixture::StoredRows());
    EXPECT_EQ(601, TestFixture::Loaded().GetOperationType(last));
}

TEST(KeyMapDefaultsTest, EachDeviceHasItsOwnKeysAndDefaults)
{
    CJoystickConfig joystick;
    CKeyboardConfig keyboard;
    CUSBKeyboardConfig usb;
    const IJoystickConfig& seenByPlugins = joystick;
    EXPECT_EQ(8, seenByPlugins.GetKeyType(101)) << "button 1 is preset 1";
    EXPECT_EQ(19, joystick.GetKeyType(13)) << "button 12 switches preview and PTZ";
    EXPECT_EQ(4, keyboard.GetKeyType(1)) << "Ctrl + Print Screen takes a snapshot";
    EXPECT_EQ(14, keyboard.GetKeyType(501)) << "0 is cruise 1";
    EXPECT_EQ(20, keyboard.GetKeyType(9));
    EXPECT_EQ(10, usb.GetKeyType(24)) << "the left button records";
    EXPECT_EQ(14, usb.GetKeyType(101));
}

using KeyboardTableTest = DatabaseTest;

TEST_F(KeyboardTableTest, StoredRowsOverrideTheirKeysOnly)
{
    for (const char* row : {"(5, 601)", "(6, 504)", "(21, 7)", "(-1, 7)", "(6, 503)"})
        ASSERT_TRUE(ConfigDB().Execute(std::string("INSERT INTO Keyboard VALUES ") + row));
    CKeyboardConfig config;
    config.InitConfig();
    for (int key = 0; key < KeyboardStruct::kKeyCount; ++key) {
        const std::int32_t expected = key == 5 ? 601 : key == 6 ? 503 : KeyboardStruct::kDefaults[key];
        EXPECT_EQ(expected, config.GetOperationType(key)) << "key " << key;
    }

    ConfigDB().Execute("DELETE FROM Keyboard");
    ASSERT_TRUE(ConfigDB().Execute("INSERT INTO Keyboard VALUES (30, 601)"));
    KeyboardStruct record;
    EXPECT_FALSE(KeyboardSession::Query(record)) << "no row of a known key";
    EXPECT_TRUE(record.operations == KeyboardStruct::kDefaults);
}

}  // namespace key_map_config_test
}  // namespace corvane::test
