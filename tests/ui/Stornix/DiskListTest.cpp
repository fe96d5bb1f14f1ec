#include "ui/Stornix/DiskList.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "support/LogCapture.h"

namespace disk_list_test {

using namespace StornixDisks;

NVX_SINGLE_HD Disk(int number, std::uint32_t capacity, std::uint32_t free, std::uint32_t status, std::uint8_t type,
                   char drive)
{
    NVX_SINGLE_HD disk{};
    disk.iHDNo = number;
    disk.dwCapacity = capacity;
    disk.dwFreeSpace = free;
    disk.dwHdStatus = status;
    disk.byHDType = type;
    disk.byDriver = static_cast<std::uint8_t>(drive);
    return disk;
}

TEST(DiskListTest, EachDiskShowsAsTheRecorderReportsIt)
{
    struct Case
    {
        const char* what;
        NVX_SINGLE_HD disk;
        DiskRow row;
    };
    const Case cases[] = {
        {"a normal local disk", Disk(0, 1000, 400, 0, 0, 'D'), {0, "D", "1000", "600", "400", "Normal Status", "Local"}},
        {"an offline iSCSI disk", Disk(3, 50, 50, 6, 3, 'G'), {3, "G", "50", "0", "50", "Off Line", "iSCSI"}},
        {"more free than capacity wraps in 32 bits", Disk(1, 10, 12, 1, 1, 'E'),
         {1, "E", "10", "4294967294", "12", "Raw", "ESATA"}},
        {"unknown status and type show empty", Disk(2, 8, 0, 7, 4, 'F'), {2, "F", "8", "8", "0", "", ""}},
    };
    for (const Case& c : cases) {
        auto record = std::make_unique<NVX_HDCFG>();
        record->dwHDCount = 1;
        record->struHDInfo[0] = c.disk;
        const std::vector<DiskRow> rows = DiskRows(*record);
        ASSERT_EQ(rows.size(), 1u) << c.what;
        const DiskRow& row = rows[0];
        EXPECT_EQ(row.number, c.row.number) << c.what;
        EXPECT_EQ(row.drive, c.row.drive) << c.what;
        EXPECT_EQ(row.capacity, c.row.capacity) << c.what;
        EXPECT_EQ(row.used, c.row.used) << c.what;
        EXPECT_EQ(row.free, c.row.free) << c.what;
        EXPECT_EQ(row.status, c.row.status) << c.what;
        EXPECT_EQ(row.type, c.row.type) << c.what;
    }
}

TEST(DiskListTest, TheReportedCountIsBoundedByTheRecord)
{
    struct Case
    {
        const char* what;
        std::uint32_t count;
        std::size_t rows;
        bool logged;
    };
    const Case cases[] = {
        {"no disks", 0, 0, false},
        {"four disks", 4, 4, false},
        {"all 33", 33, 33, false},
        {"one past the record", 34, 33, true},
        {"a wild count", 0xFFFFFFFFu, 33, true},
    };
    for (const Case& c : cases) {
        auto record = std::make_unique<NVX_HDCFG>();
        record->dwHDCount = c.count;
        const corvane::test::LogCapture log;
        EXPECT_EQ(DiskRows(*record).size(), c.rows) << c.what;
        EXPECT_EQ(log.Contains("disks; the first 33 are shown"), c.logged) << c.what;
    }
}

TEST(DiskListTest, TickedRowsGiveTheirDisksInTableOrder)
{
    struct Case
    {
        const char* what;
        QStringList texts;
        std::vector<int> disks;
    };
    const Case cases[] = {
        {"rows 1 and 3", {"1", "3"}, {0, 2}},
        {"not a positive number is skipped", {"0", "x", "-2", "", "4"}, {3}},
        {"the largest disk number", {"2147483648"}, {std::numeric_limits<int>::max()}},
        {"one past any disk number is skipped", {"2147483649", "99999999999999999999"}, {}},
        {"none", {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChosenDisks(c.texts), c.disks) << c.what;
}

// Counted on in a wider type: the largest number has no successor in int.
TEST(DiskListTest, TheShownNumberIsTheDiskNumberCountedOn)
{
    struct Case
    {
        const char* what;
        int disk;
        const char* shown;
    };
    const Case cases[] = {
        {"the first disk", 0, "1"},
        {"the last of a full record", 32, "33"},
        {"the largest number a recorder can give", std::numeric_limits<int>::max(), "2147483648"},
    };
    for (const Case& c : cases) {
        auto record = std::make_unique<NVX_HDCFG>();
        record->dwHDCount = 1;
        record->struHDInfo[0].iHDNo = c.disk;
        EXPECT_EQ(NumberText(DiskRows(*record).at(0).number).toStdString(), c.shown) << c.what;
        EXPECT_EQ(FailedDiskText(c.disk).toStdString(), std::string("Hard disk ") + c.shown + " ") << c.what;
        EXPECT_EQ(ChosenDisks({NumberText(c.disk)}), std::vector<int>{c.disk}) << c.what;
    }
}

TEST(DiskListTest, TheSummaryNamesEveryFailedDisk)
{
    EXPECT_EQ(FailureSummary({FailedDiskText(1)}), "Hard disk 2  HDD formatting failed!");
    EXPECT_EQ(FailureSummary({FailedDiskText(1), FailedDiskText(3)}), "Hard disk 2 Hard disk 4  HDD formatting failed!");
}

}  // namespace disk_list_test
