#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "EncryptedDatabaseTest.h"
#include "EntityRows.h"
#include "logical/Entity/DatabaseSession/ACSDeviceSession.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace acs_device_session_test {

constexpr int kColumnCount = 9;
constexpr int kUserNameColumn = 5;
constexpr int kUserPwdColumn = 6;

ACSDeviceInfo Device(std::uint32_t id, const std::string& guid)
{
    ACSDeviceInfo device;
    device.ID = id;
    device.DeviceGUID = guid;
    device.Name = "Gate 'A'";
    device.LoginAddress = "10.0.0.1";
    device.LoginPort = 8000;
    device.UserName = "ad'min";
    device.UserPwd = "pa'ss";
    device.DeviceType = 3;
    device.DeviceSN = "SN-'1'";
    return device;
}

auto Fields(const ACSDeviceInfo& d)
{
    return std::tie(d.ID, d.DeviceGUID, d.Name, d.LoginAddress, d.LoginPort, d.UserName, d.UserPwd, d.DeviceType,
                    d.DeviceSN);
}

std::vector<ACSDeviceInfo> QueryAll()
{
    std::vector<ACSDeviceInfo> devices;
    ACSDeviceSession::Query(devices);
    return devices;
}

using ACSDeviceSessionTest = EncryptedDatabaseTest;

TEST_F(ACSDeviceSessionTest, InsertedDeviceReadsBackWithQuotesAndPlainLogin)
{
    EXPECT_TRUE(QueryAll().empty());
    EXPECT_EQ(0, ACSDeviceSession::QueryMaxID());

    const ACSDeviceInfo device = Device(7, "{guid-'7'}");
    ACSDeviceSession::Insert(device);

    const std::vector<ACSDeviceInfo> devices = QueryAll();
    ASSERT_EQ(1u, devices.size());
    EXPECT_EQ(Fields(device), Fields(devices[0]));
    EXPECT_EQ(7, ACSDeviceSession::QueryMaxID());
}

TEST_F(ACSDeviceSessionTest, LoginIsStoredEncryptedAndNeverLogged)
{
    LogCapture log;
    ACSDeviceSession::Insert(Device(1, "g1"));
    ACSDeviceSession::UpdateLoginInfo("operator", "s3cret'pw", 1u);

    const std::vector<std::string> row = StoredRows("ACSDevice", kColumnCount).at(0);
    EXPECT_NE("operator", row[kUserNameColumn]);
    EXPECT_NE("s3cret'pw", row[kUserPwdColumn]);
    EXPECT_EQ("operator", Decrypted(row[kUserNameColumn]));
    EXPECT_EQ("s3cret'pw", Decrypted(row[kUserPwdColumn]));
    EXPECT_FALSE(log.Contains("s3cret"));
}

TEST_F(ACSDeviceSessionTest, LoginWrittenInPlainTextIsReadAsItStands)
{
    ACSDeviceSession::Insert(Device(1, "g1"));
    EntityDB().Execute("UPDATE ACSDevice SET UserPwd = 'plain-password' WHERE ID = 1");

    const std::vector<ACSDeviceInfo> devices = QueryAll();
    ASSERT_EQ(1u, devices.size());
    EXPECT_EQ("plain-password", devices[0].UserPwd);
    EXPECT_EQ("ad'min", devices[0].UserName);
}

TEST_F(ACSDeviceSessionTest, FailedEncryptionWritesNothing)
{
    ACSDeviceSession::Insert(Device(1, "g1"));
    const auto before = StoredRows("ACSDevice", kColumnCount);
    BreakAESParams();
    LogCapture log;

    ACSDeviceSession::Insert(Device(2, "g2"));
    ACSDeviceSession::UpdateLoginInfo("new-user", "new-secret", "g1");
    ACSDeviceSession::UpdateLoginInfo("new-user", "new-secret", 1u);

    EXPECT_EQ(before, StoredRows("ACSDevice", kColumnCount));
    EXPECT_TRUE(log.Contains("The access-control device login encode is failed!"));
    EXPECT_FALSE(log.Contains("new-secret"));
}

