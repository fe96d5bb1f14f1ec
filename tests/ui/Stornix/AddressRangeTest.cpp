#include "ui/Stornix/AddressRange.h"

#include <gtest/gtest.h>

namespace address_range_test {

using StornixTable::AddressRange;
using StornixTable::ExpandAddressRange;

TEST(AddressRangeTest, TheEndTakesTheStartsNetworkAndMustLieAfterIt)
{
    struct Case
    {
        const char* what;
        const char* start;
        const char* end;
        AddressRange::Refusal refusal;
        const char* rewrittenEnd;
        int count;
        const char* first;
        const char* last;
    };
    using R = AddressRange::Refusal;
    const Case cases[] = {
        {"the end takes the start's first three numbers", "192.168.1.10", " 10.0.0.20 ", R::None, "192.168.1.20", 11,
         "192.168.1.10", "192.168.1.20"},
        {"a whole last number range", "10.1.1.0", "10.1.1.255", R::None, "10.1.1.255", 256, "10.1.1.0",
         "10.1.1.255"},
        {"an end equal to the start", "192.168.1.20", "192.168.1.20", R::End, "192.168.1.20", 0, "", ""},
        {"an end before the start", "192.168.1.20", "192.168.1.3", R::End, "192.168.1.3", 0, "", ""},
        {"a start that is no address", "camera.lan", "192.168.1.3", R::Start, "192.168.1.3", 0, "", ""},
        {"an end that is no address", "192.168.1.3", "300.1.1.1", R::End, "300.1.1.1", 0, "", ""},
        {"an IPv4 start and an IPv6 end", "192.168.1.3", "fe80::9", R::Mixed, "fe80::9", 0, "", ""},
        {"IPv6 counts its last group in hexadecimal", "fe80::1:a", "fe80::1:f", R::None, "fe80::1:f", 6, "fe80::1:a",
         "fe80::1:f"},
        {"an IPv6 end of another prefix takes the start's", "fe80::1:8", "2001:db8::10", R::None, "fe80::1:10", 9,
         "fe80::1:8", "fe80::1:10"},
        {"an IPv6 end not after the start", "fe80::1:8", "fe80::1:8", R::End, "fe80::1:8", 0, "", ""},
    };
    for (const Case& c : cases) {
        const AddressRange range = ExpandAddressRange(c.start, c.end);
        EXPECT_EQ(range.refusal, c.refusal) << c.what;
        EXPECT_EQ(range.end, c.rewrittenEnd) << c.what;
        ASSERT_EQ(range.addresses.size(), c.count) << c.what;
        if (c.count == 0)
            continue;
        EXPECT_EQ(range.addresses.front(), c.first) << c.what;
        EXPECT_EQ(range.addresses.back(), c.last) << c.what;
    }
}

}  // namespace address_range_test
