#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "RunningLoops.h"
#include "logical/Entity/ObserverableWrap.h"
#include "logical/PublicInterface/BaseObserver.h"

namespace corvane::test {
namespace observerable_wrap_test {

class ITestObserver : public IBaseObserver
{
public:
    struct Param
    {
        int value = 0;
    };
    virtual void UpdateTestState(const Param& param) = 0;
};

// The shape of the alarm-output, door and controller nodes: the wrap is a base.
class CDerivedSubject : public CObserverableWrap<CDerivedSubject, ITestObserver>
{
public:
    CDerivedSubject() : CObserverableWrap(this, &ITestObserver::UpdateTestState) {}
};

// The shape of the other subjects: the wrap is a member they forward to.
class CMemberSubject
{
public:
    bool RegisterObserver(ITestObserver* observer) { return m_observers.RegisterObserver(observer); }
    void AddToNotifyQueue(const ITestObserver::Param& param) { m_observers.AddToNotifyQueue(param); }
    void NotifyObserversEIT(const ITestObserver::Param& param) { m_observers.NotifyObserversEIT(param); }

private:
    CObserverableWrap<CMemberSubject, ITestObserver> m_observers{this, &ITestObserver::UpdateTestState};
};

// Calls, in order, as "name:value"; shared by the observers of one test.
class CCallLog
{
public:
    void Add(const std::string& call)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(call);
    }
    std::vector<std::string> Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_calls, {});
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_calls;
};

