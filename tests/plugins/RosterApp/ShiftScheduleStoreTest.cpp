// The attendance plug-in's shift schedules: what is stored, what is refused
// and why, the two limits, and a file that cannot be read.
#include "RosterApp/ShiftScheduleStore.h"

#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "support/DataDirTest.h"
#include "support/FileMode.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace shift_schedule_store_test {

using RosterApp::CShiftScheduleStore;

ShiftTimeFrameStruct Frame(const QTime& start, const QTime& end, const char* name = "Morning commute time")
{
    ShiftTimeFrameStruct frame;
    frame.iSignInBefore = 30;
    frame.iSignInAfter = 15;
    frame.iSignOutBefore = 10;
    frame.iSignOutAfter = 45;
    frame.tmStart = start;
    frame.tmEnd = end;
    frame.strName = name;
    return frame;
}

ShiftScheduleStruct Shift(const std::string& name, std::vector<ShiftTimeFrameStruct> frames)
{
    ShiftScheduleStruct shift;
    shift.strName = name;
    shift.vecTimeFrames = std::move(frames);
    return shift;
}

// A frame of its own for each n: starts n minutes after midnight.
ShiftTimeFrameStruct NthFrame(int n)
{
    return Frame(QTime(0, 0).addSecs(60 * n), QTime(23, 0));
}

class ShiftScheduleStoreTest : public DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        m_pStore = std::make_unique<CShiftScheduleStore>(DataPath("Roster.db"));
        ASSERT_TRUE(m_pStore->Open());
    }

    std::unique_ptr<CShiftScheduleStore> m_pStore;
};

TEST_F(ShiftScheduleStoreTest, AShiftIsStoredWholeAndReadBackAfterReopening)
{
    ShiftScheduleStruct shift = Shift(
        "Früh", {Frame(QTime(8, 30), QTime(12, 0)), Frame(QTime(13, 30), QTime(18, 0), "Afternoon commute time")});
    shift.bMustClockIn = false;
    shift.bDefaultForAllDepartments = true;
    shift.iLateMinutes = 5;
    shift.iEarlyMinutes = 7;
    ASSERT_EQ(m_pStore->AddShiftSchedule(&shift), IAttendanceManager::kAdded);

    m_pStore = std::make_unique<CShiftScheduleStore>(DataPath("Roster.db"));
    ASSERT_TRUE(m_pStore->Open());
    EXPECT_TRUE(m_pStore->IsShiftNameExist("Früh"));
    EXPECT_FALSE(m_pStore->IsShiftNameExist("früh")) << "names are told apart exactly";
    const std::vector<ShiftScheduleStruct> stored = m_pStore->GetShiftSchedules();
    ASSERT_EQ(stored.size(), 1u);
    const ShiftScheduleStruct& s = stored[0];
    EXPECT_EQ(s.strName.str(), "Früh");
    EXPECT_FALSE(s.bMustClockIn);
    EXPECT_TRUE(s.bMustClockOut);
    EXPECT_TRUE(s.bDefaultForAllDepartments);
    EXPECT_EQ(s.iLateMinutes, 5);
    EXPECT_EQ(s.iEarlyMinutes, 7);
    ASSERT_EQ(s.vecTimeFrames.size(), 2u);
    const ShiftTimeFrameStruct& afternoon = s.vecTimeFrames[1];
    EXPECT_EQ(afternoon.strName.str(), "Afternoon commute time") << "frames keep their order";
    EXPECT_EQ(afternoon.tmStart, QTime(13, 30));
    EXPECT_EQ(afternoon.tmEnd, QTime(18, 0));
    EXPECT_EQ((std::vector<int>{afternoon.iSignInBefore, afternoon.iSignInAfter, afternoon.iSignOutBefore,
                                afternoon.iSignOutAfter}),
              (std::vector<int>{30, 15, 10, 45}));
}

TEST_F(ShiftScheduleStoreTest, BadRecordsAreRefusedAndLeaveNothing)
{
    ShiftScheduleStruct existing = Shift("Day", {Frame(QTime(8, 0), QTime(17, 0))});
    ASSERT_EQ(m_pStore->AddShiftSchedule(&existing), IAttendanceManager::kAdded);
    const std::string longest(CShiftScheduleStore::kMaxNameLength, 'a');
    const struct
    {
        const char* shows;
        ShiftScheduleStruct shift;
    } cases[] = {
        {"an empty name", Shift("", {Frame(QTime(8, 0), QTime(9, 0))})},
        {"a name one character too long", Shift(longest + "b", {Frame(QTime(8, 0), QTime(9, 0))})},
        {"a name in use", Shift("Day", {Frame(QTime(6, 0), QTime(9, 0))})},
        {"no time frame", Shift("Night", {})},
        {"a frame that ends as it starts", Shift("Night", {Frame(QTime(8, 0), QTime(8, 0))})},
        {"a frame that ends before it starts", Shift("Night", {Frame(QTime(9, 0), QTime(8, 0))})},
        {"a frame without a start", Shift("Night", {Frame(QTime(), QTime(8, 0))})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_pStore->AddShiftSchedule(&c.shift), IAttendanceManager::kRefused) << c.shows;
        EXPECT_EQ(m_pStore->GetShiftSchedules().size(), 1u) << c.shows;
        EXPECT_EQ(m_pStore->GetTimeFrameCount(), 1) << c.shows;
    }
    EXPECT_EQ(m_pStore->AddShiftSchedule(nullptr), IAttendanceManager::kRefused);
    ShiftScheduleStruct wide = Shift(longest, {Frame(QTime(8, 0), QTime(9, 0))});
    EXPECT_EQ(m_pStore->AddShiftSchedule(&wide), IAttendanceManager::kAdded) << "the longest name";
    QString umlauts(CShiftScheduleStore::kMaxNameLength, QChar(0x00e4));
    ShiftScheduleStruct multiByte = Shift(umlauts.toStdString(), {Frame(QTime(8, 0), QTime(9, 0))});
    EXPECT_EQ(m_pStore->AddShiftSchedule(&multiByte), IAttendanceManager::kAdded)
        << "the length is counted in characters, not bytes";
}

