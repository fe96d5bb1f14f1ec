#include "Migrix/MarbDeviceUpdate.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SimulatedSite/Site.h"

namespace marb_device_update_test {

using simsite::CSite;
using simsite::Outcome;
using simsite::SdkCall;

class MarbDeviceUpdateTest : public ::testing::Test
{
protected:
    void SetUp() override { Site()->Reset(); }
    void TearDown() override { Site()->Reset(); }

    static CSite* Site() { return CSite::Instance(); }
};

TEST_F(MarbDeviceUpdateTest, CanUpdateOnlyWhenTheLibraryReportsAnEarlierVersion)
{
    struct Case
    {
        const char* what;
        std::optional<Outcome> script;
        bool canUpdate;
    };
    const Case cases[] = {
        {"nothing scripted: no earlier-version databases here", std::nullopt, false},
        {"a plain success", Outcome::Success(), false},
        {"earlier version found", Outcome::Failure(Migrix::kEarlierVersionFound), true},
        {"the check could not run", Outcome::Failure(5), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Site()->Reset();
        if (c.script)
            Site()->ScriptOutcome("CMarbDeviceUpdate::CanUpdate", *c.script);
        const Migrix::CMarbDeviceUpdate updater;

        EXPECT_EQ(updater.CanUpdate(), c.canUpdate);
        // A script holds for one call only.
        EXPECT_FALSE(updater.CanUpdate());
        EXPECT_EQ(Site()->GetCalls("CMarbDeviceUpdate::CanUpdate").size(), 2u);
    }
}

TEST_F(MarbDeviceUpdateTest, UpdatesAreJournalledWithTheirPathAndAnswerTheScriptedOutcome)
{
    using Update = bool (Migrix::CMarbDeviceUpdate::*)(const std::string&);
    struct Case
    {
        const char* operation;
        Update update;
    };
    const Case cases[] = {
        {"UpdateEntityDB", &Migrix::CMarbDeviceUpdate::UpdateEntityDB},
        {"UpdateLocalDB", &Migrix::CMarbDeviceUpdate::UpdateLocalDB},
        {"UpdateSystemDB", &Migrix::CMarbDeviceUpdate::UpdateSystemDB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        Site()->Reset();
        const std::string function = std::string("CMarbDeviceUpdate::") + c.operation;
        Site()->ScriptOutcome(function, Outcome::Failure(3));
        Migrix::CMarbDeviceUpdate updater;

        EXPECT_FALSE((updater.*c.update)("/data/Entity"));
        EXPECT_TRUE((updater.*c.update)("/data/Local"));

        EXPECT_EQ(Site()->GetJournal(),
                  (std::vector<SdkCall>{{function, {"/data/Entity"}}, {function, {"/data/Local"}}}));
    }
}

TEST_F(MarbDeviceUpdateTest, ClearCacheIsJournalled)
{
    Migrix::CMarbDeviceUpdate().ClearCache();
    EXPECT_EQ(Site()->GetJournal(), (std::vector<SdkCall>{{"CMarbDeviceUpdate::ClearCache", {}}}));
}

}  // namespace marb_device_update_test
