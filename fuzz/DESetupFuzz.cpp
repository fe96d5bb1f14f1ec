// "DESetup.xml", the encryption settings, as the client loads them at
// start-up; then regenerated, as a first start does, which must leave a file
// that loads with exactly the parameters and secret put in it.

#include "Dataloom/DataEncryptionConfigMgr.h"
#include "FuzzSupport.h"

namespace {

bool SameParams(const Foundry::Encrypt::AESParams& a, const Foundry::Encrypt::AESParams& b)
{
    return a.key == b.key && a.iv == b.iv;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = corvane_fuzz::PutInput(QStringLiteral("DESetup.xml"), data, size);
    Dataloom::CDataEncryptionConfigMgr config;
    config.LoadConfig(path);
    if (!config.RegenerateConfig(path))
        return 0;
    Dataloom::CDataEncryptionConfigMgr regenerated;
    if (!regenerated.LoadConfig(path))
        corvane_fuzz::Fail(QStringLiteral("the regenerated DESetup.xml does not load"));
    if (!SameParams(regenerated.GetAESParams(), config.GetAESParams()) ||
        regenerated.GetDBSecret() != config.GetDBSecret())
        corvane_fuzz::Fail(QStringLiteral("the regenerated DESetup.xml reads back other parameters"));
    return 0;
}
