#pragma once

#include <gtest/gtest.h>

#include "CorvaGUIToolkit/DialogScript.h"
#include "Dataloom/InformationMgr.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/RunningLoops.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "support/DataDirTest.h"

namespace corvane::test {

// A fresh data directory whose new system database gives the default system
// configuration, the notify loop running for its observers, and no dialog
// scripted or notice shown before or after.
class SystemConfigFixture : public DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        Foundry::CSingleton<CSystemDBConn>::Instance()->Reopen();
        Manager()->InitManager();
        CorvaGUIToolkit::CDialogScript::Clear();
    }
    void TearDown() override
    {
        CorvaGUIToolkit::CDialogScript::Clear();
        Dataloom::CInformationMgr().CloseAllNotices();
        Manager()->UninitManager();
        DataDirTest::TearDown();
    }

    static CSystemManager* Manager() { return Foundry::CSingleton<CSystemManager>::Instance(); }
    static CSystemConfig* Config() { return Manager()->GetSystemConfig(); }

private:
    CRunningLoops m_loops;
};

}  // namespace corvane::test
