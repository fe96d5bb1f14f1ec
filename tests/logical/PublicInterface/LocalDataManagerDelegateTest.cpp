#include <gtest/gtest.h>

#include "Local/LocalLogTestBase.h"
#include "libFoundry/Singleton.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalFile.h"
#include "logical/Local/LocalLog.h"
#include "logical/PublicInterface/LocalDataManagerDelegate.h"

namespace corvane::test {
namespace local_data_manager_delegate_test {

CLocalDataManager& LocalData()
{
    return *Foundry::CSingleton<CLocalDataManager>::Instance();
}

class LocalDataManagerDelegateTest : public LocalLogTestBase
{
protected:
    void TearDown() override
    {
        LocalData().UninitManager();
        LocalLogTestBase::TearDown();
    }

    CLocalDataManagerDelegate m_delegate;
};

TEST_F(LocalDataManagerDelegateTest, TheStoresAreTheManagersOwnWhileTheyExist)
{
    EXPECT_EQ(m_delegate.GetLocalFile(), nullptr);
    EXPECT_EQ(m_delegate.GetLocalLog(), nullptr);

    LocalData().InitManager();
    ILocalFile* file = m_delegate.GetLocalFile();
    ILogcalLog* log = m_delegate.GetLocalLog();

    ASSERT_NE(file, nullptr);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(file, static_cast<ILocalFile*>(LocalData().GetLocalFile()));
    EXPECT_EQ(log, static_cast<ILogcalLog*>(LocalData().GetLocalLog()));
    EXPECT_EQ(CLocalDataManagerDelegate().GetLocalFile(), file) << "every instance answers alike";
    EXPECT_EQ(m_delegate.GetLocalLog(), log);

    LocalData().UninitManager();
    EXPECT_EQ(m_delegate.GetLocalFile(), nullptr);
    EXPECT_EQ(m_delegate.GetLocalLog(), nullptr);
}

}  // namespace local_data_manager_delegate_test
}  // namespace corvane::test
