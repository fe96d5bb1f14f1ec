// The site file's parse ahead of its load: a worker reads and parses the
// file and reads its description, and the load that takes that digest fills
// the site as a load that digests the file itself does.

#include <string>
#include <thread>
#include <vector>

#include "FuzzSupport.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"

namespace {

// What a load left in the site: whether it loaded, and each device of each family.
std::vector<std::string> Loaded(simsite::CSite& site, const std::string& path)
{
    site.Reset();
    std::vector<std::string> summary{simsite::CSiteFile::Load(site, path) ? "loaded" : "not loaded"};
    for (const simsite::DeviceFamily family : {simsite::DeviceFamily::Marb, simsite::DeviceFamily::Cloud,
                                               simsite::DeviceFamily::AlarmPanel, simsite::DeviceFamily::ThirdParty}) {
        for (const simsite::DeviceInfo& device : site.GetDevices(family))
            summary.push_back(device.guid + '/' + device.name + '/' + std::to_string(device.channels.size()));
    }
    return summary;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = corvane_fuzz::PutInput(QStringLiteral("DemoSite.json"), data, size).toStdString();
    simsite::CSite& site = *simsite::CSite::Instance();
    simsite::CSiteFile::ParseAhead(path);
    // The worker has no wait of its own to give: it ends once the file is parsed.
    while (!simsite::CSiteFile::ParsedAhead())
        std::this_thread::yield();
    const std::vector<std::string> ahead = Loaded(site, path);
    // The worker's digest went to that load: this one digests the file itself.
    if (Loaded(site, path) != ahead)
        corvane_fuzz::Fail(QStringLiteral("the load of the parse ahead differs from a load of its own"));
    site.Reset();
    return 0;
}
