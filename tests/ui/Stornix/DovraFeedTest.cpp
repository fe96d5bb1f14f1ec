#include "ui/Stornix/DovraFeed.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QSignalSpy>
#include <QSortFilterProxyModel>

#include "CorvaGUIToolkit/IpAddress.h"
#include "Dovra/DovraDiscovery.h"
#include "NuvexSDK/NuvexSDK.h"
#include "StornixSiteTest.h"
#include "support/LogCapture.h"
#include "ui/Stornix/DOVRAItemModel.h"
#include "ui/Stornix/IPChannelTable.h"

namespace dovra_feed_test {

using Corvane::CDovraFeed;
using corvane::test::StornixSiteTest;

TEST(DOVRAItemModelTest, EightLeftAlignedColumnsAndNoRows)
{
    CDOVRAItemModel model(nullptr);
    ASSERT_EQ(model.columnCount(), 8);
    EXPECT_EQ(model.rowCount(), 0);
    const QStringList headers = {"ID",   "IPv4", "IPv6", "Serial Number", "Port", "Device Channel No.", "Device Type",
                                 "Be Added"};
    for (int column = 0; column < 8; ++column) {
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), headers[column]);
        EXPECT_EQ(model.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 0x81) << column;
    }
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(model.headerData(0, Qt::Horizontal, 386).toBool());
}

TEST(DovraReportTest, TextsAreCutToTheirArraysAndCodesDecideTheOperation)
{
    tagDOVRA_DEVICE_INFO info;
    std::memset(&info, 'x', sizeof info);  // every text fills its field unterminated
    info.dwNumberOfEncoders = 2;
    struct Case
    {
        int code;
        int operation;  // 0: dropped
    };
    for (const Case c : {Case{1, Corvane::kDovraOnline}, Case{4, Corvane::kDovraOnline},
                         Case{2, Corvane::kDovraChanged}, Case{3, Corvane::kDovraOffline}, Case{0, 0}, Case{5, 0}}) {
        info.iResult = c.code;
        const std::optional<Corvane::DovraReport> report = Corvane::ReadDovraReport(info);
        ASSERT_EQ(report.has_value(), c.operation != 0) << c.code;
        if (!report)
            continue;
        EXPECT_EQ(report->operation, c.operation) << c.code;
        const Corvane::tagDovraDeviceInfoV20& d = report->device;
        EXPECT_EQ(Corvane::SerialNumberOf(d), std::string(48, 'x')) << "a full serial number is kept whole";
        if (c.operation == Corvane::kDovraOffline) {
            EXPECT_EQ(d.szIPv4Address[0], '\0') << "the serial number alone";
            EXPECT_EQ(d.byGatewayFlag, 0);
            continue;
        }
        EXPECT_EQ(std::strlen(d.szIPv4Address), 16u) << "its 16 bytes, within the 19 the array keeps";
        EXPECT_EQ(std::strlen(d.szIPv4SubnetMask), 16u);
        EXPECT_EQ(std::strlen(d.szIPv4Gateway), 15u) << "cut to its array";
        EXPECT_EQ(std::strlen(d.szIPv6Address), 45u);
        EXPECT_EQ(std::strlen(d.szDeviceDescription), 23u);
        EXPECT_EQ(d.byGatewayFlag, 1);
        EXPECT_EQ(d.dwChannelNumber, 2u);
    }
}

TEST(DovraReportTest, ADeviceIsListedWithAtMostTheChannelsARecorderHas)
{
    tagDOVRA_DEVICE_INFO info{};
    std::memcpy(info.szSerialNO, "NVR-0001", 8);
    info.iResult = 1;
    const struct
    {
        std::uint32_t reported;
        std::uint32_t listed;
        bool logged;
    } cases[] = {{0, 0, false}, {64, 64, false}, {512, 512, false}, {513, 512, true}, {4000000000u, 512, true}};
    for (const auto& c : cases) {
        info.dwNumberOfEncoders = c.reported;
        corvane::test::LogCapture log;
        const std::optional<Corvane::DovraReport> report = Corvane::ReadDovraReport(info);
        ASSERT_TRUE(report.has_value());
        EXPECT_EQ(report->device.dwChannelNumber, c.listed) << c.reported;
        EXPECT_EQ(log.Contains("Device NVR-0001 reports " + std::to_string(c.reported) + " channels; 512 are listed."),
                  c.logged)
            << c.reported << log.Text();
    }
}

