#include "Featrix/PersonnalInfoExtendListConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DeepXml.h"
#include "support/LogCapture.h"

namespace person_info_extend_test {

using Featrix::PersonnalInfoExtend;
using Featrix::PersonnalInfoExtendListConfig;

std::string Item(const std::string& enable, const std::string& name, const std::string& value)
{
    return "<PersonInfoExtend><enable>" + enable + "</enable><name>" + name + "</name><value>" + value +
           "</value></PersonInfoExtend>";
}

std::string List(const std::string& items)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><PersonInfoExtendList>" + items + "</PersonInfoExtendList>";
}

// "enable:name=value" per item, for one comparison of the whole list.
std::vector<std::string> Described(const PersonnalInfoExtendListConfig& config)
{
    std::vector<std::string> described;
    for (const PersonnalInfoExtend& item : config.GetList())
        described.push_back(std::string(item.bEnable ? "on" : "off") + ":" + item.strName + "=" + item.strValue);
    return described;
}

TEST(PersonnalInfoExtendListConfigTest, ReadsTheItemsInTheDocumentsOrder)
{
    PersonnalInfoExtendListConfig config;
    ASSERT_TRUE(config.Parse(List(Item("true", "Dept", "R&amp;D") + "<!-- a note -->" + Item("false", "Room", "5") +
                                  "\n  " + Item("1", "Floor", "<![CDATA[3 <east>]]>") +
                                  Item("true", "\xE5\xB7\xA5\xE5\x8F\xB7", "\xC3\xA9t\xC3\xA9"))));
    EXPECT_EQ(Described(config), (std::vector<std::string>{"on:Dept=R&D", "off:Room=5", "on:Floor=3 <east>",
                                                           "on:\xE5\xB7\xA5\xE5\x8F\xB7=\xC3\xA9t\xC3\xA9"}));
}

TEST(PersonnalInfoExtendListConfigTest, MissingPartsOfAnItemLeaveItsFieldsEmpty)
{
    PersonnalInfoExtendListConfig config(
        List("<PersonInfoExtend><name>Dept</name></PersonInfoExtend>"
             "<PersonInfoExtend><enable>true</enable><value>5</value></PersonInfoExtend>"
             "<PersonInfoExtend/><Other><name>not an item</name></Other>"));
    EXPECT_EQ(Described(config), (std::vector<std::string>{"off:Dept=", "on:=5", "off:="}));
}

TEST(PersonnalInfoExtendListConfigTest, OnlyTrueOrOneEnablesAnItem)
{
    const struct
    {
        const char* enable;
        bool enabled;
    } cases[] = {{"true", true}, {"1", true},     {"false", false}, {"0", false},
                 {"", false},    {"TRUE", false}, {"yes", false}};
    for (const auto& c : cases) {
        const PersonnalInfoExtendListConfig config(List(Item(c.enable, "Dept", "R&amp;D")));
        ASSERT_EQ(config.GetList().size(), 1u) << c.enable;
        EXPECT_EQ(config.GetList()[0].bEnable, c.enabled) << c.enable;
    }
}

TEST(PersonnalInfoExtendListConfigTest, WhatIsNoSuchListGivesNoItemsAndIsLogged)
{
    const struct
    {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"not XML", "Dept=R&D"},
        {"cut short", List(Item("true", "Dept", "R&amp;D")).substr(0, 60)},
        {"another root", "<FDLibDescription>" + Item("true", "Dept", "R&amp;D") + "</FDLibDescription>"},
        {"an undeclared entity", List(Item("true", "Dept", "&dept;"))},
        {"entities declared to grow",
         "<!DOCTYPE PersonInfoExtendList [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
         "<PersonInfoExtendList>" +
             Item("true", "Dept", "&b;&b;&b;&b;&b;&b;&b;&b;") + "</PersonInfoExtendList>"},
        {"an outside entity",
         "<!DOCTYPE PersonInfoExtendList [<!ENTITY secret SYSTEM \"file:///etc/hostname\">]>"
         "<PersonInfoExtendList>" +
             Item("true", "Dept", "&secret;") + "</PersonInfoExtendList>"},
        {"nested past any sense",
         corvane::test::DeepXml("PersonInfoExtendList", Item("true", "Dept", "x").c_str()).toStdString()},
    };
    for (const auto& c : cases) {
        corvane::test::LogCapture log;
        PersonnalInfoExtendListConfig config(List(Item("true", "Earlier", "1")));
        EXPECT_FALSE(config.Parse(c.text)) << c.name;
        EXPECT_TRUE(config.GetList().empty()) << c.name << ": the earlier list is gone too";
        EXPECT_TRUE(log.Contains("ERROR Featrix The list of a person's extra items")) << c.name << "\n" << log.Text();
    }
}

}  // namespace person_info_extend_test
