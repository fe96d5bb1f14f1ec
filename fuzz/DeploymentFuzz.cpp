// "Deployment.xml", the installation's provisioned secrets, read as the
// configuration upgrade reads it.

#include "FuzzSupport.h"
#include "ui/CorvaApplication/DeploySettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = corvane_fuzz::PutInput(QStringLiteral("Deployment.xml"), data, size);
    const Corvane::CDeploySettings settings = Corvane::CDeploySettings::Load(path);
    settings.GetEarlierAESParams();
    settings.GetSkyletOpenSDKAppValues();
    return 0;
}
