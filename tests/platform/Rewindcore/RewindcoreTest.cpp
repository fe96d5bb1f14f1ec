#include "Rewindcore/Rewindcore.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace rewindcore_test {

// The library keeps the interfaces without looking into them, so distinct
// addresses stand for them.
template <class Interface>
Interface* Stand(int& slot)
{
    return reinterpret_cast<Interface*>(&slot);
}

class RewindcoreTest : public ::testing::Test
{
protected:
    void TearDown() override { Rewindcore::UninitRewindcore(); }

    int m_devices = 0;
    int m_system = 0;
    int m_groups = 0;
    corvane::IAbstractMarbDeviceManager* const m_pDevices = Stand<corvane::IAbstractMarbDeviceManager>(m_devices);
    corvane::ISystemManager* const m_pSystem = Stand<corvane::ISystemManager>(m_system);
    corvane::IGroupManager* const m_pGroups = Stand<corvane::IGroupManager>(m_groups);
};

TEST_F(RewindcoreTest, KeepsTheInterfacesFromStartToStop)
{
    ASSERT_TRUE(Rewindcore::InitRewindcore(m_pDevices, m_pSystem, m_pGroups));
    EXPECT_TRUE(Rewindcore::IsRewindcoreInitialised());
    EXPECT_EQ(m_pDevices, Rewindcore::GetMarbDeviceManager());
    EXPECT_EQ(m_pSystem, Rewindcore::GetSystemManager());
    EXPECT_EQ(m_pGroups, Rewindcore::GetGroupManager());

    EXPECT_TRUE(Rewindcore::UninitRewindcore());
    EXPECT_FALSE(Rewindcore::IsRewindcoreInitialised());
    EXPECT_EQ(nullptr, Rewindcore::GetMarbDeviceManager());
    EXPECT_EQ(nullptr, Rewindcore::GetSystemManager());
    EXPECT_EQ(nullptr, Rewindcore::GetGroupManager());
    EXPECT_FALSE(Rewindcore::UninitRewindcore()) << "nothing left to stop";
}

TEST_F(RewindcoreTest, StartsWithoutTheDeviceManagerWhenItsPlugInIsAbsent)
{
    corvane::test::LogCapture log;
    ASSERT_TRUE(Rewindcore::InitRewindcore(nullptr, m_pSystem, m_pGroups));
    EXPECT_EQ(nullptr, Rewindcore::GetMarbDeviceManager());
    EXPECT_EQ(m_pGroups, Rewindcore::GetGroupManager());
    EXPECT_TRUE(log.Contains("INFO Rewindcore Playback starts without the maker's device manager"));
}

TEST_F(RewindcoreTest, ASecondStartOrAMissingManagerIsRefused)
{
    corvane::test::LogCapture log;
    EXPECT_FALSE(Rewindcore::InitRewindcore(m_pDevices, nullptr, m_pGroups));
    EXPECT_FALSE(Rewindcore::InitRewindcore(m_pDevices, m_pSystem, nullptr));
    EXPECT_FALSE(Rewindcore::IsRewindcoreInitialised());

    ASSERT_TRUE(Rewindcore::InitRewindcore(m_pDevices, m_pSystem, m_pGroups));
    int other = 0;
    EXPECT_FALSE(Rewindcore::InitRewindcore(m_pDevices, m_pSystem, Stand<corvane::IGroupManager>(other)));
    EXPECT_TRUE(log.Contains("ERROR Rewindcore InitRewindcore refused: the playback library is started already."));
    EXPECT_EQ(m_pGroups, Rewindcore::GetGroupManager());
}

TEST_F(RewindcoreTest, FoldersNamedHereWinAndWithoutConfigurationThereAreNone)
{
    const Rewindcore::SaveFolders named{"/captures", "/clips", true};
    Rewindcore::SetSaveFolders(named);
    const Rewindcore::SaveFolders current = Rewindcore::CurrentSaveFolders();
    EXPECT_EQ(named.strSnapshotFolder, current.strSnapshotFolder);
    EXPECT_EQ(named.strClipFolder, current.strClipFolder);
    EXPECT_TRUE(current.bBmpSnapshots);

    Rewindcore::SetSaveFolders(std::nullopt);
    EXPECT_TRUE(Rewindcore::CurrentSaveFolders().strSnapshotFolder.empty()) << "not started: no configuration";
    EXPECT_TRUE(Rewindcore::CurrentSaveFolders().strClipFolder.empty());
}

TEST(RewindcoreDigestTest, DigestsTheTextOverTheGivenRoundsAsBase64)
{
    Rewindcore::TargeInfo once;
    ASSERT_NE(0, Rewindcore::SHAEncrypt(once, Rewindcore::SourceInfo{"abc"}, 1));
    EXPECT_EQ("ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=", once.strDigest);
    Rewindcore::TargeInfo twice;
    ASSERT_NE(0, Rewindcore::SHAEncrypt(twice, Rewindcore::SourceInfo{"abc"}, 2));
    EXPECT_NE(once.strDigest, twice.strDigest);

    corvane::test::LogCapture log;
    Rewindcore::TargeInfo none{"kept"};
    EXPECT_EQ(0, Rewindcore::SHAEncrypt(none, Rewindcore::SourceInfo{"abc"}, 0));
    EXPECT_EQ("kept", none.strDigest);
}

}  // namespace rewindcore_test
