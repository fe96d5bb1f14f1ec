#include <cstdint>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

#include "libFoundry/Error.h"
#include "libFoundry/ScopedRefptr.h"
#include "logical/PublicInterface/CreateCameraInterrupted.h"
#include "logical/PublicInterface/CreateGroupInterrupted.h"
#include "logical/PublicInterface/CreateStorageServerInterrupted.h"
#include "logical/PublicInterface/DeleteSMSInterrupted.h"
#include "logical/PublicInterface/DeleteStorageServerInterrupted.h"
#include "logical/PublicInterface/ModifyCameraInterrupted.h"
#include "logical/PublicInterface/ModifyGroupInterrupted.h"
#include "logical/PublicInterface/ModifyStorageServerInterrupted.h"

namespace corvane::test {
namespace hub_request_test {

using Foundry::CScopedRefptr;

std::pair<std::int32_t, std::int32_t> ErrorPair(const CHubRequest& request)
{
    std::pair<std::int32_t, std::int32_t> pair;
    request.GetErrorCode(pair.first, pair.second);
    return pair;
}

TEST(HubRequestTest, RecordsStartWithoutResultAndWithTheirErrorPair)
{
    CScopedRefptr<CCreateCameraInterrupted> create(new CCreateCameraInterrupted(3, 7, "plugin", 2));
    EXPECT_EQ(create->GetCameraID(), 0xFFFFFFFFu);
    EXPECT_EQ(ErrorPair(*create), std::make_pair(0, 0));
    EXPECT_EQ(create->GetPluginID(), "plugin");
    EXPECT_EQ(create->GetIndex(), 2u);

    CScopedRefptr<CModifyGroupInterrupted> rename(new CModifyGroupInterrupted(3, "name"));
    EXPECT_FALSE(rename->GetModifyRst());
    EXPECT_EQ(ErrorPair(*rename), std::make_pair(-1, -1)) << "nothing writes the pair of a rename that succeeds";

    CScopedRefptr<CModifyCameraInterrupted> modify(new CModifyCameraInterrupted(
        1, 2, "cam", static_cast<Stream::StreamType>(1), static_cast<Stream::ProtocolType>(0), 4));
    EXPECT_FALSE(modify->GetPlaybackStreamType()) << "no playback stream type unless the asker gives one";
}

// Nothing in the client carries these out; plug-ins build and read them.
TEST(HubRequestTest, StorageServerRecordsKeepTheirOwnCopyOfTheLoginParameters)
{
    LoginParam login;
    login.Address = "10.0.0.9";
    login.Port = 8000;
    CScopedRefptr<CCreateStorageServerInterrupted> create(new CCreateStorageServerInterrupted("store", login));
    CScopedRefptr<CModifyStorageServerInterrupted> modify(new CModifyStorageServerInterrupted(4, "store", login));
    CScopedRefptr<CDeleteStorageServerInterrupted> remove(new CDeleteStorageServerInterrupted(4));
    login.Address = "changed";

    EXPECT_EQ(create->GetLoginParam().Address, "10.0.0.9");
    EXPECT_EQ(create->GetStorageServerID(), 0xFFFFFFFFu);
    EXPECT_EQ(modify->GetLoginParam().Port, 8000);
    EXPECT_EQ(modify->GetStorageServerID(), 4u);
    EXPECT_FALSE(modify->GetModifyRst());
    EXPECT_FALSE(remove->GetDeletedRst());
}

TEST(HubRequestTest, TheHubSideWakesTheAskerWithTheOutcome)
{
    CScopedRefptr<CDeleteSMSInterrupted> request(new CDeleteSMSInterrupted(5));
    CScopedRefptr<CDeleteSMSInterrupted> queued = request;  // as the posted call holds it
    std::thread gui([queued] {
        ASSERT_TRUE(queued->Begin());
        queued->SetErrorCode(Foundry::Error::kSourceNetSDK, 17);
        queued->Finish();
    });
    queued.reset();
    EXPECT_TRUE(request->WaitForOutcome());
    gui.join();
    EXPECT_FALSE(request->GetDeletedRst());
    EXPECT_EQ(ErrorPair(*request), std::make_pair(1, 17));
}

TEST(HubRequestTest, ARequestGivenUpOnIsNotTakenUpAfterwards)
{
    CScopedRefptr<CCreateGroupInterrupted> request(new CCreateGroupInterrupted("late", 0));
    EXPECT_FALSE(request->WaitForOutcome(1));
    EXPECT_FALSE(request->Begin());
    EXPECT_EQ(request->GetGroupID(), 0xFFFFFFFFu);
    EXPECT_EQ(ErrorPair(*request), std::make_pair(0, 530));
}

}  // namespace hub_request_test
}  // namespace corvane::test
