#include <gtest/gtest.h>

#include <vector>

#include "Entity/TestElementNodes.h"
#include "libFoundry/ScopedRefptr.h"

namespace corvane::test {
namespace door_node_test {

using NodeRef = Foundry::CScopedRefptr<CDoorNode>;

NodeRef FromRow()
{
    return NodeRef(new CDoorNode(3, "Gate", nullptr, 12, "door-guid", kElementPluginID, 0));
}

TEST(DoorNodeTest, VisibilityIsPassedToTheElementOnlyWhileAttached)
{
    CTestDoor element;
    auto node = FromRow();
    node->SetDoorVisible(true);

    ASSERT_TRUE(node->AttachAbsDoor(&element));
    node->SetDoorVisible(false);
    node->SetDoorVisible(true);
    EXPECT_EQ(element.m_visibleCalls, (std::vector<bool>{false, true}));
}

}  // namespace door_node_test
}  // namespace corvane::test
