#pragma once

// What several fuzz targets set up alike, once before their first input.

#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>

#include "FuzzSupport.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Encrypt.h"
#include "libFoundry/Singleton.h"

namespace corvane_fuzz {

// A camera device with the channels, logged into the process's site under
// loginID; the process stops when the site refuses it.
inline void AddSiteDevice(int loginID, const std::string& guid, const std::string& name,
                          std::vector<simsite::ElementInfo> channels)
{
    simsite::DeviceInfo device;
    device.guid = guid;
    device.name = name;
    device.address = "10.0.0." + std::to_string(loginID);
    device.port = 8000;
    device.channels = std::move(channels);
    if (!simsite::CSite::Instance()->AddDevice(loginID, device))
        Fail(QStringLiteral("the site took no device"));
}

// The upgrade of earlier databases builds from the benchmarks the build
// writes into maintain/ of the build folder, above the targets', and reads
// the earlier passwords with a key.
inline void UseBuiltBenchmarks()
{
    Foundry::Encrypt::SetAESParams({"0123456789abcdef", "fedcba9876543210"});
    Foundry::CSingleton<corvane::CPluginManager>::Instance()->SetProgramDirectory(
        (QCoreApplication::applicationDirPath() + QStringLiteral("/..")).toStdString());
}

}  // namespace corvane_fuzz
