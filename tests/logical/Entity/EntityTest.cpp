#include <gtest/gtest.h>

#include "libFoundry/Error.h"
#include "libFoundry/ScopedRefptr.h"
#include "logical/Entity/Entity.h"
#include "logical/Entity/EntityError.h"

namespace corvane::test {
namespace entity_test {

TEST(EntityTest, StartsValidWithItsIDAndCountsItsHolders)
{
    Foundry::CScopedRefptr<CEntity> entity(new CEntity(17));
    EXPECT_EQ(entity->GetID(), 17u);
    EXPECT_TRUE(entity->IsValid());
    EXPECT_EQ(entity->GetRefCount(), 1);
    {
        Foundry::CScopedRefptr<CEntity> copy = entity;
        EXPECT_EQ(entity->GetRefCount(), 2);
    }
    EXPECT_EQ(entity->GetRefCount(), 1);
}

TEST(EntityTest, ErrorCodesKeepTheirPublishedNumbersUnderSourceZero)
{
    struct Case
    {
        EntityError error;
        std::int32_t code;
    };
    const Case cases[] = {
        {EntityError::kGroupDeleted, 2},
        {EntityError::kInvalidParameter, 3},
        {EntityError::kSameSMSLoginParam, 108},
        {EntityError::kSMSLimitReached, 118},
        {EntityError::kGroupLimitReached, 200},
        {EntityError::kCameraLimitReached, 201},
        {EntityError::kAlarmInputLimitReached, 202},
        {EntityError::kCameraAlreadyInGroup, 204},
        {EntityError::kAlarmInputAlreadyInGroup, 205},
        {EntityError::kCameraNotFound, 207},
        {EntityError::kAlarmInputNotFound, 208},
        {EntityError::kGroupNameExists, 210},
        {EntityError::kGroupNotFound, 211},
        {EntityError::kGroupCameraLimitReached, 212},
        {EntityError::kGroupAlarmInputLimitReached, 213},
        {EntityError::kRegionLimitReached, 216},
        {EntityError::kGroupRegionLimitReached, 217},
        {EntityError::kRegionAlreadyInGroup, 218},
        {EntityError::kRegionNotFound, 219},
        {EntityError::kDoorLimitReached, 220},
        {EntityError::kGroupDoorLimitReached, 221},
        {EntityError::kDoorAlreadyInGroup, 222},
        {EntityError::kDoorNotFound, 223},
        {EntityError::kControllerLimitReached, 224},
        {EntityError::kAlarmOutputLimitReached, 224},
        {EntityError::kGroupControllerLimitReached, 225},
        {EntityError::kGroupAlarmOutputLimitReached, 225},
        {EntityError::kControllerAlreadyInGroup, 226},
        {EntityError::kAlarmOutputAlreadyInGroup, 226},
        {EntityError::kControllerNotFound, 227},
        {EntityError::kAlarmOutputNotFound, 227},
    };
    for (const Case& c : cases) {
        Foundry::Error::SetLastError({Foundry::Error::kSourceNetSDK, -1});
        SetEntityError(c.error);
        const Foundry::Error::_ErrorCode expected{Foundry::Error::kSourceClient, c.code};
        EXPECT_EQ(Foundry::Error::GetLastError(), expected) << c.code;
    }
}

}  // namespace entity_test
}  // namespace corvane::test
