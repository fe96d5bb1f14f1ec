#include "logical/Entity/SMSManager.h"

#include <gtest/gtest.h>

#include <string>

#include "libFoundry/Error.h"

namespace {

using corvane::CSMSManager;

std::int32_t LastErrorCode()
{
    return Foundry::Error::GetLastError().code;
}

TEST(SMSManagerTest, ServersGetAscendingIDsAndAreListedInThatOrder)
{
    CSMSManager manager;
    const auto first = manager.CreateStreamMediaServer("Relay A", "10.1.0.1", 554);
    const auto second = manager.CreateStreamMediaServer("Relay B", "10.1.0.2", 554);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(first->GetID(), 1u);
    EXPECT_EQ(second->GetID(), 2u);
    EXPECT_FALSE(first->EnabledAuthentication());

    CSMSManager::ServerList servers{first};
    ASSERT_TRUE(manager.GetAllStreamMediaServers(servers));
    ASSERT_EQ(servers.size(), 2u) << "the list is replaced, not appended to";
    EXPECT_EQ(servers[0], first);
    EXPECT_EQ(servers[1], second);
    EXPECT_EQ(manager.FindStreamMediaServerByID(2), second);
    EXPECT_FALSE(manager.FindStreamMediaServerByID(3));
}

TEST(SMSManagerTest, CreationRefusesBadOrDuplicateServers)
{
    struct Case
    {
        const char* what;
        std::string name;
        std::string address;
        std::uint16_t port;
        std::int32_t error;  // 0: accepted
    };
    const Case cases[] = {
        {"port 0", "New", "10.2.0.9", 0, 3},
        {"empty name", "", "10.2.0.9", 554, 3},
        {"empty address", "New", "", 554, 3},
        {"same address and port", "Other name", "relay.site", 554, 108},
        {"address differing in case", "New", "Relay.Site", 554, 0},
        {"same address, other port", "New 2", "relay.site", 555, 0},
    };
    for (const Case& c : cases) {
        CSMSManager manager;
        ASSERT_TRUE(manager.CreateStreamMediaServer("Existing", "relay.site", 554));
        Foundry::Error::SetLastError({});
        const auto server = manager.CreateStreamMediaServer(c.name, c.address, c.port);
        EXPECT_EQ(static_cast<bool>(server), c.error == 0) << c.what;
        EXPECT_EQ(LastErrorCode(), c.error) << c.what;
        EXPECT_EQ(manager.GetStreamMediaServerCount(), c.error == 0 ? 2u : 1u) << c.what;
    }
}

TEST(SMSManagerTest, TheLimitIsTestedBeforeAnythingElse)
{
    CSMSManager manager;
    for (int i = 0; i < 16; ++i)
        ASSERT_TRUE(manager.CreateStreamMediaServer("Relay", "10.3.0." + std::to_string(i), 554));
    EXPECT_FALSE(manager.CreateStreamMediaServer("", "", 0));
    EXPECT_EQ(LastErrorCode(), 118);
}

TEST(SMSManagerTest, DeletingKeepsTheServerAliveForItsHolders)
{
    CSMSManager manager;
    const auto held = manager.CreateStreamMediaServer("Relay", "10.4.0.1", 554);
    ASSERT_TRUE(held);
    EXPECT_FALSE(manager.DeleteStreamMediaServer(99));
    EXPECT_TRUE(manager.DeleteStreamMediaServer(held->GetID()));
    EXPECT_FALSE(manager.FindStreamMediaServerByID(held->GetID()));
    EXPECT_EQ(held->GetAddress(), "10.4.0.1");
    EXPECT_TRUE(manager.CreateStreamMediaServer("Relay", "10.4.0.1", 554)) << "address and port are free again";
}

}  // namespace
