#include "CorvaGUIToolkit/ObjectSingleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include <QObject>

namespace object_singleton_test {

class CCountedObject : public QObject
{
public:
    CCountedObject() { ++s_created; }
    ~CCountedObject() override { ++s_destroyed; }

    static inline std::atomic<int> s_created{0};
    static inline std::atomic<int> s_destroyed{0};
};

using Holder = CorvaGUIToolkit::CObjectSingleton<CCountedObject>;

class ObjectSingletonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Holder::ReleaseInstance();
        CCountedObject::s_created = 0;
        CCountedObject::s_destroyed = 0;
    }
    void TearDown() override { Holder::ReleaseInstance(); }
};

TEST_F(ObjectSingletonTest, MadeOnFirstUseAndGoneOnceReleased)
{
    EXPECT_EQ(Holder::ExistingInstance(), nullptr) << "asking does not create";
    CCountedObject* object = Holder::Instance();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(Holder::Instance(), object);
    EXPECT_EQ(Holder::ExistingInstance(), object);
    EXPECT_EQ(CCountedObject::s_created, 1);

    Holder::ReleaseInstance();
    EXPECT_EQ(CCountedObject::s_destroyed, 1);
    EXPECT_EQ(Holder::ExistingInstance(), nullptr);
    Holder::ReleaseInstance();
    EXPECT_EQ(CCountedObject::s_destroyed, 1) << "releasing nothing deletes nothing";

    EXPECT_NE(Holder::Instance(), nullptr);
    EXPECT_EQ(CCountedObject::s_created, 2);
}

TEST_F(ObjectSingletonTest, AnObjectDeletedElsewhereIsNoLongerHandedOut)
{
    delete Holder::Instance();
    EXPECT_EQ(Holder::ExistingInstance(), nullptr);
    Holder::ReleaseInstance();
    EXPECT_EQ(CCountedObject::s_destroyed, 1);
}

TEST_F(ObjectSingletonTest, SimultaneousFirstCallsMakeOneObject)
{
    constexpr int kThreads = 8;
    std::vector<CCountedObject*> seen(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&seen, i] { seen[i] = Holder::Instance(); });
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(std::set<CCountedObject*>(seen.begin(), seen.end()).size(), 1u);
    EXPECT_EQ(CCountedObject::s_created, 1);
}

}  // namespace object_singleton_test
