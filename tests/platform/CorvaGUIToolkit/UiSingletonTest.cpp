#include "CorvaGUIToolkit/UiSingleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

namespace ui_singleton_test {

class CCountedManager : public CorvaGUIToolkit::CUiSingleton<CCountedManager>
{
public:
    CCountedManager() { ++s_created; }
    ~CCountedManager() { ++s_destroyed; }

    static inline std::atomic<int> s_created{0};
    static inline std::atomic<int> s_destroyed{0};
};

class UiSingletonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CCountedManager::ReleaseInstance();
        CCountedManager::s_created = 0;
        CCountedManager::s_destroyed = 0;
    }
    void TearDown() override { CCountedManager::ReleaseInstance(); }
};

TEST_F(UiSingletonTest, OneObjectUntilReleasedThenANewOne)
{
    CCountedManager* first = CCountedManager::Instance();
    EXPECT_EQ(CCountedManager::Instance(), first);
    EXPECT_EQ(CCountedManager::s_created, 1);

    CCountedManager::ReleaseInstance();
    EXPECT_EQ(CCountedManager::s_destroyed, 1);
    CCountedManager::ReleaseInstance();
    EXPECT_EQ(CCountedManager::s_destroyed, 1) << "releasing nothing deletes nothing";

    EXPECT_NE(CCountedManager::Instance(), nullptr);
    EXPECT_EQ(CCountedManager::s_created, 2);
}

TEST_F(UiSingletonTest, SimultaneousFirstCallsMakeOneObject)
{
    constexpr int kThreads = 8;
    std::vector<CCountedManager*> seen(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&seen, i] { seen[i] = CCountedManager::Instance(); });
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(std::set<CCountedManager*>(seen.begin(), seen.end()).size(), 1u);
    EXPECT_EQ(CCountedManager::s_created, 1);
}

}  // namespace ui_singleton_test
