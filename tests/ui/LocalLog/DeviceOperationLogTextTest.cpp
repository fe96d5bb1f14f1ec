#include "ui/LocalLog/DeviceOperationLogText.h"

#include <gtest/gtest.h>

#include <set>

namespace corvane::test {
namespace device_operation_log_text_test {

TEST(DeviceOperationLogTextTest, EachCodeHasItsTextAndGapsNone)
{
    const struct
    {
        int code;
        const char* text;  // "" for a code without a text
    } cases[] = {
        {0x41, "Turn On"},  // first
        {0x42, "Trun Off"},
        {0x6D, "Local Operation: Restore Password"},
        {0x96, "Remote Operation: Export Picture File"},
        {0xC8, "UpLoad LOGO"},
        {0x366, "Local Operation: Configure Whitelist  Face Picture Comparison"},  // two blanks
        {0x407, "Remote Operation: Restore Default Settings"},
        {0x40A, "Local Operation: Restore Default Settings"},
        {0x2624, "Remote Operation: Configure Frequently Appeared Person Detection"},
        {0x3003, "Remote Operation: Restore Factory Settings"},  // last
        {0, ""},
        {-1, ""},
        {0x40, ""},
        {0x45, ""},
        {0x4F, ""},
        {0x6E, ""},
        {0x6F, ""},
        {0x97, ""},
        {0x9F, ""},
        {0xAB, ""},
        {0xAF, ""},
        {0xC9, ""},
        {0x100, ""},
        {0x10D, ""},
        {0x110, ""},
        {0x123, ""},
        {0x125, ""},
        {0x20A, ""},
        {0x20F, ""},
        {0x408, ""},
        {0x409, ""},
        {0x2625, ""},
        {0x3004, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(com::GetOperationLogMinorType(c.code), c.text) << std::hex << c.code;
}

TEST(DeviceOperationLogTextTest, FourReservedCodesShareOneText)
{
    const QString shared = com::GetOperationLogMinorType(0x91);
    EXPECT_FALSE(shared.isEmpty());
    for (int code : {0x92, 0x93, 0x94})
        EXPECT_EQ(com::GetOperationLogMinorType(code), shared) << std::hex << code;
}

TEST(DeviceOperationLogTextTest, HasTextForExactlyTheListedCodes)
{
    int codes = 0;
    std::set<QString> texts;
    for (int code = -2; code <= 0x10000; ++code) {
        const QString text = com::GetOperationLogMinorType(code);
        if (!text.isEmpty()) {
            ++codes;
            texts.insert(text);
        }
    }
    EXPECT_EQ(codes, 194);
    EXPECT_EQ(texts.size(), 191u);
}

}  // namespace device_operation_log_text_test
}  // namespace corvane::test
