#include "controller/ClientUpdate/ClientUpdateManager.h"

#include <gtest/gtest.h>

#include <thread>

#include <QCoreApplication>
#include <QSignalSpy>

#include "libFoundry/Singleton.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"

namespace corvane::test {
namespace client_update_manager_test {

using UpdateManager = CorvaGUIToolkit::CUiSingleton<ClientUpdateManager>;

class ClientUpdateManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UpdateManager::ReleaseInstance();
        m_bPreviousPrompt = Config()->GetInitiativePromptClientUpdate();
    }

    void TearDown() override
    {
        Config()->SetInitiativePromptClientUpdate(m_bPreviousPrompt);
        UpdateManager::ReleaseInstance();
    }

    static CSystemConfig* Config() { return Foundry::CSingleton<CSystemManager>::Instance()->GetSystemConfig(); }

    static std::pair<QString, QString> NewVersion()
    {
        std::pair<QString, QString> info{"stale", "stale"};
        UpdateManager::Instance()->GetNewVersionInfo(info.first, info.second);
        return info;
    }

    bool m_bPreviousPrompt = true;
};

TEST_F(ClientUpdateManagerTest, NothingIsKnownUntilAPackageIsOffered)
{
    EXPECT_EQ(NewVersion(), std::make_pair(QString(), QString()));
    QSignalSpy prompt(UpdateManager::Instance(), &ClientUpdateManager::SignalPromptUpdate);
    UpdateManager::Instance()->ReportNewVersion("V2.1.0.3", QString());
    EXPECT_EQ(NewVersion(), std::make_pair(QString(), QString())) << "an offer without a package address is none";
    EXPECT_EQ(prompt.count(), 0);
}

TEST_F(ClientUpdateManagerTest, AnOfferIsKeptAndPromptedUnlessPromptsAreOff)
{
    const struct
    {
        bool prompts;
        int emitted;
    } cases[] = {{true, 1}, {false, 0}};
    for (const auto& c : cases) {
        Config()->SetInitiativePromptClientUpdate(c.prompts);
        QSignalSpy prompt(UpdateManager::Instance(), &ClientUpdateManager::SignalPromptUpdate);
        UpdateManager::Instance()->ReportNewVersion("V2.1.0.3", "https://example.com/package.zip");
        EXPECT_EQ(prompt.count(), c.emitted) << "prompts " << c.prompts;
        EXPECT_EQ(NewVersion(), std::make_pair(QString("V2.1.0.3"), QString("https://example.com/package.zip")));
    }
}

TEST_F(ClientUpdateManagerTest, AnOfferFromAWorkerThreadReachesTheGuiThreadQueued)
{
    Config()->SetInitiativePromptClientUpdate(true);
    int received = 0;
    QObject receiver;
    QObject::connect(UpdateManager::Instance(), &ClientUpdateManager::SignalPromptUpdate, &receiver,
                     [&received] { ++received; });
    std::thread worker([] { UpdateManager::Instance()->ReportNewVersion("V3", "https://example.com/v3"); });
    worker.join();
    EXPECT_EQ(received, 0) << "the receiver lives on the GUI thread";
    QCoreApplication::processEvents();
    EXPECT_EQ(received, 1);
    EXPECT_EQ(NewVersion().first, "V3");
}

}  // namespace client_update_manager_test
}  // namespace corvane::test
