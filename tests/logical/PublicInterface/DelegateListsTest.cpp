#include "logical/PublicInterface/DelegateLists.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "libFoundry/RefCountedThreadSafe.h"

namespace corvane::test {
namespace delegate_lists_test {

struct Record
{
    std::uint32_t id = 0;
};

class CThing : public Foundry::CRefCountedThreadSafe<CThing>
{
public:
    explicit CThing(std::uint32_t id) : m_nID(id) {}
    Record ToStruct() const { return {m_nID}; }
    std::uint32_t m_nID;
};

class IThing
{
public:
    virtual ~IThing() = default;
    virtual std::uint32_t GetID() const = 0;
};

class CThingCopy : public IThing
{
public:
    explicit CThingCopy(const Foundry::CScopedRefptr<CThing>& thing) : m_pThing(thing) {}
    std::uint32_t GetID() const override { return m_pThing->m_nID; }

private:
    Foundry::CScopedRefptr<CThing> m_pThing;
};

using ThingList = std::vector<Foundry::CScopedRefptr<CThing>>;

// A manager's list: the things it holds, or false.
struct CLister
{
    bool answer;
    ThingList things;

    bool operator()(ThingList& out) const
    {
        if (answer)
            out = things;
        return answer;
    }
};

TEST(DelegateListsTest, AListTheManagerRefusesLeavesTheCallersVectorAsItWas)
{
    const CLister refusing{false, {Foundry::CScopedRefptr<CThing>(new CThing(1))}};
    std::vector<Record> records{{7}, {8}};
    EXPECT_FALSE(ListRecords<CThing>(records, refusing));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].id, 8u);

    auto earlier = std::make_unique<CThingCopy>(refusing.things[0]);
    std::vector<IThing*> copies{earlier.get()};
    EXPECT_FALSE((ListCopies<CThingCopy, CThing>(copies, refusing)));
    EXPECT_EQ(copies, std::vector<IThing*>{earlier.get()});
    EXPECT_EQ(refusing.things[0]->GetRefCount(), 2) << "no copy was made";
}

TEST(DelegateListsTest, AnAnsweredListReplacesTheCallersVectorInTheManagersOrder)
{
    const CLister answering{
        true, {Foundry::CScopedRefptr<CThing>(new CThing(3)), Foundry::CScopedRefptr<CThing>(new CThing(1))}};
    std::vector<Record> records{{7}, {8}, {9}};
    ASSERT_TRUE(ListRecords<CThing>(records, answering));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].id, 3u);
    EXPECT_EQ(records[1].id, 1u);

    auto earlier = std::make_unique<CThingCopy>(answering.things[1]);
    std::vector<IThing*> copies{earlier.get()};
    ASSERT_TRUE((ListCopies<CThingCopy, CThing>(copies, answering)));
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->GetID(), 3u);
    EXPECT_EQ(copies[1]->GetID(), 1u);
    EXPECT_NE(copies[1], earlier.get()) << "the earlier copy was dropped from the vector, not reused";
    EXPECT_EQ(answering.things[1]->GetRefCount(), 3) << "the earlier copy and the new one each hold one";
    for (IThing* copy : copies)
        delete copy;
    EXPECT_EQ(answering.things[1]->GetRefCount(), 2);
}

}  // namespace delegate_lists_test
}  // namespace corvane::test