class DovraFeedTest : public StornixSiteTest
{
protected:
    void SetUp() override
    {
        StornixSiteTest::SetUp();
        m_pRecorder = StornixTable::ReadTable(kRecorderLogin);
        ASSERT_TRUE(m_pRecorder);
        m_pFeed = std::make_unique<CDovraFeed>();
        m_pFeed->SetIpParaCfg(m_pRecorder.get());
        ASSERT_TRUE(m_pFeed->InitDOVRA());
        Step();
    }
    void TearDown() override
    {
        m_pFeed.reset();
        StornixSiteTest::TearDown();
    }

    // Lets the library hand over what it queued, then the feed take it.
    static void Step()
    {
        ASSERT_TRUE(dovra::WaitDelivered());
        Deliver();
    }
    static void Report(const char* guid, int code)
    {
        ASSERT_TRUE(dovra::Report(dovra::DeviceReport(*Site()->FindDeviceByGUID(guid), code)));
    }

    QString Cell(int row, int column) const { return m_pFeed->Model()->item(row, column)->text(); }
    // The rows of one serial number: "number channel added".
    std::vector<std::string> RowsOf(const QString& serial) const
    {
        std::vector<std::string> rows;
        for (int r = 0; r < m_pFeed->Model()->rowCount(); ++r) {
            if (Cell(r, 3) == serial)
                rows.push_back((Cell(r, 0) + " " + Cell(r, 5) + " " + Cell(r, 7)).toStdString());
        }
        return rows;
    }
    bool NumberedWithoutGaps() const
    {
        for (int r = 0; r < m_pFeed->Model()->rowCount(); ++r) {
            if (Cell(r, 0) != QString::number(r + 1) ||
                m_pFeed->Model()->item(r, 0)->data(CDovraFeed::DovraSortRole).toString() != QString::asprintf("%3d", r + 1))
                return false;
        }
        return true;
    }

    std::unique_ptr<tagNVX_IPPARACFG_V40> m_pRecorder;
    std::unique_ptr<CDovraFeed> m_pFeed;
};

constexpr char kStockRoom[] = "a1000000-0000-4000-8000-000000000105";
constexpr char kEncoder[] = "a1000000-0000-4000-8000-000000000104";

TEST_F(DovraFeedTest, ListsEveryChannelOfTheLanDevicesButTheFilteredOnesAndMarksTheRecordedOnes)
{
    // The recorder (64), five cameras and encoders (1, 1, 1, 4, 2), the other recorder (8) and one more camera.
    EXPECT_EQ(m_pFeed->Model()->rowCount(), 64 + 9 + 8 + 1);
    EXPECT_EQ(m_pFeed->Devices().size(), 8);
    EXPECT_TRUE(RowsOf("VIS-0121").empty()) << "type 0x5905 is filtered";
    EXPECT_TRUE(RowsOf("ACS-0122").empty()) << "type 0x10410 is filtered";
    EXPECT_EQ(RowsOf("IPC-B12-0101"), std::vector<std::string>{"65 1 Yes"});
    EXPECT_EQ(RowsOf("IPC-D22-0105"), (std::vector<std::string>{"72 1 No", "73 2 Yes"}));
    EXPECT_EQ(RowsOf("IPC-B12-0103"), std::vector<std::string>{"67 1 No"});
    EXPECT_TRUE(NumberedWithoutGaps());
    const int row = 64;
    EXPECT_EQ(Cell(row, 1), "192.168.10.101");
    EXPECT_EQ(Cell(row, 4), "8000");
    EXPECT_EQ(Cell(row, 6), "IPC-B12");
    EXPECT_TRUE(m_pFeed->Model()->item(row, 7)->data(Qt::UserRole).toBool());
    EXPECT_EQ(m_pFeed->Model()->item(row, 1)->data(CDovraFeed::DovraSortRole).toString(),
              CorvaGUIToolkit::IPToFullString("192.168.10.101"));
    for (int column = 0; column < 8; ++column)
        EXPECT_FALSE(m_pFeed->Model()->item(row, column)->isEditable());
}

