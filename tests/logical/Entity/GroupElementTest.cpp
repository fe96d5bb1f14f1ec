#include <gtest/gtest.h>

#include "Entity/TestNode.h"

namespace corvane::test {
namespace group_element_test {

TEST(GroupElementTest, AnswersForItsHostGroupAndFollowsMoves)
{
    CTestHostGroup first(3, "Lobby");
    CTestHostGroup second(8, "Car park");
    CGroupElement element(&first);
    EXPECT_EQ(element.GetGroupID(), 3u);
    EXPECT_EQ(element.GetGroupName(), "Lobby");

    element.SetHostGroup(&second);
    EXPECT_EQ(element.GetGroupID(), 8u);
    EXPECT_EQ(element.GetGroupName(), "Car park");
}

TEST(GroupElementTest, WithoutHostGroupAnswersAllBitsAndEmptyName)
{
    CTestHostGroup group(3, "Lobby");
    CGroupElement invalidated(&group);
    invalidated.InvalidHostGroup();
    const CGroupElement never(nullptr);

    for (const CGroupElement* element : {static_cast<const CGroupElement*>(&invalidated), &never}) {
        EXPECT_EQ(element->GetGroupID(), 4294967295u);
        EXPECT_EQ(element->GetGroupName(), "");
    }
}

}  // namespace group_element_test
}  // namespace corvane::test
