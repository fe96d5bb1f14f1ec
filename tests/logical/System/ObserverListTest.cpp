#include "logical/System/ObserverList.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "logical/PublicInterface/BaseObserver.h"

namespace observer_list_test {

struct Param
{
    int value = 0;
};

class ITestObserver : public corvane::IBaseObserver
{
public:
    virtual void Update(const Param& param) = 0;
};

// Appends its name to a shared call list, then runs an optional action.
class CRecordingObserver : public ITestObserver
{
public:
    CRecordingObserver(std::string name, std::vector<std::string>& calls) : m_name(std::move(name)), m_calls(calls) {}

    void Update(const Param&) override
    {
        m_calls.push_back(m_name);
        if (onUpdate)
            onUpdate();
    }

    std::function<void()> onUpdate;

private:
    std::string m_name;
    std::vector<std::string>& m_calls;
};

class ObserverListTest : public ::testing::Test
{
protected:
    std::vector<std::string> Notify()
    {
        m_calls.clear();
        m_list.Notify(&ITestObserver::Update, Param{1});
        return m_calls;
    }

    using Calls = std::vector<std::string>;

    corvane::CObserverList<ITestObserver> m_list;
    Calls m_calls;
    CRecordingObserver m_a{"A", m_calls};
    CRecordingObserver m_b{"B", m_calls};
    CRecordingObserver m_c{"C", m_calls};
    CRecordingObserver m_unregistered{"-", m_calls};
};

TEST_F(ObserverListTest, NewestRegistrationIsCalledFirstAndDuplicatesCount)
{
    ASSERT_TRUE(m_list.Register(&m_a));
    ASSERT_TRUE(m_list.Register(&m_b));
    EXPECT_EQ(Notify(), (Calls{"B", "A"}));

    ASSERT_TRUE(m_list.Register(&m_a));
    EXPECT_EQ(Notify(), (Calls{"A", "B", "A"}));
    ASSERT_TRUE(m_list.AsyncUnregister(&m_a));
    EXPECT_EQ(Notify(), (Calls{"B", "A"})) << "one removal takes one registration";
    ASSERT_TRUE(m_list.SyncUnregister(&m_a));
    EXPECT_EQ(Notify(), (Calls{"B"}));
}

TEST_F(ObserverListTest, NullObserversChangeNothing)
{
    m_list.Register(&m_a);
    EXPECT_FALSE(m_list.Register(nullptr));
    EXPECT_FALSE(m_list.AsyncUnregister(nullptr));
    EXPECT_TRUE(m_list.SyncUnregister(nullptr));
    EXPECT_EQ(Notify(), (Calls{"A"}));
}

TEST_F(ObserverListTest, RemovalsFromInsideANotificationTakeEffectAtOnce)
{
    struct Case
    {
        const char* what;
        std::function<void()> removeFromC;
        Calls firstPass;
        Calls secondPass;
    };
    const Case cases[] = {
        {"itself, asynchronously", [this] { m_list.AsyncUnregister(&m_c); }, {"C", "B", "A"}, {"B", "A"}},
        {"itself, synchronously", [this] { m_list.SyncUnregister(&m_c); }, {"C", "B", "A"}, {"B", "A"}},
        {"an observer not reached yet", [this] { m_list.AsyncUnregister(&m_a); }, {"C", "B"}, {"C", "B"}},
        {"an observer never registered",
         [this] { m_list.AsyncUnregister(&m_unregistered); },
         {"C", "B", "A"},
         {"C", "B", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_list.Clear();
        m_list.Register(&m_a);
        m_list.Register(&m_b);
        m_list.Register(&m_c);
        m_c.onUpdate = [this, &c] {
            m_c.onUpdate = nullptr;
            c.removeFromC();
        };
        EXPECT_EQ(Notify(), c.firstPass);
        EXPECT_EQ(Notify(), c.secondPass);
    }
}

TEST_F(ObserverListTest, AnAsynchronousRemovalDuringAPassOnAnotherThreadSkipsTheObserver)
{
    m_list.Register(&m_a);
    m_list.Register(&m_b);
    std::promise<void> passStarted;
    std::promise<void> removalDone;
    m_b.onUpdate = [&] {
        passStarted.set_value();
        removalDone.get_future().wait();
    };
    std::thread pass([this] { m_list.Notify(&ITestObserver::Update, Param{1}); });
    passStarted.get_future().wait();
    EXPECT_TRUE(m_list.AsyncUnregister(&m_a)) << "must not wait for the running pass";
    removalDone.set_value();
    pass.join();

    EXPECT_EQ(m_calls, (Calls{"B"}));
    m_b.onUpdate = nullptr;
    EXPECT_EQ(Notify(), (Calls{"B"}));
}

TEST_F(ObserverListTest, RegistrationsFromOtherThreadsDoNotDisturbAPass)
{
    std::atomic<int> calls{0};
    class CCountingObserver : public ITestObserver
    {
    public:
        explicit CCountingObserver(std::atomic<int>& calls) : m_calls(calls) {}
        void Update(const Param&) override { ++m_calls; }

    private:
        std::atomic<int>& m_calls;
    };
    CCountingObserver stays(calls);
    CCountingObserver comesAndGoes(calls);
    m_list.Register(&stays);

    std::thread churn([&] {
        for (int i = 0; i < 500; ++i) {
            m_list.Register(&comesAndGoes);
            if (i % 2 == 0)
                m_list.SyncUnregister(&comesAndGoes);
            else
                m_list.AsyncUnregister(&comesAndGoes);
        }
    });
    for (int i = 0; i < 500; ++i)
        m_list.Notify(&ITestObserver::Update, Param{i});
    churn.join();

    calls = 0;
    m_list.Notify(&ITestObserver::Update, Param{0});
    EXPECT_EQ(calls, 1) << "every registration of the churning observer was removed again";
}

}  // namespace observer_list_test
