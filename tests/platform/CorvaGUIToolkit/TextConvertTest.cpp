#include "CorvaGUIToolkit/TextConvert.h"

#include <gtest/gtest.h>

#include <QTextCodec>

namespace text_convert_test {

class TextConvertTest : public ::testing::Test
{
protected:
    void TearDown() override { CorvaGUIToolkit::InitGuiTextCodec(nullptr); }
};

TEST_F(TextConvertTest, NamedCodecsGiveTheirBytes)
{
    const QString text = QString::fromUtf8("Caf\xC3\xA9");
    EXPECT_EQ(CorvaGUIToolkit::ConvertFromUnicode(text, "UTF-8"), "Caf\xC3\xA9");
    EXPECT_EQ(CorvaGUIToolkit::ConvertFromUnicode(text, "ISO-8859-1"), "Caf\xE9");
    EXPECT_EQ(CorvaGUIToolkit::ConvertToUnicode("Caf\xE9", "ISO-8859-1"), text);
    EXPECT_EQ(CorvaGUIToolkit::ConvertToUnicode("Caf\xC3\xA9", "UTF-8"), text);
}

TEST_F(TextConvertTest, NoCodecOrAnUnknownOneMeansTheLocal8BitEncodingUntilADefaultIsSet)
{
    const QString text = QString::fromUtf8("Corvane \xC3\xA9");
    const std::string local = text.toLocal8Bit().toStdString();
    EXPECT_EQ(CorvaGUIToolkit::ConvertFromUnicode(text), local);
    EXPECT_EQ(CorvaGUIToolkit::ConvertFromUnicode(text, "no-such-codec"), local);
    EXPECT_EQ(CorvaGUIToolkit::ConvertToUnicode(local), QString::fromLocal8Bit(local.c_str()));
}

TEST_F(TextConvertTest, TheDefaultCodecServesCallsWithoutANamedOne)
{
    CorvaGUIToolkit::InitGuiTextCodec(QTextCodec::codecForName("ISO-8859-1"));
    const QString text = QString::fromUtf8("Caf\xC3\xA9");
    EXPECT_EQ(CorvaGUIToolkit::ConvertFromUnicode(text), "Caf\xE9");
    EXPECT_EQ(CorvaGUIToolkit::ConvertFromUnicode(text, "no-such-codec"), "Caf\xE9");
    EXPECT_EQ(CorvaGUIToolkit::ConvertToUnicode("Caf\xE9"), text);
    EXPECT_EQ(CorvaGUIToolkit::ConvertFromUnicode(text, "UTF-8"), "Caf\xC3\xA9") << "a named codec still wins";
}

TEST_F(TextConvertTest, TheDefaultCodecKeepsAsciiUnlessItWritesWiderCharacters)
{
    const struct
    {
        const char* codec;
        bool keeps;
    } cases[] = {
        {"UTF-8", true}, {"ISO-8859-1", true}, {"UTF-16", false}, {"GBK", true}, {"UTF-32", false}, {"UTF-8", true},
    };
    for (const auto& test : cases) {
        CorvaGUIToolkit::InitGuiTextCodec(QTextCodec::codecForName(test.codec));
        EXPECT_EQ(CorvaGUIToolkit::DefaultCodecKeepsAscii(), test.keeps) << test.codec;
        EXPECT_EQ(CorvaGUIToolkit::ConvertFromUnicode("plain text") == "plain text", test.keeps) << test.codec;
    }
}

TEST_F(TextConvertTest, TextSurvivesTheRoundTripThroughEachCodec)
{
    struct Case
    {
        const char* codec;
        QString text;
    };
    const Case cases[] = {
        {"UTF-8", QString::fromUtf8("Operator \xE6\x93\x8D\xE4\xBD\x9C\xE5\x91\x98 \xC3\xA9\xC3\xBC")},
        {"GBK", QString::fromUtf8("\xE6\x93\x8D\xE4\xBD\x9C\xE5\x91\x98 admin")},
        {"ISO-8859-1", QString::fromUtf8("M\xC3\xBCller Fran\xC3\xA7ois")},
        {"UTF-8", QString()},
        {"UTF-8", QChar(0xFEFF) + QStringLiteral("Gate")},  // a byte-order mark is a character of the text
    };
    for (const Case& c : cases) {
        CorvaGUIToolkit::InitGuiTextCodec(QTextCodec::codecForName(c.codec));
        const std::string bytes = CorvaGUIToolkit::ConvertFromUnicode(c.text);
        EXPECT_EQ(CorvaGUIToolkit::ConvertToUnicode(bytes), c.text) << c.codec;
        EXPECT_EQ(CorvaGUIToolkit::ConvertToUnicode(CorvaGUIToolkit::ConvertFromUnicode(c.text, c.codec), c.codec),
                  c.text)
            << c.codec << " named";
    }
}

TEST_F(TextConvertTest, DevicesNameTheirEncodingByNumberAndTheUnknownOnesGetTheDefault)
{
    CorvaGUIToolkit::InitGuiTextCodec(QTextCodec::codecForName("ISO-8859-1"));
    const struct
    {
        unsigned char type;
        QByteArray codec;
    } cases[] = {
        {0, "ISO-8859-1"},                                                          // the device does not say
        {2, "GBK"},        {6, "UTF-8"}, {20, "ISO-8859-16"}, {200, "ISO-8859-1"},  // unknown
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        QTextCodec* codec = CorvaGUIToolkit::GetDeviceCodec(c.type);
        ASSERT_NE(codec, nullptr);
        EXPECT_EQ(codec, QTextCodec::codecForName(c.codec));
    }
}

}  // namespace text_convert_test
