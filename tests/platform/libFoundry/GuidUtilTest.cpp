#include "libFoundry/GuidUtil.h"

#include <regex>
#include <set>

#include <gtest/gtest.h>

namespace guid_util_test {

TEST(GuidUtilTest, CreatesUniqueUppercaseVersion4Guids)
{
    const std::regex format("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 5000; ++i) {
        const std::string guid = Foundry::GuidUtil::CreateGuid();
        ASSERT_TRUE(std::regex_match(guid, format)) << guid;
        ASSERT_TRUE(seen.insert(guid).second) << "repeated " << guid;
    }
}

}  // namespace guid_util_test
