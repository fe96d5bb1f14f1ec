#include "logical/ACCEventManage/CrossDeviceLinkCfgStruct.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace cross_device_link_cfg_struct_test {

using CORVANE::CrossDeviceLinkCfgSourceStruct;

CrossDeviceLinkCfgSourceStruct Source(const std::string& host, int iProMode, int iMainType, int iSubType,
                                      const std::string& cardNo, int iEventSourceID)
{
    CrossDeviceLinkCfgSourceStruct source;
    source.IdSourceHost = host;
    source.iProMode = iProMode;
    source.iMainType = iMainType;
    source.iSubType = iSubType;
    source.CardNo = cardNo;
    source.iEventSourceID = iEventSourceID;
    return source;
}

TEST(CrossDeviceLinkCfgStructTest, SourcePartsOrderFieldByFieldInDeclarationOrder)
{
    const struct
    {
        const char* name;
        CrossDeviceLinkCfgSourceStruct lower;
        CrossDeviceLinkCfgSourceStruct higher;
    } cases[] = {
        {"device prefix first whatever follows", Source("A", 1, 3, 9, "9", 9), Source("AB", -1, -1, 0, "", 0)},
        {"device as bytes", Source("B", 0, 0, 0, "", 0), Source("a", 0, 0, 0, "", 0)},
        {"not chosen kind before event", Source("A", -1, 0, 0, "", 0), Source("A", 0, 0, 0, "", 0)},
        {"main type before sub-type", Source("A", 1, 2, 9, "", 0), Source("A", 1, 3, 0, "", 0)},
        {"sub-type before card", Source("A", 1, 3, 0, "9", 0), Source("A", 1, 3, 1, "", 0)},
        {"card before element", Source("A", 1, 3, 1, "1", 9), Source("A", 1, 3, 1, "2", 0)},
        {"card prefix first", Source("A", 1, 3, 1, "12", 9), Source("A", 1, 3, 1, "123", 0)},
        {"element last, signed", Source("A", 1, 3, 1, "1", -1), Source("A", 1, 3, 1, "1", 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.lower < c.higher);
        EXPECT_FALSE(c.higher < c.lower);
        EXPECT_TRUE(c.lower != c.higher);
        EXPECT_FALSE(c.lower == c.higher);
    }
    const CrossDeviceLinkCfgSourceStruct same = Source("A", 1, 3, 1, "1", 2);
    EXPECT_TRUE(same == Source("A", 1, 3, 1, "1", 2));
    EXPECT_FALSE(same < Source("A", 1, 3, 1, "1", 2));
}

TEST(CrossDeviceLinkCfgStructTest, NewRecordsStartUnchosen)
{
    const CORVANE::CrossDeviceLinkCfgStruct rule;
    EXPECT_EQ(-1, rule.struSource.iProMode);
    EXPECT_EQ(-1, rule.struSource.iMainType);
    EXPECT_EQ(0, rule.struSource.iSubType);
    EXPECT_EQ(0, rule.struSource.iEventSourceID);
    const CORVANE::CrossDeviceLinkCfgQueryParam query;
    EXPECT_EQ(0, query.iProMode);
    EXPECT_EQ(0, query.iEventCode);
}

}  // namespace cross_device_link_cfg_struct_test
}  // namespace corvane::test
