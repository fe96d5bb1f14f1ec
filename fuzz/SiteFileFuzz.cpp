// The simulated site file ("DemoSite.json"), loaded into the process's site
// as the device plug-ins load it.

#include "FuzzSupport.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = corvane_fuzz::PutInput(QStringLiteral("DemoSite.json"), data, size);
    simsite::CSite* site = simsite::CSite::Instance();
    site->Reset();
    simsite::CSiteFile::Load(*site, path.toStdString());
    return 0;
}
