#include "ui/EventManagement/DeviceTextField.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include <QByteArray>
#include <QString>
#include <QTextCodec>

namespace device_text_field_test {

struct Case
{
    const char* what;
    const char* text;  // UTF-8
    int keptCharacters;
};

// A 32-byte field: ASCII takes a byte a character, Chinese two, and a
// character that would be split is left out whole.
TEST(DeviceTextFieldTest, ANameIsCutAfterTheLastWholeCharacter)
{
    const Case cases[] = {
        {"short ASCII", "Door", 4},
        {"ASCII that fills the field", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", 32},
        {"ASCII past the field", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 32},
        {"Chinese past the field", "前门报警前门报警前门报警前门报警前", 16},
        {"one byte left for a two-byte character", "A前门报警前门报警前门报警前门报警", 16},
    };
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    ASSERT_NE(gbk, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = QString::fromUtf8(c.text);
        std::uint8_t field[32];
        std::memset(field, 0xAB, sizeof(field));
        Corvane::WriteGBKField(text, field, sizeof(field));
        const QString kept = text.left(c.keptCharacters);
        const QByteArray bytes = gbk->fromUnicode(kept);
        ASSERT_LE(bytes.size(), 32);
        EXPECT_EQ(std::memcmp(field, bytes.constData(), static_cast<std::size_t>(bytes.size())), 0);
        for (int i = bytes.size(); i < 32; ++i)
            EXPECT_EQ(field[i], 0) << "zero-padded at " << i;
        EXPECT_EQ(Corvane::ReadGBKField(field, sizeof(field)), kept) << "reads back, with or without a terminator";
    }
}

}  // namespace device_text_field_test
