// An identification file another installation exported, imported as the
// system settings import it. A file that imports is exported again and
// imported from there: the stored settings must come out the same.

#include <cstring>

#include "FuzzSupport.h"
#include "Migrix/DataEncryptionMgr.h"
#include "libFoundry/Encrypt.h"
#include "libFoundry/FileUtil.h"
#include "libFoundry/IdentifyUtil.h"
#include "logical/System/AuthenticationManager.h"

namespace {

// The seeds' keys are encrypted under these file parameters; the stored
// settings under the installation's.
const Foundry::Encrypt::AESParams kFileParams{"FuzzFileKey16chr", "FuzzFileIV16char"};
const Foundry::Encrypt::AESParams kInstallationParams{"FuzzInstKey16chr", "FuzzInstIV16char"};

void SetUpOnce()
{
    static const bool done = [] {
        Foundry::FileUtil::InitCurExeDirUtf8(corvane_fuzz::ScratchDir().toStdString() + '/');
        Foundry::Encrypt::SetAESParams(kInstallationParams);
        Migrix::CDataEncryptionMgr::SetDefaultAESParams(kFileParams);
        return true;
    }();
    (void)done;
}

tagRegCfgInfo Stored()
{
    tagRegCfgInfo info{};
    if (Foundry::IdentifyUtil::ReadIdentifyInfo(&info) != Foundry::IdentifyUtil::kOk)
        corvane_fuzz::Fail(QStringLiteral("imported settings cannot be read back"));
    return info;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUpOnce();
    const QString path = corvane_fuzz::PutInput(QStringLiteral("identify.xml"), data, size);
    corvane::CAuthenticationManager* manager = corvane::CAuthenticationManager::Instance();
    if (!manager->ImportAuthCfgInfo(path.toStdString()))
        return 0;
    const tagRegCfgInfo imported = Stored();
    const std::string exported = corvane_fuzz::ScratchDir().toStdString() + "/exported.xml";
    if (!manager->ExportAuthCfgInfo(exported) || !manager->ImportAuthCfgInfo(exported))
        corvane_fuzz::Fail(QStringLiteral("imported settings do not export and import again"));
    const tagRegCfgInfo again = Stored();
    if (std::memcmp(&imported, &again, sizeof imported) != 0)
        corvane_fuzz::Fail(QStringLiteral("settings changed on export and import"));
    return 0;
}
