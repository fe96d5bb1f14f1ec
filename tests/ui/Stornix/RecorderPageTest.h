#pragma once

// The recorder site shipped with the client, an operator logged in and the
// recorder's notices reaching the client, as in the recorder edition.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "CorvaApplication/LoggedInUsersTest.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/CommunicationManager.h"
#include "support/BuildPaths.h"

namespace corvane::test {

class RecorderPageTest : public LoggedInUsersTest
{
protected:
    static constexpr int kRecorderLogin = 1;

    void SetUp() override
    {
        LoggedInUsersTest::SetUp();
        Site()->Reset();
        ASSERT_TRUE(simsite::CSiteFile::Load(*Site(), SourcePath("resources/RecorderSite.json").toStdString()));
        corvane::CInterfaceSet::Instance()->SetIAbstractMarbDeviceManager(&m_marb);
        CorvaGUIToolkit::CObjectSingleton<Corvane::CCommunicationManager>::Instance();
        ASSERT_TRUE(Login("super"));
        Controller();
    }

    void TearDown() override
    {
        CorvaGUIToolkit::CObjectSingleton<Corvane::CCommunicationManager>::ReleaseInstance();
        corvane::CInterfaceSet::Instance()->SetIAbstractMarbDeviceManager(nullptr);
        Site()->Reset();
        LoggedInUsersTest::TearDown();
    }

    static simsite::CSite* Site() { return simsite::CSite::Instance(); }
    // A page's load and its answer: two rounds of posted calls.
    static void Deliver()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
    }

private:
    DevicePlugins::CMarbDeviceManager m_marb;
};

}  // namespace corvane::test
