#include "Featrix/FDnameXmlParseConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "support/LogCapture.h"

namespace face_library_description_test {

using Featrix::FDnameXmlParseConfig;

TEST(FDnameXmlParseConfigTest, ReadsTheLibrarysNameAndWhatItsOwnerWrote)
{
    const FDnameXmlParseConfig config(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<FDLibDescription>\n  <customInfo>Gate &amp; hall</customInfo>\n  <name>\xE5\x91\x98\xE5\xB7\xA5</name>\n"
        "</FDLibDescription>");
    EXPECT_EQ(config.GetFDName(), "\xE5\x91\x98\xE5\xB7\xA5");
    EXPECT_EQ(config.GetCustomInfo(), "Gate & hall");
}

TEST(FDnameXmlParseConfigTest, AMissingTextIsEmpty)
{
    const FDnameXmlParseConfig config("<FDLibDescription><name>Staff</name><other>x</other></FDLibDescription>");
    EXPECT_EQ(config.GetFDName(), "Staff");
    EXPECT_EQ(config.GetCustomInfo(), "");
}

TEST(FDnameXmlParseConfigTest, WhatIsNoSuchDescriptionGivesEmptyTextsAndIsLogged)
{
    const struct
    {
        const char* name;
        const char* xml;
    } cases[] = {
        {"empty", ""},
        {"not closed", "<FDLibDescription><name>Staff</name>"},
        {"another root", "<PersonInfoExtendList><name>Staff</name></PersonInfoExtendList>"},
        {"a declaration",
         "<!DOCTYPE FDLibDescription [<!ENTITY n \"Staff\">]><FDLibDescription><name>&n;</name>"
         "</FDLibDescription>"},
        {"two roots", "<FDLibDescription><name>A</name></FDLibDescription><FDLibDescription/>"},
    };
    for (const auto& c : cases) {
        corvane::test::LogCapture log;
        const FDnameXmlParseConfig config(c.xml);
        EXPECT_EQ(config.GetFDName(), "") << c.name;
        EXPECT_EQ(config.GetCustomInfo(), "") << c.name;
        EXPECT_TRUE(log.Contains("ERROR Featrix The face library description")) << c.name << "\n" << log.Text();
    }
}

}  // namespace face_library_description_test
