#include "logical/Alarm/CIDAlarmFactory.h"

#include <gtest/gtest.h>

#include <set>

#include "Alarm/DeviceAlarmFactoryTest.h"
#include "logical/PublicInterface/IDeviceInfoAlarmDetails.h"

namespace corvane::test {
namespace cid_factory_test {

constexpr int kCommand = 0x1127;

// Every field absent, the code and report type given.
tagNVX_CID_ALARM Sample(const char* code, std::uint8_t reportType = 1)
{
    tagNVX_CID_ALARM report{};
    std::memset(&report, 0xFF, sizeof report);
    std::memset(report.sCIDCode, 0, sizeof report.sCIDCode);
    std::memcpy(report.sCIDCode, code, std::min<std::size_t>(4, std::strlen(code)));
    std::memset(report.sCenterAccount, 0, sizeof report.sCenterAccount);
    std::memset(report.sUserName, 0, sizeof report.sUserName);
    std::memset(report.sDevSerialNo, 0, sizeof report.sDevSerialNo);
    report.byReportType = reportType;
    return report;
}

// The device-information details of the alarms begun.
struct CidBegun
{
    std::uint32_t regionNo;
    std::string regionGUID;
    std::string channelGUID;
    std::string code;
    std::uint32_t subSystemNo;
    std::uint32_t userType;
    std::string userName;
    std::uint32_t keyUserNo;
};

class CCidListener : public CRecordingAlarmListener
{
public:
    void BeginAlarm(const IAlarm* alarm) override
    {
        const auto* info = dynamic_cast<const IDeviceInfoAlarmDetails*>(alarm->GetAlarmDetails());
        ASSERT_NE(info, nullptr);
        begun.push_back({info->GetRegionNo(), info->GetAbsRegionGUID(), info->GetChannelGUID(), info->GetCIDCode(),
                         info->GetSubSysNo(), info->GetUserType(), info->GetUserName(), info->GetKeyUserNo()});
    }

    std::vector<CidBegun> begun;  // the center's thread is the test's
};

class CIDAlarmFactoryTest : public DeviceAlarmFactoryTest
{
protected:
    void SetUp() override
    {
        DeviceAlarmFactoryTest::SetUp();
        Center().RegisterListener(&m_cid);
        Center().RunCycle();
    }
    void TearDown() override
    {
        Center().UnregisterListener(&m_cid);
        DeviceAlarmFactoryTest::TearDown();
    }

    std::string ZoneGUID(int number) const
    {
        const auto device = m_site.FindDeviceByGUID(kDeviceGUID);
        for (const auto& zone : device->zones)
            if (zone.number == number)
                return zone.guid;
        return {};
    }

    CCIDAlarmFactory m_factory;
    CCidListener m_cid;
};

TEST_F(CIDAlarmFactoryTest, CodesNameTheirEvents)
{
    const struct
    {
        const char* code;
        const char* name;
    } cases[] = {
        {"1401", "Disarming"},
        {"3401", "Arming"},
        {"1103", "Instant Alarm"},
        {"3103", "Instant Alarm Recovered"},
        {"3133", "TWenty Four Hour Zone Recovered"},
        {"3121", ""},
        {"1999", ""},
        {"abcd", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(details::CIDAlarmTranslate(c.code), c.name) << c.code;
}

TEST_F(CIDAlarmFactoryTest, EverySlotNamesExactlyOneCode)
{
    std::set<std::string> names;
    int known = 0;
    for (int code = 1000; code < 4000; ++code) {
        const std::string name = details::CIDAlarmTranslate(std::to_string(code));
        if (name.empty())
            continue;
        ++known;
        EXPECT_TRUE(names.insert(name).second) << code << " repeats " << name;
    }
    EXPECT_EQ(known, int(CIDAlarmTranslation::kSlotCount));
}

TEST_F(CIDAlarmFactoryTest, TheDetailsHoldThePresentFieldsInOrder)
{
    tagNVX_CID_ALARM report = Sample("1103");
    Fill(report.sCenterAccount, "123");
    report.byUserType = 0;
    Fill(report.sUserName, "operator1");
    report.bySubSysNo = 1;
    report.wDefenceNo = 3;
    EXPECT_EQ(details::GetAlarmInfo(report),
              "CID Code:1103 CID Description:Instant Alarm Center Account123 Report Type:Area Alarm "
              "Network User:operator1 Subsystem No:1 Area No:3 ");

    tagNVX_CID_ALARM full = Sample("abcd", 8);
    std::memset(full.sCenterAccount, 'a', sizeof full.sCenterAccount);
    std::memset(full.sDevSerialNo, 's', sizeof full.sDevSerialNo);
    full.byUserType = 1;
    full.wKeyUserNo = 0xFFFF;
    EXPECT_EQ(details::GetAlarmInfo(full),
              "CID Code:abcd CID Description: Center Accountaaaaaa Report Type: Serial No:" + std::string(9, 's') + " ")
        << "fields without NUL are read to their width";
}

TEST_F(CIDAlarmFactoryTest, TheAlarmNamesZoneChannelAndUser)
{
    tagNVX_CID_ALARM report = Sample("1940");
    report.wDefenceNo = 3;
    report.byVideoChanNo = 8;  // known as channel 40
    report.bySubSysNo = 2;
    report.byUserType = 1;
    report.wKeyUserNo = 5;
    Fill(report.sUserName, "keyboard");
    const auto begins = Raise(m_factory, kCommand, report);
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_EQ(begins[0].alarmType, 1600);
    EXPECT_EQ(begins[0].objectType, IAlarm::ObjectDeviceInfo);
    EXPECT_NE(begins[0].details.find("Channel No:8 "), std::string::npos) << "as reported: " << begins[0].details;
    ASSERT_EQ(m_cid.begun.size(), 1u);
    const CidBegun& info = m_cid.begun[0];
    EXPECT_EQ(info.regionNo, 3u);
    EXPECT_EQ(info.regionGUID, ZoneGUID(3));
    EXPECT_EQ(info.channelGUID, ChannelOf(m_site, 40)) << "channel 8 is known as 8 + 32";
    EXPECT_EQ(info.code, "1940");
    EXPECT_EQ(info.subSystemNo, 2u);
    EXPECT_EQ(info.userType, 1u);
    EXPECT_EQ(info.userName, "keyboard");
    EXPECT_EQ(info.keyUserNo, 5u);

    m_cid.begun.clear();
    ASSERT_EQ(Raise(m_factory, kCommand, Sample("1103")).size(), 1u);
    ASSERT_EQ(m_cid.begun.size(), 1u);
    EXPECT_EQ(m_cid.begun[0].regionNo, IAlarm::kNoneID) << "no zone";
    EXPECT_EQ(m_cid.begun[0].regionGUID, "");
    EXPECT_EQ(m_cid.begun[0].channelGUID, "");
    EXPECT_EQ(m_cid.begun[0].subSystemNo, IAlarm::kNoneID);
    EXPECT_EQ(m_cid.begun[0].keyUserNo, IAlarm::kNoneID);
}

TEST_F(CIDAlarmFactoryTest, AShortBufferOrAnUnknownDeviceRaisesNothing)
{
    ExpectShortBufferDropped(m_factory, kCommand, Sample("1103"));
    EXPECT_TRUE(Raise(m_factory, kCommand, Sample("1103"), sizeof(tagNVX_CID_ALARM), 99).empty());
}

}  // namespace cid_factory_test
}  // namespace corvane::test
