#include "logical/NetworkComm/AddressByName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "libFoundry/Error.h"

namespace corvane::details {
namespace address_by_name_test {

using Texts = std::vector<std::string>;

TEST(AddressByNameTest, NumericNamesGiveTheirAddressOnceIPv6WrittenOutInFull)
{
    struct Case
    {
        const char* name;
        Texts texts;
    };
    const Case cases[] = {
        {"127.0.0.1", {"127.0.0.1"}},
        {"10.1.20.255", {"10.1.20.255"}},
        {"::1", {"0000:0000:0000:0000:0000:0000:0000:0001"}},
        {"fe80::a:bc0", {"fe80:0000:0000:0000:0000:0000:000a:0bc0"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetAddressByName(c.name), c.texts) << c.name;
}

TEST(AddressByNameTest, AHostNameGivesEachOfItsAddressesOnce)
{
    const Texts texts = GetAddressByName("localhost");
    ASSERT_FALSE(texts.empty());
    for (const std::string& text : texts)
        EXPECT_EQ(std::count(texts.begin(), texts.end(), text), 1) << text;
    const bool loopback =
        std::find(texts.begin(), texts.end(), "127.0.0.1") != texts.end() ||
        std::find(texts.begin(), texts.end(), "0000:0000:0000:0000:0000:0000:0000:0001") != texts.end();
    EXPECT_TRUE(loopback);
}

TEST(AddressByNameTest, NoAddressGivesAnEmptyListAndOnlyAFailedLookupSetsTheLastError)
{
    Foundry::Error::SetLastError({});
    EXPECT_TRUE(GetAddressByName("").empty());
    EXPECT_EQ(Foundry::Error::GetLastError(), Foundry::Error::_ErrorCode{}) << "no lookup for an empty name";

    EXPECT_TRUE(GetAddressByName("no-such-host.invalid").empty());
    const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
    EXPECT_EQ(error.source, Foundry::Error::kSourceKPX);
    EXPECT_NE(error.code, 0);
}

}  // namespace address_by_name_test
}  // namespace corvane::details
