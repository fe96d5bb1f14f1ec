#include "Migrix/DataEncryptionMgr.h"

#include <gtest/gtest.h>

namespace data_encryption_mgr_test {

using Foundry::Encrypt::AESParams;
using Migrix::CDataEncryptionMgr;

class DataEncryptionMgrTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        CDataEncryptionMgr::UnInit();
        CDataEncryptionMgr::SetDefaultAESParams({});
    }
};

TEST_F(DataEncryptionMgrTest, HoldsWhatInitReceivedUntilUnInit)
{
    const AESParams current{"current-key-16by", "current-iv-16byt"};
    const AESParams maintain{"maintain-key-16b", "maintain-iv-16by"};
    const AESParams previous{"previous-key-16b", "previous-iv-16by"};
    EXPECT_FALSE(CDataEncryptionMgr::IsInit());

    CDataEncryptionMgr::Init(true, current, "secret", true, maintain, "maintain secret", previous, false);
    EXPECT_TRUE(CDataEncryptionMgr::IsInit());
    EXPECT_EQ(CDataEncryptionMgr::GetAESParams().key, current.key);
    EXPECT_EQ(CDataEncryptionMgr::GetMaintainAESParams().iv, maintain.iv);
    const CDataEncryptionMgr::InitState state = CDataEncryptionMgr::GetInitState();
    EXPECT_TRUE(state.configExisted);
    EXPECT_EQ(state.dbSecret, "secret");
    EXPECT_TRUE(state.hasMaintainConfig);
    EXPECT_EQ(state.maintainDBSecret, "maintain secret");
    EXPECT_EQ(state.previous.key, previous.key);
    EXPECT_FALSE(state.hasMaintainSetup);

    CDataEncryptionMgr::UnInit();
    EXPECT_FALSE(CDataEncryptionMgr::IsInit());
    EXPECT_TRUE(CDataEncryptionMgr::GetAESParams().key.empty());
    EXPECT_TRUE(CDataEncryptionMgr::GetMaintainAESParams().key.empty());
    EXPECT_TRUE(CDataEncryptionMgr::GetInitState().dbSecret.empty());
}

TEST_F(DataEncryptionMgrTest, DefaultParametersAreNoneUntilProvisionedAndOutliveUnInit)
{
    EXPECT_TRUE(CDataEncryptionMgr::GetDefaultAESParams().key.empty());
    CDataEncryptionMgr::SetDefaultAESParams({"earlier-key-16by", "earlier-iv-16byt"});
    CDataEncryptionMgr::Init(false, {}, "", false, {}, "", {}, false);
    CDataEncryptionMgr::UnInit();
    EXPECT_EQ(CDataEncryptionMgr::GetDefaultAESParams().key, "earlier-key-16by");
}

}  // namespace data_encryption_mgr_test
