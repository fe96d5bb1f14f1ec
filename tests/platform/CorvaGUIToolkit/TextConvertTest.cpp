#include "CorvaGUIToolkit/TextConvert.h"

#include <gtest/gtest.h>

namespace {

TEST(TextConvertTest, NamedCodecsGiveTheirBytes)
{
    const QString text = QString::fromUtf8("Caf\xC3\xA9");
    EXPECT_EQ(CorvaGUIToolkit::ConvertFromUnicode(text, "UTF-8"), "Caf\xC3\xA9");
    EXPECT_EQ(CorvaGUIToolkit::ConvertFromUnicode(text, "ISO-8859-1"), "Caf\xE9");
    EXPECT_EQ(CorvaGUIToolkit::ConvertToUnicode("Caf\xE9", "ISO-8859-1"), text);
    EXPECT_EQ(CorvaGUIToolkit::ConvertToUnicode("Caf\xC3\xA9", "UTF-8"), text);
}

TEST(TextConvertTest, NoCodecOrAnUnknownOneMeansTheLocal8BitEncoding)
{
    const QString text = QString::fromUtf8("Corvane \xC3\xA9");
    const std::string local = text.toLocal8Bit().toStdString();
    EXPECT_EQ(CorvaGUIToolkit::ConvertFromUnicode(text), local);
    EXPECT_EQ(CorvaGUIToolkit::ConvertFromUnicode(text, "no-such-codec"), local);
    EXPECT_EQ(CorvaGUIToolkit::ConvertToUnicode(local), QString::fromLocal8Bit(local.c_str()));
    EXPECT_EQ(CorvaGUIToolkit::ConvertToUnicode(CorvaGUIToolkit::ConvertFromUnicode("Corvane")), "Corvane");
}

}  // namespace
