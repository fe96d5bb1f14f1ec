// The flat map behind the channel index must answer every look-up as an
// ordinary map would after any run of entries and erasures, also when keys
// share their home slot and their runs wrap round the end of the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "logical/Entity/FlatKeyMap.h"

namespace corvane::test {
namespace flat_key_map_test {

// Sends every key to one of a few home slots, the last ones of the table,
// so that runs collide, wrap and are moved back by erasures.
struct CrowdedHash
{
    std::size_t operator()(std::uint32_t key) const { return 13 + key % 3; }
};

struct Step
{
    bool erase;
    std::uint32_t key;
};

struct Case
{
    const char* name;
    std::vector<Step> steps;
};

std::vector<Step> EnterThenErase(std::uint32_t count, std::uint32_t stride)
{
    std::vector<Step> steps;
    for (std::uint32_t key = 0; key < count; ++key)
        steps.push_back({false, key});
    for (std::uint32_t key = 0; key < count; key += stride)
        steps.push_back({true, key});
    for (std::uint32_t key = 0; key < count; key += stride * 2)
        steps.push_back({false, key});
    return steps;
}

template <class Map>
void ExpectSameAnswers(const Map& map, const std::map<std::uint32_t, int>& model, std::uint32_t keys,
                       const std::string& where)
{
    ASSERT_EQ(map.Size(), model.size()) << where;
    for (std::uint32_t key = 0; key < keys; ++key) {
        const auto expected = model.find(key);
        const int* found = map.Find(key);
        if (expected == model.end()) {
            EXPECT_EQ(found, nullptr) << where << ", key " << key;
        } else {
            ASSERT_NE(found, nullptr) << where << ", key " << key;
            EXPECT_EQ(*found, expected->second) << where << ", key " << key;
        }
    }
}

template <class Hash>
void RunCases(const std::vector<Case>& cases)
{
    for (const auto& testCase : cases) {
        CFlatKeyMap<std::uint32_t, int, Hash> map;
        std::map<std::uint32_t, int> model;
        std::uint32_t keys = 0;
        int next = 1;
        for (std::size_t index = 0; index < testCase.steps.size(); ++index) {
            const Step& step = testCase.steps[index];
            keys = std::max(keys, step.key + 2);
            if (step.erase) {
                EXPECT_EQ(map.Erase(step.key), model.erase(step.key) == 1) << testCase.name << ", step " << index;
            } else {
                const bool known = model.count(step.key) == 1;
                int& value = map[step.key];
                EXPECT_EQ(value, known ? model[step.key] : 0) << testCase.name << ", step " << index;
                value = model[step.key] = next++;
            }
            // Long runs are compared every few steps and at their end.
            if (testCase.steps.size() <= 200 || index % 97 == 0 || index + 1 == testCase.steps.size())
                ExpectSameAnswers(map, model, keys, std::string(testCase.name) + ", step " + std::to_string(index));
        }
    }
}

const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases{
        {"an empty map finds nothing and erases nothing", {{true, 0}, {true, 7}}},
        {"a key entered twice keeps one value", {{false, 3}, {false, 3}, {true, 3}, {true, 3}}},
        {"the last entry erased", {{false, 1}, {false, 2}, {true, 2}, {false, 2}}},
        {"the first entry erased moves the last into its place", {{false, 1}, {false, 2}, {false, 3}, {true, 1}}},
        {"erasing inside a run keeps the later keys of the run",
         {{false, 0}, {false, 3}, {false, 6}, {false, 1}, {false, 9}, {true, 3}, {true, 0}, {false, 3}}},
        {"growing past the first table and erasing every other key", EnterThenErase(40, 2)},
        {"a thousand keys, every third erased and some entered again", EnterThenErase(1000, 3)},
    };
    return cases;
}

TEST(FlatKeyMapTest, AnswersAsAnOrdinaryMapAfterEveryStep)
{
    RunCases<std::hash<std::uint32_t>>(Cases());
}

TEST(FlatKeyMapTest, AnswersAsAnOrdinaryMapWhenKeysCrowdIntoWrappingRuns)
{
    RunCases<CrowdedHash>(Cases());
}

TEST(FlatKeyMapTest, FindsStringKeysByTheirWholeText)
{
    CFlatKeyMap<std::string, int> map;
    map["{6F9619FF-8B86-D011-B42D-00C04FC964FF}"] = 1;
    map[""] = 2;
    ASSERT_NE(map.Find("{6F9619FF-8B86-D011-B42D-00C04FC964FF}"), nullptr);
    EXPECT_EQ(*map.Find("{6F9619FF-8B86-D011-B42D-00C04FC964FF}"), 1);
    ASSERT_NE(map.Find(""), nullptr);
    EXPECT_EQ(*map.Find(""), 2);
    EXPECT_EQ(map.Find("{6F9619FF-8B86-D011-B42D-00C04FC964FE}"), nullptr);
    EXPECT_TRUE(map.Erase(""));
    EXPECT_EQ(map.Find(""), nullptr);
    EXPECT_EQ(*map.Find("{6F9619FF-8B86-D011-B42D-00C04FC964FF}"), 1);
}

}  // namespace flat_key_map_test
}  // namespace corvane::test
