#include "KPX/Network.h"
#include "KPX/Utils.h"

#include <gtest/gtest.h>

#include <netdb.h>
#include <algorithm>
#include <cerrno>
#include <vector>

namespace network_test {

TEST(KPXNetworkTest, InetPtonAcceptsOnlyNumericAddresses)
{
    struct Case
    {
        const char* name;
        const char* text;
        std::vector<unsigned char> bytes;  // empty: not an address
    };
    const std::vector<unsigned char> loopback6 = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    const Case cases[] = {
        {"IPv4", "192.168.1.20", {192, 168, 1, 20}},
        {"IPv6 loopback", "::1", loopback6},
        {"IPv6 written in full",
         "2001:0db8:0000:0000:0000:0000:0002:00ff",
         {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x02, 0, 0xff}},
        {"IPv4-mapped IPv6", "::ffff:10.0.0.1", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 10, 0, 0, 1}},
        {"host name", "localhost", {}},
        {"empty", "", {}},
        {"octet above 255", "256.1.1.1", {}},
        {"three octets", "10.0.1", {}},
        {"trailing space", "10.0.0.1 ", {}},
        {"two gaps", "1::2::3", {}},
        {"scoped IPv6", "fe80::1%eth0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool isAddress = !c.bytes.empty();
        unsigned char address[16];
        std::fill(std::begin(address), std::end(address), 0xAA);

        EXPECT_EQ(KPX_InetPton(c.text, address), isAddress ? 1 : -1);
        EXPECT_EQ(KPX_InetPton(c.text, nullptr), isAddress ? 1 : -1) << "a null address only tests the text";
        if (!isAddress) {
            EXPECT_EQ(KPX_GetLastError(), EINVAL);
            continue;
        }
        std::vector<unsigned char> expected = c.bytes;
        expected.resize(sizeof address, 0xAA);  // bytes past an IPv4 address stay untouched
        EXPECT_EQ(std::vector<unsigned char>(std::begin(address), std::end(address)), expected);
    }
    EXPECT_EQ(KPX_InetPton(nullptr, nullptr), -1);
    EXPECT_EQ(KPX_GetLastError(), EINVAL);
}

// Resolves name and hands back the address texts; the list is freed here.
std::vector<std::string> Resolve(const char* name, const addrinfo* hints)
{
    addrinfo* list = nullptr;
    EXPECT_EQ(KPX_GetAddressInfo(name, nullptr, hints, &list), 0) << name;
    std::vector<std::string> texts = KPX_GetAddressStrings(list);
    KPX_FreeAddressInfo(list);
    return texts;
}

TEST(KPXNetworkTest, LocalhostResolvesToALoopbackAddress)
{
    const std::vector<std::string> texts = Resolve("localhost", nullptr);
    ASSERT_FALSE(texts.empty());
    const bool hasLoopback = std::any_of(texts.begin(), texts.end(),
                                         [](const std::string& text) { return text == "127.0.0.1" || text == "::1"; });
    EXPECT_TRUE(hasLoopback) << texts.front();
}

TEST(KPXNetworkTest, AddressStringsAreNumericTextsInListOrder)
{
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICHOST;
    hints.ai_socktype = SOCK_STREAM;  // one entry per address

    EXPECT_EQ(Resolve("10.1.2.3", &hints), std::vector<std::string>{"10.1.2.3"});
    EXPECT_EQ(Resolve("2001:0db8:0:0::ff", &hints), std::vector<std::string>{"2001:db8::ff"});
    EXPECT_TRUE(KPX_GetAddressStrings(nullptr).empty());
}

TEST(KPXNetworkTest, FailedResolutionGivesAnErrorAndNoList)
{
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICHOST;  // fails at once, without asking a name server
    addrinfo placeholder{};
    addrinfo* list = &placeholder;

    EXPECT_EQ(KPX_GetAddressInfo("no-such-host.invalid", nullptr, &hints, &list), EAI_NONAME);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(KPX_GetLastError(), EAI_NONAME);

    list = &placeholder;
    EXPECT_EQ(KPX_GetAddressInfo(nullptr, nullptr, nullptr, &list), EAI_NONAME) << "neither name nor service";
    EXPECT_EQ(list, nullptr);

    EXPECT_EQ(KPX_GetAddressInfo("localhost", nullptr, nullptr, nullptr), EAI_SYSTEM);
    EXPECT_EQ(KPX_GetLastError(), EINVAL);

    KPX_FreeAddressInfo(nullptr);
}

}  // namespace network_test
