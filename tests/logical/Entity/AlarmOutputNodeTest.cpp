#include <gtest/gtest.h>

#include "Entity/TestElementNodes.h"
#include "libFoundry/ScopedRefptr.h"

namespace corvane::test {
namespace alarm_output_node_test {

using NodeRef = Foundry::CScopedRefptr<CAlarmOutputNode>;

NodeRef FromRow()
{
    return NodeRef(new CAlarmOutputNode(3, "Siren", nullptr, 12, "output-guid", kElementPluginID, 0));
}

TEST(AlarmOutputNodeTest, SwitchingIsPassedToTheElement)
{
    CTestAlarmOutput element;
    auto node = FromRow();
    ASSERT_TRUE(node->AttachAbsAlarmOutput(&element));

    const struct
    {
        bool on;
        bool elementAnswers;
    } cases[] = {{true, true}, {false, true}, {true, false}};
    for (const auto& c : cases) {
        element.m_bSetOpenedResult = c.elementAnswers;
        EXPECT_EQ(node->SetOpened(c.on), c.elementAnswers);
        EXPECT_EQ(element.m_bOpened, c.on);
        EXPECT_EQ(node->IsOpened(), c.on);
    }
}

TEST(AlarmOutputNodeTest, SwitchingWithoutElementAnswersFalse)
{
    auto node = FromRow();
    EXPECT_FALSE(node->IsOpened());
    EXPECT_FALSE(node->SetOpened(true));
}

}  // namespace alarm_output_node_test
}  // namespace corvane::test
