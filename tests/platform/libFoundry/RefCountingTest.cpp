#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "libFoundry/RefCountedThreadSafe.h"
#include "libFoundry/ScopedRefptr.h"
#include "libFoundry/WeakReference.h"

namespace ref_counting_test {

using Foundry::CScopedRefptr;

class Counted : public Foundry::CRefCountedThreadSafe<Counted>
{
public:
    explicit Counted(std::atomic<int>& destroyed) : m_destroyed(destroyed) {}
    virtual ~Counted() { ++m_destroyed; }

private:
    std::atomic<int>& m_destroyed;
};

class Derived : public Counted
{
public:
    using Counted::Counted;
};

TEST(ScopedRefptrTest, HoldersCountReferencesAndTheLastOneDeletes)
{
    std::atomic<int> destroyed{0};
    CScopedRefptr<Counted> first(new Counted(destroyed));
    EXPECT_EQ(first->GetRefCount(), 1);
    {
        CScopedRefptr<Counted> copy = first;
        EXPECT_EQ(first->GetRefCount(), 2);
        CScopedRefptr<Counted> moved = std::move(copy);
        EXPECT_FALSE(copy);
        EXPECT_EQ(first->GetRefCount(), 2);
    }
    EXPECT_EQ(first->GetRefCount(), 1);
    EXPECT_EQ(destroyed, 0);

    CScopedRefptr<Counted> other(new Counted(destroyed));
    first = other;  // releases the first object
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(first, other);
    first.reset();
    other.reset();
    EXPECT_EQ(destroyed, 2);
}

TEST(ScopedRefptrTest, DerivedHolderConvertsAndDeletesThroughTheVirtualDestructor)
{
    std::atomic<int> destroyed{0};
    CScopedRefptr<Derived> derived(new Derived(destroyed));
    CScopedRefptr<Counted> base = derived;
    EXPECT_EQ(base->GetRefCount(), 2);
    derived.reset();
    base.reset();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(CScopedRefptr<Counted>(nullptr));
}

TEST(ScopedRefptrTest, CopiesAcrossThreadsDeleteExactlyOnce)
{
    std::atomic<int> destroyed{0};
    for (int round = 0; round < 50; ++round) {
        CScopedRefptr<Counted> shared(new Counted(destroyed));
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([copy = shared] {
                for (int i = 0; i < 2000; ++i) {
                    CScopedRefptr<Counted> local = copy;
                    CScopedRefptr<Counted> another = local;
                }
            });
        shared.reset();  // a worker thread now holds the last reference
        for (std::thread& thread : threads)
            thread.join();
        EXPECT_EQ(destroyed, round + 1);
    }
}

TEST(WeakReferenceTest, InvalidateReachesEveryReferenceAndHasRefsTracksThem)
{
    Foundry::details::CWeakReferenceOwner owner;
    EXPECT_FALSE(owner.HasRefs());
    EXPECT_FALSE(Foundry::details::CWeakReference().IsValid());
    {
        Foundry::details::CWeakReference a = owner.GetRef();
        Foundry::details::CWeakReference b = owner.GetRef();
        EXPECT_TRUE(a.IsValid());
        EXPECT_TRUE(owner.HasRefs());
        owner.Invalidate();
        EXPECT_FALSE(a.IsValid());
        EXPECT_FALSE(b.IsValid());
        EXPECT_FALSE(owner.HasRefs());
        EXPECT_TRUE(owner.GetRef().IsValid());  // references taken afterwards are valid again
    }
    EXPECT_FALSE(owner.HasRefs());
}

TEST(WeakReferenceTest, ReferencesCheckedOnOtherThreadsSeeTheInvalidation)
{
    auto owner = std::make_unique<Foundry::details::CWeakReferenceOwner>();
    std::vector<Foundry::details::CWeakReference> refs;
    for (int i = 0; i < 4; ++i)
        refs.push_back(owner->GetRef());
    std::atomic<bool> go{false};
    std::atomic<int> sawInvalid{0};
    std::vector<std::thread> threads;
    for (auto& ref : refs)
        threads.emplace_back([&go, &sawInvalid, ref] {
            while (!go) {
            }
            while (ref.IsValid()) {
            }
            ++sawInvalid;
        });
    go = true;
    owner.reset();  // destroying the owner invalidates its references
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(sawInvalid, 4);
}

TEST(WeakReferenceTest, InvalidateWaitsForWorkAlreadyRunningOnAnotherThread)
{
    Foundry::details::CWeakReferenceOwner owner;
    const Foundry::details::CWeakReference ref = owner.GetRef();
    std::atomic<bool> workStarted{false};
    std::atomic<bool> invalidating{false};
    std::atomic<bool> workFinished{false};
    std::thread worker([&] {
        ref.RunIfValid([&] {
            workStarted = true;
            while (!invalidating)
                std::this_thread::yield();
            // Give the invalidating thread every chance to run past the work.
            for (int i = 0; i < 1000; ++i)
                std::this_thread::yield();
            workFinished = true;
        });
    });
    while (!workStarted)
        std::this_thread::yield();
    invalidating = true;
    owner.Invalidate();
    EXPECT_TRUE(workFinished);
    worker.join();
    EXPECT_FALSE(ref.RunIfValid([] { ADD_FAILURE() << "work ran after the invalidation"; }));
}

TEST(WeakReferenceTest, WorkMayInvalidateItsOwnerOrTakeNewReferences)
{
    Foundry::details::CWeakReferenceOwner owner;
    const Foundry::details::CWeakReference ref = owner.GetRef();
    bool ran = false;
    EXPECT_TRUE(ref.RunIfValid([&] {
        owner.Invalidate();  // the owner going away from inside its own task
        EXPECT_TRUE(owner.GetRef().IsValid());
        ran = true;
    }));
    EXPECT_TRUE(ran);
    EXPECT_FALSE(ref.IsValid());
}

}  // namespace ref_counting_test
