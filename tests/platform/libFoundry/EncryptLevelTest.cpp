#include "libFoundry/EncryptLevel.h"

#include <gtest/gtest.h>

namespace encrypt_level_test {

TEST(EncryptLevelTest, AcceptedPasswordsGainALevelPerKindOfCharacter)
{
    struct Case
    {
        const char* what;
        const char* name;
        const char* password;
        int level;
    };
    const Case cases[] = {
        {"empty", "root", "", 0},
        {"seven characters", "root", "abcde1!", 0},
        {"eight characters, two kinds", "root", "abcdefg1", 1},
        {"sixteen characters", "root", "abcdefghijklmno1", 1},
        {"seventeen characters", "root", "abcdefghijklmnop1", 0},
        {"one kind only", "root", "abcdefghij", 0},
        {"digits only", "root", "1234567890", 0},
        {"upper case and others", "root", "ABCDEFG#", 1},
        {"three kinds", "root", "abcdefG1", 2},
        {"four kinds", "root", "abcdeF1!", 3},
        {"blank counts as another kind", "root", "abcdefg h", 1},
        {"8-bit characters count as others", "root", "abcdefg\xc3\xa9", 1},
        {"the name", "Admin1234", "Admin1234", 0},
        {"the name reversed", "Admin1234", "4321nimdA", 0},
        {"the name in other letter case", "Admin1234", "admin1234", 1},
        {"empty name", "", "abcdefG1", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.level, Foundry::EncryptLevel::GetEnCryptLevel(c.name, c.password));
    }
}

}  // namespace encrypt_level_test
