#include "logical/System/DatabaseSession/AlarmSoundSession.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "DatabaseTest.h"
#include "System/ConfigTables.h"

namespace corvane::test {
namespace alarm_sound_session_test {

using AlarmSoundSessionTest = DatabaseTest;

std::vector<std::string> StoredNames()
{
    std::vector<SelfAlarmSound> sounds;
    AlarmSoundSession::Query(sounds);
    std::vector<std::string> names;
    for (const SelfAlarmSound& sound : sounds)
        names.push_back(std::to_string(sound.ID) + " " + sound.Name + " " + sound.SoundFile);
    return names;
}

TEST_F(AlarmSoundSessionTest, UpdateRewritesTheRowWithTheIDOrInsertsIt)
{
    EXPECT_FALSE(AlarmSoundSession::IsExist(11));
    EXPECT_TRUE(AlarmSoundSession::UpdateAlarmSound({11, "Bell", "bell.wav"}));
    EXPECT_TRUE(AlarmSoundSession::IsExist(11));
    EXPECT_TRUE(AlarmSoundSession::UpdateAlarmSound({11, "Gong", "it's gong.wav"}));
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"11 Gong it's gong.wav"});
}

TEST_F(AlarmSoundSessionTest, QueryAppendsAndTellsWhetherAnySoundIsThere)
{
    std::vector<SelfAlarmSound> sounds;
    EXPECT_FALSE(AlarmSoundSession::Query(sounds));
    sounds.push_back({40, "kept", "kept.wav"});
    EXPECT_TRUE(AlarmSoundSession::Query(sounds)) << "the vector is not empty";
    ASSERT_TRUE(AlarmSoundSession::InsertAlarmSound({12, "Horn", "horn.wav"}));
    EXPECT_TRUE(AlarmSoundSession::Query(sounds));
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].ID, 40u);
    EXPECT_EQ(sounds[1].Name, "Horn");
}

TEST_F(AlarmSoundSessionTest, TheLargestIDIsAtLeast10)
{
    struct Case
    {
        std::int64_t storedID;  // 0: no row
        std::uint32_t maxID;
    };
    const Case cases[] = {{0, 10}, {5, 15}, {10, 10}, {12, 12}};
    for (const Case& c : cases) {
        AlarmSoundSession::Clear();
        if (c.storedID != 0)
            AlarmSoundSession::InsertAlarmSound({static_cast<std::uint32_t>(c.storedID), "s", "s.wav"});
        EXPECT_EQ(AlarmSoundSession::QueryMaxID(), c.maxID) << c.storedID;
    }
}

TEST_F(AlarmSoundSessionTest, RemovalsTakeTheRowsAsked)
{
    for (std::uint32_t id : {11u, 12u, 13u, 14u})
        AlarmSoundSession::InsertAlarmSound({id, "s" + std::to_string(id), "s.wav"});
    AlarmSoundSession::Remove(12);
    EXPECT_EQ(StoredCount("AlarmSound"), 3);
    EXPECT_TRUE(AlarmSoundSession::RemoveAllBut({{11, "", ""}, {14, "", ""}}));
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"11 s11 s.wav", "14 s14 s.wav"}));
    EXPECT_TRUE(AlarmSoundSession::RemoveAllBut({}));
    EXPECT_EQ(StoredCount("AlarmSound"), 0);
}

}  // namespace alarm_sound_session_test
}  // namespace corvane::test