TEST_F(DovraFeedTest, OfflineRemovesTheDevicesRowsAndRenumbersChangedMovesThemToTheEnd)
{
    QSignalSpy totals(m_pFeed.get(), &CDovraFeed::SignalTotalChannels);
    Report(kEncoder, 3);
    Step();
    EXPECT_TRUE(RowsOf("ENC-04-0104").empty());
    EXPECT_EQ(m_pFeed->Devices().size(), 7);
    EXPECT_TRUE(NumberedWithoutGaps());
    ASSERT_EQ(totals.size(), 1);
    EXPECT_EQ(totals.at(0).at(0).toInt(), 64 + 9 + 8 + 1 - 4);

    tagDOVRA_DEVICE_INFO changed = dovra::DeviceReport(*Site()->FindDeviceByGUID(kStockRoom), 2);
    std::memcpy(changed.szIPv4Address, "192.168.10.115\0", 15);
    std::memcpy(changed.szMAC, "00:00:00:00:00:00", 17);
    std::memcpy(changed.szIPv6Gateway, "fe80::1", 8);
    changed.dwNumberOfEncoders = 3;
    ASSERT_TRUE(dovra::Report(changed));
    Step();
    const int rows = m_pFeed->Model()->rowCount();
    EXPECT_EQ(RowsOf("IPC-D22-0105"), (std::vector<std::string>{std::to_string(rows - 2) + " 1 No",
                                                                 std::to_string(rows - 1) + " 2 No",
                                                                 std::to_string(rows) + " 3 No"}))
        << "at the end, under their new address";
    EXPECT_TRUE(NumberedWithoutGaps());
    for (const Corvane::tagDovraDeviceInfoV20& device : m_pFeed->Devices()) {
        if (std::string(device.szSerialNumber, strnlen(device.szSerialNumber, 48)) != "IPC-D22-0105")
            continue;
        EXPECT_STREQ(device.szIPv4Address, "192.168.10.115");
        EXPECT_STREQ(device.szIPv6Gateway, "fe80::1");
        EXPECT_STREQ(device.szMAC, "44:19:b6:10:01:05") << "kept from the first report";
        EXPECT_EQ(device.dwChannelNumber, 3u);
    }
}

TEST_F(DovraFeedTest, AnInquiryListsTheDevicesAgainAndFilteredReportsChangeNothing)
{
    const int before = m_pFeed->Model()->rowCount();
    QSignalSpy totals(m_pFeed.get(), &CDovraFeed::SignalTotalChannels);
    Report("a1000000-0000-4000-8000-000000000121", 1);
    Step();
    EXPECT_EQ(totals.size(), 0) << "a filtered device leaves the label alone";
    m_pFeed->OnRefreshDOVRA();
    Step();
    EXPECT_EQ(m_pFeed->Model()->rowCount(), 2 * before) << "code 4 is taken as online";
    EXPECT_TRUE(NumberedWithoutGaps());
}

TEST_F(DovraFeedTest, SortingUsesTheKeysOfTheNumberAddressAndChannelColumns)
{
    for (const auto& [column, role] : {std::pair{0, CDovraFeed::DovraSortRole}, {1, CDovraFeed::DovraSortRole},
                                       {5, CDovraFeed::DovraSortRole}, {3, int(Qt::DisplayRole)}}) {
        m_pFeed->OnSortDovraTable(column);
        EXPECT_EQ(m_pFeed->ProxyModel()->sortRole(), role) << column;
    }
}

TEST_F(DovraFeedTest, WithoutTheRecordersTableNothingIsMarkedAdded)
{
    m_pFeed.reset();
    m_pFeed = std::make_unique<CDovraFeed>();
    ASSERT_TRUE(m_pFeed->InitDOVRA());
    Step();
    EXPECT_EQ(RowsOf("IPC-B12-0101"), std::vector<std::string>{"65 1 No"});
}

TEST_F(DovraFeedTest, ASecondFeedCannotStartWhileOneRuns)
{
    CDovraFeed second;
    EXPECT_FALSE(second.InitDOVRA());
    EXPECT_EQ(second.Model()->rowCount(), 0);
}

}  // namespace dovra_feed_test
