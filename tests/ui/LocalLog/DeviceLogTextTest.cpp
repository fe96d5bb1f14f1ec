#include "ui/LocalLog/DeviceLogText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <memory>
#include <set>

#include "NuvexSDK/LogRecords.h"

namespace corvane::test {
namespace device_log_text_test {

struct CodeCase
{
    int major;
    int minor;
    const char* text;  // "" for a code without a text
};

TEST(DeviceLogTextTest, MajorTypes)
{
    const struct
    {
        int major;
        const char* text;
    } cases[] = {{1, "Alarm"}, {2, "Exception"}, {3, "Operation"}, {4, "Information"}, {0, ""}, {5, ""}, {-1, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(com::GetLogMajorType(c.major), c.text) << c.major;
}

// The major type chooses the table, so one minor code reads differently.
TEST(DeviceLogTextTest, MinorTypesAreReadInTheTableOfTheirMajorType)
{
    const CodeCase cases[] = {
        {1, 0x01, "Alarm Input"},  // alarm: first, gaps, last
        {1, 0x0A, "ITS Alarm Stops"},
        {1, 0x0B, ""},
        {1, 0x0D, ""},
        {1, 0x0E, "Wireless Alarm Start"},
        {1, 0x1F, ""},
        {1, 0x21, "VCA Alarm Line Detection Stop"},
        {1, 0x90, "Perimeter Capture Alarm Ended"},
        {1, 0x91, ""},
        {1, 0x41F, ""},
        {1, 0x4003, ""},
        {1, 0x4004, "Memory Card Defective"},
        {1, 0x4005, "Memory Card Damaged"},
        {1, 0x4006, ""},
        {2, 0x20, ""},  // exception
        {2, 0x21, "Video Lost"},
        {2, 0x3B, "RS485 Device Revert"},
        {2, 0x3C, ""},
        {2, 0x53, "Synchronize IPC Password  Exception"},
        {2, 0x78, "IP Conflict exception"},
        {2, 0x79, ""},
        {3, 0x41, "Turn On"},  // operation, handed on
        {3, 0x21, ""},
        {4, 0xA0, ""},  // information
        {4, 0xA1, "HDD Information"},
        {4, 0xAB, ""},
        {4, 0xCD, "Bring NVR in Cluster 0nline"},
        {4, 0xD2, "Cluster CM Status"},
        {4, 0xD3, ""},
        {0, 0x21, ""},  // no table
        {5, 0x21, ""},
        {-1, 0x01, ""},
    };
    for (const CodeCase& c : cases)
        EXPECT_EQ(com::GetLogMinorType(c.major, c.minor), c.text) << c.major << "/" << c.minor;
    for (int major = 1; major <= 4; ++major) {
        for (int minor : {0, -1, INT_MIN})
            EXPECT_TRUE(com::GetLogMinorType(major, minor).isEmpty()) << major << "/" << minor;
    }
}

TEST(DeviceLogTextTest, EachMinorTableHasTextForExactlyTheListedCodes)
{
    const struct
    {
        const char* what;
        QString (*text)(int);
        int codes;
    } tables[] = {
        {"alarm", com::GetAlarmLogMinorType, 93},
        {"exception", com::GetExceptionLogMinorType, 44},
        {"information", com::GetInformaionLogMinorType, 27},
    };
    for (const auto& table : tables) {
        int codes = 0;
        std::set<QString> texts;
        for (int code = -2; code <= 0x10000; ++code) {
            const QString text = table.text(code);
            if (!text.isEmpty()) {
                ++codes;
                texts.insert(text);
            }
        }
        EXPECT_EQ(codes, table.codes) << table.what;
        EXPECT_EQ(int(texts.size()), table.codes) << table.what << ": one text of its own per code";
    }
}

TEST(DeviceLogTextTest, TimeIsTheDevicesOwnFieldsZeroPadded)
{
    const struct
    {
        NVX_TIME time;
        const char* text;
    } cases[] = {
        {{2019, 3, 7, 8, 5, 9}, "2019-03-07 08:05:09"},
        {{2026, 12, 31, 23, 59, 59}, "2026-12-31 23:59:59"},
        {{0, 0, 0, 0, 0, 0}, "0000-00-00 00:00:00"},
        {{12345, 13, 1, 0, 0, 0}, "12345-13-01 00:00:00"},  // unchecked, not cut
        {{-1, 1, 1, 0, 0, 0}, "-001-01-01 00:00:00"},
        {{INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MAX},
         "-2147483648--2147483648--2147483648 -2147483648:-2147483648:2147483647"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(com::GetLogTime(c.time), c.text) << c.text;
}

class DeviceLogRemoteHostTest : public ::testing::Test
{
protected:
    void SetTexts(const char* ipv4, const char* ipv6)
    {
        CopyText(m_record->sRemoteHostIPv4, ipv4);
        CopyText(m_record->sRemoteHostIPv6, ipv6);
    }

    template <std::size_t N>
    static void CopyText(char (&field)[N], const char* text)
    {
        std::memset(field, 0, N);
        std::memcpy(field, text, std::min(std::strlen(text), N));
    }

    std::unique_ptr<NVX_LOG_V30> m_record = std::make_unique<NVX_LOG_V30>();
};

TEST_F(DeviceLogRemoteHostTest, TakesIPv4ThenIPv6AndNeitherWhenUnset)
{
    const struct
    {
        const char* ipv4;
        const char* ipv6;
        const char* address;
    } cases[] = {
        {"10.1.2.3", "fe80::1", "10.1.2.3"},
        {"10.1.2.3", "", "10.1.2.3"},
        {"000.000.000.000", "fe80::1", "000.000.000.000"},  // compared, not parsed
        {"0.0.0.0", "fe80::1", "fe80::1"},
        {"", "fe80::1", "fe80::1"},
        {"", "0::0", "0::0"},
        {"0.0.0.0", "::", ""},
        {"0.0.0.0", "0:0:0:0:0:0:0:0", ""},
        {"0.0.0.0", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SetTexts(c.ipv4, c.ipv6);
        EXPECT_EQ(com::GetRemoteHostAddr(m_record.get()), c.address) << c.ipv4 << " / " << c.ipv6;
    }
}

TEST_F(DeviceLogRemoteHostTest, NoFieldIsReadPastItsWidth)
{
    // The IPv4 field filled to its last byte, the IPv6 text right behind it.
    std::memcpy(m_record->sRemoteHostIPv4, "192.168.100.1234", 16);
    std::strcpy(m_record->sRemoteHostIPv6, "fe80::1");
    EXPECT_EQ(com::GetRemoteHostAddr(m_record.get()), "192.168.100.1234");

    std::memset(m_record->sRemoteHostIPv4, 0, sizeof m_record->sRemoteHostIPv4);
    std::memset(m_record->sRemoteHostIPv6, 'f', sizeof m_record->sRemoteHostIPv6);
    std::memset(m_record->byReserved1, 'x', sizeof m_record->byReserved1);
    EXPECT_EQ(com::GetRemoteHostAddr(m_record.get()), std::string(sizeof m_record->sRemoteHostIPv6, 'f'));
}

TEST(DeviceLogTextTest, NoRecordHasNoRemoteHost)
{
    EXPECT_EQ(com::GetRemoteHostAddr(nullptr), "");
}

}  // namespace device_log_text_test
}  // namespace corvane::test
