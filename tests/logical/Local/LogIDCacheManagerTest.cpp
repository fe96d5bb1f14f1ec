#include <ctime>

#include <gtest/gtest.h>

#include "logical/Local/LogIDCacheManager.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace log_id_cache_manager_test {

constexpr std::uint32_t kNoPulse = 0xFFFFFFFF;

class LogIDCacheManagerTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        Cache().Uninit();
        Cache().ClearCache();
    }

    static CLogIDCacheManager& Cache() { return *CLogIDCacheManager::Instance(); }

    static bool Lookup(const AlarmLogIDKey& key, CLogIDCacheManager::ID& id) { return Cache().GetLogID(id, key); }
};

TEST_F(LogIDCacheManagerTest, FirstIDStoredForAKeyStaysAndAllBitsSetIsRefused)
{
    struct Case
    {
        const char* name;
        AlarmLogIDKey key;
        CLogIDCacheManager::ID id;
        bool stored;
        CLogIDCacheManager::ID held;  // what the key yields afterwards
    };
    const Case cases[] = {
        {"new key", {7, 2}, 40, true, 40},
        {"same key again", {7, 2}, 41, false, 40},
        {"pulse-less row of the same alarm", {7, kNoPulse}, 42, true, 42},
        {"no identifier", {8, 1}, 0xFFFFFFFF, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.stored, Cache().SetCache(c.key, c.id));
        CLogIDCacheManager::ID id = 0;
        EXPECT_EQ(c.held != 0, Lookup(c.key, id));
        EXPECT_EQ(c.held, id);
    }
}

TEST_F(LogIDCacheManagerTest, KeysOrderByAlarmThenPulseWithThePulselessRowLast)
{
    const AlarmLogIDKey pulse{7, 2};
    const AlarmLogIDKey pulseless{7, kNoPulse};
    const AlarmLogIDKey nextAlarm{8, 0};
    EXPECT_TRUE(pulse < pulseless);
    EXPECT_FALSE(pulseless < pulse);
    EXPECT_TRUE(pulseless < nextAlarm);
    EXPECT_FALSE(pulse == pulseless);
    EXPECT_TRUE((pulse == AlarmLogIDKey{7, 2}));
}

TEST_F(LogIDCacheManagerTest, MissIsLoggedAtDebugAndLeavesTheIDUntouched)
{
    LogCapture log;
    CLogIDCacheManager::ID id = 99;
    EXPECT_FALSE(Lookup({5, kNoPulse}, id));
    EXPECT_EQ(99u, id);
    EXPECT_TRUE(log.Contains("DEBUG CLogIDCacheManager Failed to get logID from cache. idAlarm = 5, noPlus = -1."))
        << log.Text();
}

TEST_F(LogIDCacheManagerTest, AgeingDropsEntriesThreeHundredSecondsOld)
{
    const std::int64_t before = std::time(nullptr);
    Cache().SetCache({1, 1}, 10);
    const std::int64_t after = std::time(nullptr);
    CLogIDCacheManager::ID id = 0;

    Cache().RemoveAgedEntries(before + 299);
    EXPECT_TRUE(Lookup({1, 1}, id));

    Cache().RemoveAgedEntries(after + 300);
    EXPECT_FALSE(Lookup({1, 1}, id));
    EXPECT_TRUE(Cache().IsCacheEmpty());
    EXPECT_TRUE(Cache().SetCache({1, 1}, 11)) << "both maps forgot the key";
}

TEST_F(LogIDCacheManagerTest, AFullCacheDropsItsOldestEntryForEachNewOne)
{
    constexpr std::uint32_t kFull = CLogIDCacheManager::kMaxEntries;
    for (std::uint32_t alarm = 1; alarm <= kFull; ++alarm)
        ASSERT_TRUE(Cache().SetCache({alarm, kNoPulse}, alarm));
    EXPECT_FALSE(Cache().SetCache({1, kNoPulse}, 99)) << "a held key is refused, full or not";

    ASSERT_TRUE(Cache().SetCache({kFull + 1, kNoPulse}, kFull + 1));
    ASSERT_TRUE(Cache().SetCache({kFull + 2, kNoPulse}, kFull + 2));
    CLogIDCacheManager::ID id = 0;
    EXPECT_FALSE(Lookup({1, kNoPulse}, id));
    EXPECT_FALSE(Lookup({2, kNoPulse}, id));
    for (const std::uint32_t alarm : {3u, kFull, kFull + 2}) {
        ASSERT_TRUE(Lookup({alarm, kNoPulse}, id)) << alarm;
        EXPECT_EQ(alarm, id);
    }
    Cache().RemoveAgedEntries(std::time(nullptr) + CLogIDCacheManager::kMaxAgeSeconds);
    EXPECT_TRUE(Cache().IsCacheEmpty()) << "the entries left still age out";
}

TEST_F(LogIDCacheManagerTest, InitStartsOneThreadAndUninitForgetsEverything)
{
    Cache().Uninit();  // without Init: nothing
    EXPECT_FALSE(Cache().IsThreadRunning());

    Cache().Init();
    Cache().Init();
    EXPECT_TRUE(Cache().IsThreadRunning());
    Cache().SetCache({3, 3}, 30);
    EXPECT_FALSE(Cache().IsCacheEmpty());

    Cache().Uninit();
    EXPECT_FALSE(Cache().IsThreadRunning());
    EXPECT_TRUE(Cache().IsCacheEmpty());
}

// The entries of a busy site come and go by the thousand; the room of those
// aged out or cleared is taken again by new ones, which must each still give
// their own ID and none of an entry gone.
TEST_F(LogIDCacheManagerTest, EntriesStoredWhereOthersWereDroppedGiveTheirOwnIDs)
{
    constexpr std::uint32_t kRows = 5000;
    const auto idOf = [](std::uint32_t alarm, std::uint32_t round) { return alarm * 10 + round; };
    for (std::uint32_t round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        for (std::uint32_t alarm = 1; alarm <= kRows; ++alarm)
            ASSERT_TRUE(Cache().SetCache({alarm, alarm % 2 == 0 ? kNoPulse : round}, idOf(alarm, round)));
        for (std::uint32_t alarm = 1; alarm <= kRows; ++alarm) {
            CLogIDCacheManager::ID id = 0;
            ASSERT_TRUE(Lookup({alarm, alarm % 2 == 0 ? kNoPulse : round}, id)) << alarm;
            EXPECT_EQ(idOf(alarm, round), id) << alarm;
        }
        CLogIDCacheManager::ID id = 0;
        EXPECT_FALSE(Lookup({1, round - 1}, id)) << "an entry of the round before";
        if (round % 2 == 1)
            Cache().ClearCache();
        else
            Cache().RemoveAgedEntries(std::time(nullptr) + CLogIDCacheManager::kMaxAgeSeconds);
        EXPECT_TRUE(Cache().IsCacheEmpty());
    }
}

TEST_F(LogIDCacheManagerTest, ClearCacheEmptiesIt)
{
    Cache().SetCache({3, 3}, 30);
    Cache().SetCache({4, kNoPulse}, 31);
    Cache().ClearCache();
    EXPECT_TRUE(Cache().IsCacheEmpty());
}

}  // namespace log_id_cache_manager_test
}  // namespace corvane::test