TEST_F(ACSDeviceSessionTest, TextsAreCutToTheirWidthsOnWholeCharacters)
{
    const std::string name63 = std::string(63, 'n') + "\xC3\xA9";  // 65 bytes, the last character two bytes
    ACSDeviceInfo device = Device(1, std::string(130, 'g'));
    device.Name = name63;
    device.LoginAddress = std::string(80, 'a');
    device.UserPwd = std::string(70, 'p');
    ACSDeviceSession::Insert(device);

    const std::vector<std::string> row = StoredRows("ACSDevice", kColumnCount).at(0);
    EXPECT_EQ(std::string(128, 'g'), row[1]);
    EXPECT_EQ(std::string(63, 'n'), row[2]);
    EXPECT_EQ(std::string(64, 'a'), row[3]);
    EXPECT_EQ(std::string(64, 'p'), Decrypted(row[kUserPwdColumn]));

    // A GUID longer than its column still finds the row it was stored as.
    ACSDeviceSession::UpdateDeviceInfo(std::string(80, 'x'), "sn", std::string(130, 'g'));
    const ACSDeviceInfo read = QueryAll().at(0);
    EXPECT_EQ(std::string(64, 'x'), read.Name);
    EXPECT_EQ("sn", read.DeviceSN);
}

TEST_F(ACSDeviceSessionTest, EachUpdateChangesOnlyItsColumnsOfOnlyItsRow)
{
    struct Case
    {
        const char* operation;
        std::function<void()> update;                      // of the row with ID 1 and GUID "g'1"
        std::vector<std::pair<int, std::string>> changed;  // column and stored text
    };
    const std::vector<Case> cases = {
        {"UpdateDeviceInfo by GUID",
         [] { ACSDeviceSession::UpdateDeviceInfo("N'ew", "SN'2", "g'1"); },
         {{2, "N'ew"}, {8, "SN'2"}}},
        {"UpdateDeviceInfo by ID",
         [] { ACSDeviceSession::UpdateDeviceInfo("N'ew", "SN'2", 1u); },
         {{2, "N'ew"}, {8, "SN'2"}}},
        {"UpdateAddress by GUID",
         [] { ACSDeviceSession::UpdateAddress("host'9", 8443, "g'1"); },
         {{3, "host'9"}, {4, "8443"}}},
        {"UpdateAddress by ID",
         [] { ACSDeviceSession::UpdateAddress("host'9", 8443, 1u); },
         {{3, "host'9"}, {4, "8443"}}},
        {"UpdateLoginInfo by GUID",
         [] { ACSDeviceSession::UpdateLoginInfo("u'2", "p'2", "g'1"); },
         {{kUserNameColumn, Encrypted("u'2")}, {kUserPwdColumn, Encrypted("p'2")}}},
        {"UpdateLoginInfo by ID",
         [] { ACSDeviceSession::UpdateLoginInfo("u'2", "p'2", 1u); },
         {{kUserNameColumn, Encrypted("u'2")}, {kUserPwdColumn, Encrypted("p'2")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        EntityDB().Execute("DELETE FROM ACSDevice");
        ACSDeviceSession::Insert(Device(1, "g'1"));
        ACSDeviceSession::Insert(Device(2, "g'2"));
        auto expected = StoredRows("ACSDevice", kColumnCount);
        for (const auto& [column, text] : c.changed)
            expected[0][column] = text;

        c.update();

        EXPECT_EQ(expected, StoredRows("ACSDevice", kColumnCount));
    }
}

TEST_F(ACSDeviceSessionTest, RemoveDeletesOnlyItsRow)
{
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"by GUID", [] { ACSDeviceSession::Remove("g'1"); }},
        {"by ID", [] { ACSDeviceSession::Remove(1u); }},
    };
    for (const auto& [name, remove] : cases) {
        SCOPED_TRACE(name);
        EntityDB().Execute("DELETE FROM ACSDevice");
        ACSDeviceSession::Insert(Device(1, "g'1"));
        ACSDeviceSession::Insert(Device(2, "g'2"));

        remove();

        const std::vector<ACSDeviceInfo> devices = QueryAll();
        ASSERT_EQ(1u, devices.size());
        EXPECT_EQ(2u, devices[0].ID);
    }
}

}  // namespace acs_device_session_test
}  // namespace corvane::test
