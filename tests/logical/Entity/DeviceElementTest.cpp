#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Entity/TestNode.h"
#include "logical/Entity/EventStruct.h"

namespace corvane::test {
namespace device_element_test {

std::string Text(const LoginParam& p)
{
    return p.Address + "|" + std::to_string(p.Port) + "|" + p.UserName + "|" + p.Password + "|" + p.ResolveName + "|" +
           std::to_string(p.AddressMode) + "|" + std::to_string(p.ExtInt) + "|" + std::to_string(p.ExtShort) + "|" +
           p.ExtText + "|" + std::to_string(p.ExtShort2);
}

struct Question
{
    const char* name;
    std::function<std::string(const IAbstractMarbDeviceElement&)> ask;
    std::string noElement;
};

// Every device question, its answer as text, and a node's answer without element.
const std::vector<Question>& Questions()
{
    static const std::vector<Question> questions = {
        {"GetDeviceID", [](const auto& e) { return std::to_string(e.GetDeviceID()); }, "-1"},
        {"GetUserID", [](const auto& e) { return std::to_string(e.GetUserID()); }, "-1"},
        {"GetDeviceName", [](const auto& e) { return e.GetDeviceName(); }, ""},
        {"GetDeviceCategoty", [](const auto& e) { return std::to_string(e.GetDeviceCategoty()); }, "-1"},
        {"GetCompanyType", [](const auto& e) { return std::to_string(e.GetCompanyType()); }, "1"},
        {"GetLoginParam", [](const auto& e) { return Text(e.GetLoginParam()); }, "|0||||0|1|0||0"},
        {"GetDeviceType", [](const auto& e) { return std::to_string(e.GetDeviceType()); }, "-1"},
        {"GetCharEncodeType", [](const auto& e) { return std::to_string(e.GetCharEncodeType()); }, "0"},
        {"GetSN", [](const auto& e) { return e.GetSN(); }, ""},
        {"GetIPAddress", [](const auto& e) { return e.GetIPAddress(); }, ""},
        {"GetPort", [](const auto& e) { return std::to_string(e.GetPort()); }, "0"},
        {"GetStartAChanNo", [](const auto& e) { return std::to_string(e.GetStartAChanNo()); }, "0"},
        {"GetMultiStreamProto", [](const auto& e) { return std::to_string(e.GetMultiStreamProto()); }, "0"},
        {"GetSupport2", [](const auto& e) { return std::to_string(e.GetSupport2()); }, "0"},
        {"GetSoftwareVersion", [](const auto& e) { return e.GetSoftwareVersion(); }, ""},
        {"GetDeviceGUID", [](const auto& e) { return e.GetDeviceGUID(); }, ""},
    };
    return questions;
}

TEST(DeviceElementTest, QuestionsWithoutElementGiveFixedAnswers)
{
    const CTestNode node(1, nullptr, nullptr);
    for (const Question& question : Questions())
        EXPECT_EQ(question.ask(node), question.noElement) << question.name;
}

TEST(DeviceElementTest, QuestionsWithElementAreAnsweredByIt)
{
    CTestChannel channel;
    const CTestNode node(1, nullptr, &channel);
    for (const Question& question : Questions()) {
        EXPECT_EQ(question.ask(node), question.ask(channel)) << question.name;
        EXPECT_NE(question.ask(node), question.noElement) << question.name << " must show the element's answer";
    }
}

TEST(DeviceElementTest, InvalidGivesElementBackOnceAndFallsBackToFixedAnswers)
{
    CTestChannel channel;
    std::vector<IAbstractChannel*> givenBack;
    CTestNode node(1, nullptr, &channel, [&](IAbstractChannel* element) { givenBack.push_back(element); });

    node.Invalid();
    node.Invalid();

    EXPECT_EQ(givenBack, std::vector<IAbstractChannel*>{&channel});
    for (const Question& question : Questions())
        EXPECT_EQ(question.ask(node), question.noElement) << question.name;
}

TEST(DeviceElementTest, RecordWithElementTakesEveryAnswerAndLeadsWithPluginID)
{
    CTestChannel channel;
    const CTestNode node(1, nullptr, &channel);
    const ElementCommonStruct common = node.ToCommonStruct();
    EXPECT_EQ(common.PluginID, "plugin.test");
    EXPECT_EQ(common.DeviceID, 41);
    EXPECT_EQ(common.UserID, 7);
    EXPECT_EQ(common.DeviceName, "Gate NVR");
    EXPECT_EQ(common.DeviceCategory, Device::EncodeDevice);
    EXPECT_EQ(common.CompanyType, 5);
    EXPECT_EQ(common.DeviceType, 30);
    EXPECT_EQ(common.CharEncodeType, 2);
    EXPECT_EQ(common.SN, "SN-0042");
    EXPECT_EQ(common.IPAddress, "10.0.0.9");
    EXPECT_EQ(common.Port, 8000);
    EXPECT_EQ(common.StartAChanNo, 33);
    EXPECT_EQ(Text(common.LoginParam), Text(channel.GetLoginParam()));
}

TEST(DeviceElementTest, RecordWithoutElementKeepsDefaults)
{
    const CTestNode node(1, nullptr, nullptr);
    const ElementCommonStruct common = node.ToCommonStruct();
    EXPECT_EQ(common.PluginID, "");
    EXPECT_EQ(common.DeviceID, -1);
    EXPECT_EQ(common.UserID, -1);
    EXPECT_EQ(common.DeviceName, "");
    EXPECT_EQ(common.DeviceCategory, -1);
    EXPECT_EQ(common.CompanyType, 1);
    EXPECT_EQ(common.DeviceType, -1);
    EXPECT_EQ(common.CharEncodeType, 0);
    EXPECT_EQ(common.Port, 0);
    // The record says 1 where the question says 0.
    EXPECT_EQ(common.StartAChanNo, 1);
    EXPECT_EQ(node.GetStartAChanNo(), 0);
    EXPECT_EQ(Text(common.LoginParam), "|0||||0|1|0||0");
}

TEST(DeviceElementTest, DefaultEventStructHasFlagsClearAndNumbersUnset)
{
    const EventStruct event;
    for (bool flag :
         {event.FirstFlag, event.SecondFlag, event.ThirdFlag, event.FourthFlag, event.FifthFlag, event.SixthFlag})
        EXPECT_FALSE(flag);
    for (std::uint32_t number : {event.LeadingNumber, event.FirstNumber, event.SecondNumber})
        EXPECT_EQ(number, 4294967295u);

    // Arguments go in their own order, not the storage order.
    const EventStruct set(1, true, false, false, false, false, 2, 3, true);
    EXPECT_EQ(set.LeadingNumber, 1u);
    EXPECT_TRUE(set.FirstFlag);
    EXPECT_EQ(set.FirstNumber, 2u);
    EXPECT_EQ(set.SecondNumber, 3u);
    EXPECT_TRUE(set.SixthFlag);
}

}  // namespace device_element_test
}  // namespace corvane::test