TEST_F(ShiftScheduleStoreTest, TheShiftLimitCountsShifts)
{
    for (int i = 0; i < CShiftScheduleStore::kMaxShifts; ++i) {
        ShiftScheduleStruct shift = Shift("Shift " + std::to_string(i), {Frame(QTime(8, 0), QTime(17, 0))});
        ASSERT_EQ(m_pStore->AddShiftSchedule(&shift), IAttendanceManager::kAdded) << i;
    }
    EXPECT_EQ(m_pStore->GetTimeFrameCount(), 1) << "equal frames are stored once";
    ShiftScheduleStruct onePast = Shift("One too many", {Frame(QTime(8, 0), QTime(17, 0))});
    EXPECT_EQ(m_pStore->AddShiftSchedule(&onePast), IAttendanceManager::kShiftLimit);
    EXPECT_FALSE(m_pStore->IsShiftNameExist("One too many"));
}

TEST_F(ShiftScheduleStoreTest, TheTimeFrameLimitCountsDistinctFrames)
{
    for (int i = 0; i < CShiftScheduleStore::kMaxTimeFrames / 2; ++i) {
        ShiftScheduleStruct shift = Shift("Shift " + std::to_string(i), {NthFrame(2 * i), NthFrame(2 * i + 1)});
        ASSERT_EQ(m_pStore->AddShiftSchedule(&shift), IAttendanceManager::kAdded) << i;
    }
    ASSERT_EQ(m_pStore->GetTimeFrameCount(), CShiftScheduleStore::kMaxTimeFrames);
    ShiftScheduleStruct oneNew = Shift("New frame", {NthFrame(0), NthFrame(100)});
    EXPECT_EQ(m_pStore->AddShiftSchedule(&oneNew), IAttendanceManager::kTimeFrameLimit);
    EXPECT_FALSE(m_pStore->IsShiftNameExist("New frame")) << "nothing half stored";
    EXPECT_EQ(m_pStore->GetTimeFrameCount(), CShiftScheduleStore::kMaxTimeFrames);
    ShiftScheduleStruct reused = Shift("Known frames", {NthFrame(3), NthFrame(0)});
    EXPECT_EQ(m_pStore->AddShiftSchedule(&reused), IAttendanceManager::kAdded) << "stored frames cost nothing";
}

TEST_F(ShiftScheduleStoreTest, ThereIsOneRootOrganization)
{
    OrganizationStruct root;
    root.iID = 7;
    m_pStore->GetRootOrganization(root);
    EXPECT_FALSE(root.strName.empty());
    EXPECT_EQ(root.iID, 0);
    EXPECT_EQ(root.iParentID, -1);
    CShiftScheduleStore again(DataPath("Roster.db"));
    ASSERT_TRUE(again.Open());
    OrganizationStruct second;
    again.GetRootOrganization(second);
    EXPECT_EQ(second.strName, root.strName) << "made once, kept";
}

// The shifts name the organisation's people: the file is its owner's alone,
// also one an earlier client left open to others.
TEST_F(ShiftScheduleStoreTest, TheScheduleFileIsItsOwnersAlone)
{
    const QString path = DataDir() + "Roster.db";
    EXPECT_EQ(FileMode(path), kOwnerReadWrite);
    m_pStore.reset();
    ASSERT_TRUE(QFile::setPermissions(path, kOwnerReadWrite | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    CShiftScheduleStore again(DataPath("Roster.db"));
    ASSERT_TRUE(again.Open());
    EXPECT_EQ(FileMode(path), kOwnerReadWrite);
}

TEST_F(ShiftScheduleStoreTest, AFileThatIsNoDatabaseIsLeftAloneAndNothingIsStored)
{
    const QByteArray garbage(8192, '\x5a');
    QFile file(DataDir() + "Broken.db");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(garbage);
    file.close();
    LogCapture log;
    CShiftScheduleStore broken(DataPath("Broken.db"));

    EXPECT_FALSE(broken.Open());
    EXPECT_TRUE(log.Contains("cannot be opened")) << log.Text();
    ShiftScheduleStruct shift = Shift("Day", {Frame(QTime(8, 0), QTime(17, 0))});
    EXPECT_EQ(broken.AddShiftSchedule(&shift), IAttendanceManager::kRefused);
    EXPECT_FALSE(broken.IsShiftNameExist("Day"));
    EXPECT_TRUE(broken.GetShiftSchedules().empty());
    OrganizationStruct root;
    broken.GetRootOrganization(root);
    EXPECT_TRUE(root.strName.empty());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), garbage) << "never overwritten";
}

}  // namespace shift_schedule_store_test
}  // namespace corvane::test