class CRecordingObserver : public ITestObserver
{
public:
    CRecordingObserver(CCallLog& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void UpdateTestState(const Param& param) override { m_log.Add(m_name + ":" + std::to_string(param.value)); }

private:
    CCallLog& m_log;
    std::string m_name;
};

// Leaves its subject from inside its first notification.
class CLeavingObserver : public CRecordingObserver
{
public:
    CLeavingObserver(CCallLog& log, CDerivedSubject& subject) : CRecordingObserver(log, "leaving"), m_subject(subject)
    {
    }
    void UpdateTestState(const Param& param) override
    {
        CRecordingObserver::UpdateTestState(param);
        m_bLeft = m_subject.AsyncUnregisterObserver(this);
    }
    bool Left() const { return m_bLeft; }

private:
    CDerivedSubject& m_subject;
    bool m_bLeft = false;
};

using Calls = std::vector<std::string>;

TEST(ObserverableWrapTest, NullObserversAreRefusedAndUnknownRemovalChangesNothing)
{
    CCallLog log;
    CRecordingObserver registered(log, "a");
    CRecordingObserver stranger(log, "b");
    CDerivedSubject subject;
    EXPECT_FALSE(subject.RegisterObserver(nullptr));
    EXPECT_FALSE(subject.AsyncUnregisterObserver(nullptr));
    EXPECT_TRUE(subject.SyncUnregisterObserver(nullptr));
    ASSERT_TRUE(subject.RegisterObserver(&registered));

    EXPECT_TRUE(subject.SyncUnregisterObserver(&stranger));
    subject.NotifyObserversEIT({1});
    EXPECT_EQ(log.Take(), (Calls{"a:1"}));
}

TEST(ObserverableWrapTest, LaterRegistrationIsNotifiedFirst)
{
    CCallLog log;
    CRecordingObserver first(log, "first");
    CRecordingObserver second(log, "second");
    CDerivedSubject subject;
    subject.RegisterObserver(&first);
    subject.RegisterObserver(&second);

    subject.NotifyObserversEIT({5});
    EXPECT_EQ(log.Take(), (Calls{"second:5", "first:5"}));
}

TEST(ObserverableWrapTest, EachRegistrationIsNotifiedAndEachUnregisterRemovesOne)
{
    struct Case
    {
        const char* name;
        bool (CDerivedSubject::*unregister)(ITestObserver*);
    };
    const Case cases[] = {
        {"async", &CDerivedSubject::AsyncUnregisterObserver},
        {"sync", &CDerivedSubject::SyncUnregisterObserver},
    };
    for (const Case& c : cases) {
        CCallLog log;
        CRecordingObserver twice(log, "twice");
        CDerivedSubject subject;
        subject.RegisterObserver(&twice);
        subject.RegisterObserver(&twice);

        subject.NotifyObserversEIT({1});
        EXPECT_EQ(log.Take(), (Calls{"twice:1", "twice:1"})) << c.name;
        EXPECT_TRUE((subject.*c.unregister)(&twice)) << c.name;
        subject.NotifyObserversEIT({2});
        EXPECT_EQ(log.Take(), (Calls{"twice:2"})) << c.name;
        EXPECT_TRUE((subject.*c.unregister)(&twice)) << c.name;
        subject.NotifyObserversEIT({3});
        EXPECT_EQ(log.Take(), Calls{}) << c.name;
    }
}

TEST(ObserverableWrapTest, ObserverLeavingInsideItsNotificationHearsNothingMore)
{
    CCallLog log;
    CDerivedSubject subject;
    CRecordingObserver older(log, "older");
    CLeavingObserver leaving(log, subject);
    subject.RegisterObserver(&older);
    subject.RegisterObserver(&leaving);

    subject.NotifyObserversEIT({1});
    EXPECT_TRUE(leaving.Left());
    EXPECT_EQ(log.Take(), (Calls{"leaving:1", "older:1"}));
    subject.NotifyObserversEIT({2});
    EXPECT_EQ(log.Take(), (Calls{"older:2"}));

    // No removal is left over from the pass: a new registration is heard.
    CRecordingObserver plain(log, "plain");
    subject.RegisterObserver(&plain);
    subject.AsyncUnregisterObserver(&plain);
    subject.RegisterObserver(&plain);
    subject.NotifyObserversEIT({3});
    EXPECT_EQ(log.Take(), (Calls{"plain:3", "older:3"}));
}

TEST(ObserverableWrapTest, QueuedNotificationsReachObserversOnTheNotifyLoopInOrder)
{
    CRunningLoops loops;
    CCallLog log;
    CRecordingObserver observer(log, "o");
    CDerivedSubject derived;
    CMemberSubject member;
    derived.RegisterObserver(&observer);
    member.RegisterObserver(&observer);

    derived.AddToNotifyQueue({1});
    member.AddToNotifyQueue({2});
    derived.AddToNotifyQueue({3});
    WaitForLoop(*CRunningLoops::Notify());
    EXPECT_EQ(log.Take(), (Calls{"o:1", "o:2", "o:3"}));
}

// Holds the notify loop until opened, so a test can act between queueing and delivery.
class CLoopGate
{
public:
    CLoopGate()
    {
        class CWaitTask : public Foundry::CTask
        {
        public:
            explicit CWaitTask(std::shared_future<void> open) : m_open(std::move(open)) {}
            void Exec() override { m_open.wait(); }

        private:
            std::shared_future<void> m_open;
        };
        CRunningLoops::Notify()->PostTask(std::make_unique<CWaitTask>(m_open.get_future().share()));
    }
    ~CLoopGate() { Open(); }
    void Open()
    {
        if (!m_bOpened)
            m_open.set_value();
        m_bOpened = true;
    }

private:
    std::promise<void> m_open;
    bool m_bOpened = false;
};

TEST(ObserverableWrapTest, ChangeQueuedJustBeforeSubjectIsDestroyedReachesNobody)
{
    CRunningLoops loops;
    CCallLog log;
    CRecordingObserver observer(log, "o");
    auto survivor = std::make_unique<CDerivedSubject>();
    auto doomed = std::make_unique<CDerivedSubject>();
    survivor->RegisterObserver(&observer);
    doomed->RegisterObserver(&observer);
    {
        CLoopGate gate;
        survivor->AddToNotifyQueue({1});
        doomed->AddToNotifyQueue({2});
        doomed.reset();
    }
    WaitForLoop(*CRunningLoops::Notify());
    EXPECT_EQ(log.Take(), (Calls{"o:1"}));
}

}  // namespace observerable_wrap_test
}  // namespace corvane::test
