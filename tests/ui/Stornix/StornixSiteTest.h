#pragma once

// The recorder site shipped with the client, with the maker-device manager
// that names its recorder, for the recorder threads' tests.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

#include "DevicePlugins/MarbDeviceManager.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "logical/Common/InterfaceSet.h"
#include "support/BuildPaths.h"

namespace corvane::test {

class StornixSiteTest : public ::testing::Test
{
protected:
    static constexpr int kRecorderLogin = 1;

    void SetUp() override
    {
        ASSERT_TRUE(simsite::CSiteFile::Load(*Site(), SourcePath("resources/RecorderSite.json").toStdString()));
        corvane::CInterfaceSet::Instance()->SetIAbstractMarbDeviceManager(&m_marb);
    }
    void TearDown() override
    {
        corvane::CInterfaceSet::Instance()->SetIAbstractMarbDeviceManager(nullptr);
        Site()->SetCallDelay(nullptr);
        Site()->Reset();
    }

    static simsite::CSite* Site() { return simsite::CSite::Instance(); }

    // Runs what the worker queued to this thread.
    static void Deliver() { QCoreApplication::sendPostedEvents(); }

    // The journal's arguments of every call, for the password check.
    static QStringList JournalText()
    {
        QStringList text;
        for (const simsite::SdkCall& call : Site()->GetJournal()) {
            for (const std::string& argument : call.arguments)
                text << QString::fromStdString(argument);
        }
        return text;
    }

private:
    DevicePlugins::CMarbDeviceManager m_marb;
};

}  // namespace corvane::test
