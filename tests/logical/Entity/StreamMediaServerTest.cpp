#include "logical/Entity/StreamMediaServer.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "RunningLoops.h"
#include "libFoundry/ScopedRefptr.h"

namespace {

using corvane::CStreamMediaServer;
using corvane::IStreamMediaServerObserver;
using corvane::test::CRunningLoops;

class CRecordingObserver : public IStreamMediaServerObserver
{
public:
    void UpdateSMSState(const Param& param) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_params.push_back(param);
    }

    std::vector<Param> Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_params, {});
    }

private:
    std::mutex m_mutex;
    std::vector<Param> m_params;
};

TEST(StreamMediaServerTest, AnAuthenticationChangeIsAnnouncedOnce)
{
    CRunningLoops loops;
    CRecordingObserver observer;
    Foundry::CScopedRefptr<CStreamMediaServer> server(new CStreamMediaServer(4, "Relay", "10.5.0.1", 554));
    server->RegisterObserver(&observer);

    server->SetAuthEnabled(true);
    server->SetAuthEnabled(true);
    CRunningLoops::Flush();
    EXPECT_TRUE(server->EnabledAuthentication());
    std::vector<IStreamMediaServerObserver::Param> params = observer.Take();
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params[0].serverID, 4u);
    EXPECT_EQ(params[0].kind, IStreamMediaServerObserver::kAuthEnabledChanged);

    server->SetAuthEnabled(false);
    CRunningLoops::Flush();
    EXPECT_EQ(observer.Take().size(), 1u);
}

TEST(StreamMediaServerTest, ANotificationLeftAfterTheServerWentDoesNothing)
{
    CRunningLoops loops;
    CRecordingObserver observer;
    CRunningLoops::Notify()->Stop();
    {
        Foundry::CScopedRefptr<CStreamMediaServer> server(new CStreamMediaServer(5, "Relay", "10.5.0.2", 554));
        server->RegisterObserver(&observer);
        server->SetAuthEnabled(true);
    }
    CRunningLoops::Notify()->Start();
    CRunningLoops::Flush();
    EXPECT_TRUE(observer.Take().empty());
}

}  // namespace
