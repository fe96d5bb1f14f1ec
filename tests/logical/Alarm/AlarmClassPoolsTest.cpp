#include <gtest/gtest.h>

#include <map>
#include <string>

#include "AlarmSamples.h"

namespace corvane::test {
namespace alarm_class_pools_test {

using namespace alarm_samples;

// A derived class that forgot its own pool would draw from its base's, which
// passes unnoticed when both are of one size: every class names a pool of
// its own.
TEST(AlarmClassPoolsTest, EveryClassHasAPoolOfItsOwn)
{
    std::map<const void*, std::string> owners;
    for (const auto& samples : {ChannelSamples(), DeviceLevelSamples()}) {
        for (const Sample& sample : samples) {
            const auto [owner, added] = owners.emplace(sample.pool, sample.name);
            EXPECT_TRUE(added) << sample.name << " shares the pool of " << owner->second;
        }
    }
}

// Built in its pool's block and destroyed through the part the center holds,
// which must give the block back to that class's pool.
TEST(AlarmClassPoolsTest, EveryClassIsBuiltAndDestroyedThroughItsPool)
{
    for (const auto& samples : {ChannelSamples(), DeviceLevelSamples()}) {
        for (const Sample& sample : samples) {
            SCOPED_TRACE(sample.name);
            AlarmPtr first;
            ASSERT_NO_THROW(first = sample.make());
            const void* block = first.get();
            first.reset();
            const AlarmPtr again = sample.make();
            EXPECT_EQ(static_cast<const void*>(again.get()), block);
        }
    }
}

}  // namespace alarm_class_pools_test
}  // namespace corvane::test
