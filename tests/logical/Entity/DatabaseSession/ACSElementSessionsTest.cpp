#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "DatabaseTest.h"
#include "EntityRows.h"
#include "logical/Entity/DatabaseSession/ACSAlarmInputSession.h"
#include "logical/Entity/DatabaseSession/ACSCardReaderSession.h"
#include "logical/Entity/DatabaseSession/ACSDoorSession.h"

namespace corvane::test {
namespace acs_element_sessions_test {

// What the tests need to know of each element table; column indexes are the table's.
struct Doors
{
    using Session = ACSDoorSession;
    using Info = ACSDoorInfo;
    static constexpr const char* kTable = "ACSDoor";
    static constexpr int kColumnCount = 6;
    static constexpr int kNameColumn = 4;

    static Info Make(std::uint32_t id, const std::string& deviceGuid, const std::string& guid)
    {
        Info door;
        door.ID = id;
        door.DeviceID = 40 + id;
        door.DoorGUID = guid;
        door.DeviceGUID = deviceGuid;
        door.Name = "Door 'main'";
        door.DoorNo = 2;
        return door;
    }
    static auto Fields(const Info& d) { return std::tie(d.ID, d.DeviceID, d.DoorGUID, d.DeviceGUID, d.Name, d.DoorNo); }
};

struct CardReaders
{
    using Session = ACSCardReaderSession;
    using Info = ACSCardReaderInfo;
    static constexpr const char* kTable = "ACSCardReader";
    static constexpr int kColumnCount = 7;
    static constexpr int kNameColumn = 5;

    static Info Make(std::uint32_t id, const std::string& deviceGuid, const std::string& guid)
    {
        Info reader;
        reader.ID = id;
        reader.DoorID = 20 + id;
        reader.DeviceID = 40 + id;
        reader.CardReaderGUID = guid;
        reader.DeviceGUID = deviceGuid;
        reader.Name = "Reader 'in'";
        reader.CardReadNo = 3;
        return reader;
    }
    static auto Fields(const Info& r)
    {
        return std::tie(r.ID, r.DoorID, r.DeviceID, r.CardReaderGUID, r.DeviceGUID, r.Name, r.CardReadNo);
    }
};

struct AlarmInputs
{
    using Session = ACSAlarmInputSession;
    using Info = ACSAlarmInputInfo;
    static constexpr const char* kTable = "ACSAlarmInput";
    static constexpr int kColumnCount = 7;
    static constexpr int kNameColumn = 4;

    static Info Make(std::uint32_t id, const std::string& deviceGuid, const std::string& guid)
    {
        Info input;
        input.ID = id;
        input.DeviceID = 40 + id;
        input.AlarmInputGUID = guid;
        input.DeviceGUID = deviceGuid;
        input.Name = "Input 'z'";
        input.AlarmInputNo = 4;
        input.ZoneInput = true;
        return input;
    }
    static auto Fields(const Info& a)
    {
        return std::tie(a.ID, a.DeviceID, a.AlarmInputGUID, a.DeviceGUID, a.Name, a.AlarmInputNo, a.ZoneInput);
    }
};

template <class Table>
class ACSElementSessionsTest : public DatabaseTest
{
protected:
    using Session = typename Table::Session;
    using Info = typename Table::Info;

    static std::vector<Info> Query(const std::string& deviceGuid)
    {
        std::vector<Info> rows;
        Session::Query(rows, deviceGuid);
        return rows;
    }

    // Two elements of device "dev'1" and one of "dev'2".
    static void InsertThree()
    {
        Session::Insert(Table::Make(1, "dev'1", "el'1"));
        Session::Insert(Table::Make(2, "dev'1", "el'2"));
        Session::Insert(Table::Make(3, "dev'2", "el'3"));
    }
};

using Tables = ::testing::Types<Doors, CardReaders, AlarmInputs>;
TYPED_TEST_SUITE(ACSElementSessionsTest, Tables);

TYPED_TEST(ACSElementSessionsTest, QueryListsTheRowsOfOneDeviceWithQuotesIntact)
{
    EXPECT_EQ(0, TestFixture::Session::QueryMaxID());
    this->InsertThree();

    const auto rows = this->Query("dev'1");
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(TypeParam::Fields(TypeParam::Make(1, "dev'1", "el'1")), TypeParam::Fields(rows[0]));
    EXPECT_EQ(TypeParam::Fields(TypeParam::Make(2, "dev'1", "el'2")), TypeParam::Fields(rows[1]));
    EXPECT_TRUE(this->Query("no such device").empty());
    EXPECT_EQ(3, TestFixture::Session::QueryMaxID());
}

TYPED_TEST(ACSElementSessionsTest, RenameChangesOnlyTheNameOfItsRow)
{
    this->InsertThree();
    auto expected = StoredRows(TypeParam::kTable, TypeParam::kColumnCount);
    const std::string longName = std::string(63, 'n') + "\xC3\xA9";  // 65 bytes
    expected[1][TypeParam::kNameColumn] = std::string(63, 'n');

    TestFixture::Session::UpdateDeviceInfo(longName, "el'2");

    EXPECT_EQ(expected, StoredRows(TypeParam::kTable, TypeParam::kColumnCount));
}

TYPED_TEST(ACSElementSessionsTest, RemoveDeletesOnlyItsRow)
{
    this->InsertThree();
    auto expected = StoredRows(TypeParam::kTable, TypeParam::kColumnCount);
    expected.erase(expected.begin());

    TestFixture::Session::Remove("el'1");

    EXPECT_EQ(expected, StoredRows(TypeParam::kTable, TypeParam::kColumnCount));
}

TYPED_TEST(ACSElementSessionsTest, LongGuidsAreCutAndStillAddressTheirRow)
{
    const std::string longGuid = std::string(130, 'g');
    TestFixture::Session::Insert(TypeParam::Make(1, longGuid, longGuid));

    EXPECT_EQ(std::string(128, 'g'), StoredText(std::string("SELECT DeviceGUID FROM ") + TypeParam::kTable));
    EXPECT_EQ(1u, this->Query(longGuid).size());

    TestFixture::Session::Remove(longGuid);
    EXPECT_TRUE(this->Query(longGuid).empty());
}

using ACSAlarmInputSessionTest = DatabaseTest;

TEST_F(ACSAlarmInputSessionTest, ZoneInputIsWrittenAsOneAndAnyNonZeroReadsAsTrue)
{
    ACSAlarmInputSession::Insert(AlarmInputs::Make(1, "dev", "in"));
    EXPECT_EQ(1, StoredInt("SELECT ZoneInput FROM ACSAlarmInput WHERE ID = 1"));

    EntityDB().Execute("UPDATE ACSAlarmInput SET ZoneInput = 2");
    std::vector<ACSAlarmInputInfo> inputs;
    ACSAlarmInputSession::Query(inputs, "dev");
    ASSERT_EQ(1u, inputs.size());
    EXPECT_TRUE(inputs[0].ZoneInput);
}

}  // namespace acs_element_sessions_test
}  // namespace corvane::test
