#include "DevicePlugins/MarbDeviceManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "logical/PublicInterface/IAbstractAlarmInput.h"
#include "logical/PublicInterface/IAbstractChannel.h"
#include "support/BuildPaths.h"
#include "support/LogCapture.h"

namespace declared_linkage_test {

using DevicePlugins::CMarbDeviceManager;

constexpr auto kMotion = static_cast<corvane::Event::EventType>(11);
constexpr auto kTampering = static_cast<corvane::Event::EventType>(10);
constexpr auto kAlarmInput = static_cast<corvane::Event::EventType>(0);

const char kSite[] = R"({ "devices": [ { "guid": "REC-9", "name": "Recorder", "loginID": 9,
  "channels": [
    { "number": 1, "name": "Door",
      "linkage": [ { "event": 11, "sound": true, "email": true, "preview": true, "linkCamera": 4 } ] },
    { "number": 2, "name": "Desk" } ],
  "alarmInputs": [
    { "number": 1, "name": "Panic", "linkage": [
      { "event": 0, "sound": true, "soundID": 12, "map": true, "monitor": true, "linkCamera": 5 },
      { "event": 0, "email": true } ] } ] } ] })";

class DeclaredLinkageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(simsite::CSiteFile::LoadText(m_site, kSite, "test site"));
        m_manager.emplace(m_site);
        ASSERT_TRUE(m_manager->CreateAbstractChannelCopys(m_channels, "REC-9"));
        ASSERT_TRUE(m_manager->CreateAbstractAlarmInputCopys(m_inputs, "REC-9"));
        ASSERT_EQ(m_channels.size(), 2u);
        ASSERT_EQ(m_inputs.size(), 1u);
    }
    void TearDown() override
    {
        for (corvane::IAbstractChannel* channel : m_channels)
            m_manager->DestroyAbstractChannelCopy(channel);
        for (corvane::IAbstractAlarmInput* input : m_inputs)
            m_manager->DestroyAbstractAlarmInputCopy(input);
    }

    simsite::CSite m_site;
    std::optional<CMarbDeviceManager> m_manager;
    std::vector<corvane::IAbstractChannel*> m_channels;
    std::vector<corvane::IAbstractAlarmInput*> m_inputs;
};

TEST_F(DeclaredLinkageTest, ElementsHandOutTheLinkageTheSiteFileGivesTheirEvents)
{
    corvane::TriggerActionStruct motion;
    ASSERT_TRUE(m_channels[0]->GetEvent(motion, kMotion));
    EXPECT_TRUE(motion.AudioWarning);
    EXPECT_EQ(motion.AlarmSoundID, -1);
    EXPECT_TRUE(motion.EmailLinkage);
    EXPECT_FALSE(motion.MapAlarm);
    EXPECT_TRUE(motion.AlarmAutoPreview);
    EXPECT_FALSE(motion.MonitorWarning);
    EXPECT_EQ(motion.LinkCameraID, 4);

    corvane::TriggerActionStruct input;
    ASSERT_TRUE(m_inputs[0]->GetEvent(input, kAlarmInput));
    EXPECT_TRUE(input.AudioWarning);
    EXPECT_EQ(input.AlarmSoundID, 12);
    EXPECT_FALSE(input.EmailLinkage) << "the first entry of an event counts";
    EXPECT_TRUE(input.MapAlarm);
    EXPECT_FALSE(input.AlarmAutoPreview);
    EXPECT_TRUE(input.MonitorWarning);
    EXPECT_EQ(input.LinkCameraID, 5);
}

TEST_F(DeclaredLinkageTest, EventsTheFileGivesNothingForHaveNoLinkage)
{
    corvane::TriggerActionStruct untouched;
    untouched.LinkCameraID = 77;
    EXPECT_FALSE(m_channels[0]->GetEvent(untouched, kTampering));
    EXPECT_FALSE(m_channels[1]->GetEvent(untouched, kMotion));
    EXPECT_EQ(untouched.LinkCameraID, 77);
}

TEST_F(DeclaredLinkageTest, WhatTheClientStoresTakesThePlaceOfTheDeclaration)
{
    const corvane::TriggerActionStruct none;
    ASSERT_TRUE(m_channels[0]->SetEvent(kMotion, none));

    corvane::TriggerActionStruct read;
    ASSERT_TRUE(m_channels[0]->GetEvent(read, kMotion));
    EXPECT_FALSE(read.AudioWarning);
    EXPECT_FALSE(read.AlarmAutoPreview);
    EXPECT_EQ(read.LinkCameraID, -1);
}

TEST(DeclaredLinkageFileTest, AWrongLinkageIsLoggedAndRefusesTheFile)
{
    const char* const wrong[] = {
        R"({ "devices": [ { "name": "R", "channels": [ { "number": 1, "linkage": { "event": 11 } } ] } ] })",
        R"({ "devices": [ { "name": "R", "channels": [ { "number": 1, "linkage": [ { "sound": true } ] } ] } ] })",
        R"({ "devices": [ { "name": "R", "channels": [ { "number": 1, "linkage": [ { "event": "motion" } ] } ] } ] })",
    };
    for (const char* text : wrong) {
        simsite::CSite site;
        const corvane::test::LogCapture log;
        EXPECT_FALSE(simsite::CSiteFile::LoadText(site, text, "wrong site")) << text;
        EXPECT_TRUE(log.Contains("linkage")) << log.Text();
    }
}

// Every alarm of a camera or alarm input that the demo site raises comes
// with sound and pop-up preview, but asks for no e-mail: the demo has no mail
// server, so each would only be refused. It names no camera: a camera's ID is
// the client's, given in the order of its import, and the import links each
// camera to itself.
TEST(DeclaredLinkageFileTest, TheDemoSitesScheduledAlarmsCarryTheirLinkage)
{
    simsite::CSite site;
    ASSERT_TRUE(simsite::CSiteFile::Load(site, corvane::test::SourcePath("resources/DemoSite.json").toStdString()));
    int checked = 0;
    for (const simsite::AlarmScheduleEntry& entry : site.GetAlarmSchedule()) {
        const bool motion = entry.kind == "motion";
        if (!motion && entry.kind != "alarmInput")
            continue;
        SCOPED_TRACE(entry.kind + " " + entry.device + " " + std::to_string(entry.objectNo));
        const std::optional<simsite::DeviceInfo> device = site.FindDeviceByGUIDOrName(entry.device);
        ASSERT_TRUE(device);
        const auto& elements =
            device->Elements(motion ? simsite::ElementKind::Channel : simsite::ElementKind::AlarmInput);
        const auto element = std::find_if(elements.begin(), elements.end(),
                                          [&](const simsite::ElementInfo& e) { return e.number == entry.objectNo; });
        ASSERT_NE(element, elements.end());
        ASSERT_FALSE(element->linkage.empty());
        const simsite::LinkageInfo& linkage = element->linkage.front();
        EXPECT_EQ(linkage.eventType, motion ? 11 : 0);
        EXPECT_TRUE(linkage.sound && linkage.preview);
        EXPECT_FALSE(linkage.email);
        EXPECT_EQ(linkage.linkCameraID, -1);
        ++checked;
    }
    EXPECT_GE(checked, 3);
}

}  // namespace declared_linkage_test
