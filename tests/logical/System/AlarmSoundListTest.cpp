#include "logical/System/AlarmSoundList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "DatabaseTest.h"
#include "System/ConfigTables.h"

namespace corvane::test {
namespace alarm_sound_list_test {

using Sounds = std::vector<SelfAlarmSound>;
using SoundFields = std::tuple<std::uint32_t, std::string, std::string>;

std::vector<SoundFields> FieldsOf(const Sounds& sounds)
{
    std::vector<SoundFields> fields;
    for (const SelfAlarmSound& sound : sounds)
        fields.emplace_back(sound.ID, sound.Name, sound.SoundFile);
    return fields;
}

std::vector<SoundFields> Listed(const CAlarmSoundList& list)
{
    Sounds sounds;
    list.GetAll(sounds);
    return FieldsOf(sounds);
}

// What the next start would load.
std::vector<SoundFields> Stored()
{
    CAlarmSoundList reloaded;
    reloaded.Load();
    return Listed(reloaded);
}

class AlarmSoundListTest : public DatabaseTest
{
protected:
    std::uint32_t Add(const std::string& name, const std::string& file = "sound.wav")
    {
        std::uint32_t id = 0;
        EXPECT_TRUE(m_list.New(id, name, file));
        return id;
    }

    CAlarmSoundList m_list;
};

TEST_F(AlarmSoundListTest, NewSoundsAreNumberedAboveTheLargestIDFrom11)
{
    EXPECT_EQ(m_list.GetMaxID(), 10u);
    EXPECT_EQ(Add("A"), 11u);
    EXPECT_EQ(Add("B"), 12u);
    EXPECT_EQ(m_list.GetMaxID(), 12u);

    ASSERT_TRUE(m_list.Remove(11));
    EXPECT_EQ(Add("C"), 13u) << "a freed ID below the largest is not taken again";
    ASSERT_TRUE(m_list.Remove(12));
    ASSERT_TRUE(m_list.Remove(13));
    EXPECT_EQ(m_list.GetMaxID(), 10u);
    EXPECT_EQ(Add("D"), 11u);
}

TEST_F(AlarmSoundListTest, OperationsOnAnUnknownIDChangeNothing)
{
    Add("A", "a.wav");
    SelfAlarmSound untouched{99, "untouched", "untouched.wav"};
    EXPECT_FALSE(m_list.Get(12, untouched));
    EXPECT_EQ(untouched.Name, "untouched");
    EXPECT_FALSE(m_list.SetName(12, "B"));
    EXPECT_FALSE(m_list.SetPath(12, "b.wav"));
    EXPECT_FALSE(m_list.Remove(12));
    EXPECT_EQ(Listed(m_list), (std::vector<SoundFields>{{11, "A", "a.wav"}}));
}

TEST_F(AlarmSoundListTest, NamesAreComparedByteForByte)
{
    Add("Bell");
    EXPECT_TRUE(m_list.ExistSameName("Bell"));
    EXPECT_FALSE(m_list.ExistSameName("bell"));
    EXPECT_FALSE(m_list.ExistSameName("Bell "));
}

TEST_F(AlarmSoundListTest, OnlyRealEditsCountAsChanges)
{
    Add("Bell", "bell.wav");
    Add("Horn", "horn.wav");
    ASSERT_TRUE(m_list.Save());

    struct Case
    {
        const char* what;
        std::function<void(CAlarmSoundList&)> edit;
        bool changed;
    };
    const Case cases[] = {
        {"nothing", [](CAlarmSoundList&) {}, false},
        {"a rename to the same name", [](CAlarmSoundList& l) { l.SetName(11, "Bell"); }, false},
        {"a rename", [](CAlarmSoundList& l) { l.SetName(12, "Siren"); }, true},
        {"another sound file", [](CAlarmSoundList& l) { l.SetPath(11, "BELL.wav"); }, true},
        {"a sound removed", [](CAlarmSoundList& l) { l.Remove(12); }, true},
        {"a sound added",
         [](CAlarmSoundList& l) {
             std::uint32_t id = 0;
             l.New(id, "Chime", "chime.wav");
         },
         true},
    };
    for (const Case& c : cases) {
        m_list.Restore();
        c.edit(m_list);
        EXPECT_EQ(m_list.IsChanged(), c.changed) << c.what;
    }
}

TEST_F(AlarmSoundListTest, SaveWritesTheListAsItIs)
{
    Add("Bell", "bell.wav");
    Add("It's loud", "C:\\it's\\horn.wav");
    ASSERT_TRUE(m_list.Save());
    EXPECT_EQ(Stored(), (std::vector<SoundFields>{{11, "Bell", "bell.wav"}, {12, "It's loud", "C:\\it's\\horn.wav"}}));

    m_list.Remove(11);
    Add("Chime", "chime.wav");
    m_list.SetPath(12, "horn2.wav");
    ASSERT_TRUE(m_list.Save());
    EXPECT_FALSE(m_list.IsChanged());
    EXPECT_EQ(Stored(), (std::vector<SoundFields>{{12, "It's loud", "horn2.wav"}, {13, "Chime", "chime.wav"}}));
}

TEST_F(AlarmSoundListTest, AnUnchangedListIsNotWritten)
{
    Add("Bell");
    ASSERT_TRUE(m_list.Save());
    m_list.SetName(11, "Bell");
    CRefusedWrites refused("AlarmSound");
    EXPECT_TRUE(m_list.Save()) << "no statement was tried";
}

TEST_F(AlarmSoundListTest, AFailedSaveKeepsTheStoredSoundsAndStaysPending)
{
    Add("Bell", "bell.wav");
    Add("Horn", "horn.wav");
    ASSERT_TRUE(m_list.Save());
    m_list.Remove(11);
    m_list.SetName(12, "Siren");
    {
        CRefusedWrites refused("AlarmSound");
        EXPECT_FALSE(m_list.Save());
        EXPECT_TRUE(m_list.IsChanged());
    }
    EXPECT_EQ(Stored(), (std::vector<SoundFields>{{11, "Bell", "bell.wav"}, {12, "Horn", "horn.wav"}}));
    EXPECT_TRUE(m_list.Save());
    EXPECT_EQ(Stored(), (std::vector<SoundFields>{{12, "Siren", "horn.wav"}}));
}

TEST_F(AlarmSoundListTest, DefaultEmptiesListAndTableUnlessTheTableRefuses)
{
    Add("Bell");
    ASSERT_TRUE(m_list.Save());
    {
        CRefusedWrites refused("AlarmSound");
        EXPECT_FALSE(m_list.Default());
        EXPECT_EQ(Listed(m_list), std::vector<SoundFields>{});
        EXPECT_TRUE(m_list.IsChanged()) << "the stored sound is still to be removed";
    }
    EXPECT_TRUE(m_list.Save());
    EXPECT_EQ(StoredCount("AlarmSound"), 0);

    Add("Horn");
    ASSERT_TRUE(m_list.Save());
    EXPECT_TRUE(m_list.Default());
    EXPECT_FALSE(m_list.IsChanged());
    EXPECT_EQ(StoredCount("AlarmSound"), 0);
}

TEST_F(AlarmSoundListTest, RestoreAndReleaseWorkOnTheLists)
{
    Add("Bell", "bell.wav");
    ASSERT_TRUE(m_list.Save());
    Add("Horn");
    m_list.SetName(11, "Gong");
    m_list.Restore();
    EXPECT_EQ(Listed(m_list), (std::vector<SoundFields>{{11, "Bell", "bell.wav"}}));

    m_list.Release();
    EXPECT_EQ(Listed(m_list), std::vector<SoundFields>{});
    EXPECT_FALSE(m_list.IsChanged());
    EXPECT_EQ(StoredCount("AlarmSound"), 1) << "releasing leaves the table alone";
}

}  // namespace alarm_sound_list_test
}  // namespace corvane::test
