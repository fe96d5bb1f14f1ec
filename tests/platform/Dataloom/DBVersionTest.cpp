#include "Dataloom/DBVersion.h"

#include <gtest/gtest.h>

namespace db_version_test {

using Dataloom::CDBVersion;

TEST(DBVersionTest, VersionsCompareNumberByNumber)
{
    struct Case
    {
        const char* first;
        const char* second;
        int order;  // -1: first is lower, 0: equal, 1: first is higher
    };
    const Case cases[] = {
        {"2.7.0.1", "2.7.0.1", 0},
        {"2.7.0.1", "2.7.0.0", 1},
        {"2.6.2.0", "2.7.0.1", -1},
        {"2.10.0.0", "2.9.9.9", 1},
        {"2.7", "2.7.0.0", 0},
        {"2.7.0.0.1", "2.7", 1},
        {"", "0.0.0.1", -1},
        {"", "", 0},
        {"", "0", 0},
        {"2.x.1", "2.0.1", 0},
        {" 3.0 ", "3.0", 0},
        {"10.0", "9.99.99", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " vs " + c.second);
        const CDBVersion first(c.first);
        const CDBVersion second(c.second);
        EXPECT_EQ(first < second, c.order < 0);
        EXPECT_EQ(first > second, c.order > 0);
        EXPECT_EQ(first == second, c.order == 0);
        EXPECT_EQ(second<first, c.order> 0) << "the order is the same read either way";
    }
}

}  // namespace db_version_test
