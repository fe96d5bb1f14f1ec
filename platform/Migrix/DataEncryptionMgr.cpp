#include "Migrix/DataEncryptionMgr.h"

#include <mutex>

namespace Migrix {

namespace {

struct State
{
    std::mutex mutex;
    Foundry::Encrypt::AESParams defaults;
    bool initialised = false;
    CDataEncryptionMgr::InitState init;
};

State& Shared()
{
    static State state;
    return state;
}

}  // namespace

void CDataEncryptionMgr::SetDefaultAESParams(const Foundry::Encrypt::AESParams& params)
{
    std::lock_guard<std::mutex> lock(Shared().mutex);
    Shared().defaults = params;
}

Foundry::Encrypt::AESParams CDataEncryptionMgr::GetDefaultAESParams()
{
    std::lock_guard<std::mutex> lock(Shared().mutex);
    return Shared().defaults;
}

void CDataEncryptionMgr::Init(bool configExisted, const Foundry::Encrypt::AESParams& current,
                              const std::string& dbSecret, bool hasMaintainConfig,
                              const Foundry::Encrypt::AESParams& maintain, const std::string& maintainDBSecret,
                              const Foundry::Encrypt::AESParams& previous, bool hasMaintainSetup)
{
    std::lock_guard<std::mutex> lock(Shared().mutex);
    Shared().init = {configExisted, current,          dbSecret, hasMaintainConfig,
                     maintain,      maintainDBSecret, previous, hasMaintainSetup};
    Shared().initialised = true;
}

void CDataEncryptionMgr::UnInit()
{
    std::lock_guard<std::mutex> lock(Shared().mutex);
    Shared().init = InitState();
    Shared().initialised = false;
}

bool CDataEncryptionMgr::IsInit()
{
    std::lock_guard<std::mutex> lock(Shared().mutex);
    return Shared().initialised;
}

Foundry::Encrypt::AESParams CDataEncryptionMgr::GetAESParams()
{
    std::lock_guard<std::mutex> lock(Shared().mutex);
    return Shared().init.current;
}

Foundry::Encrypt::AESParams CDataEncryptionMgr::GetMaintainAESParams()
{
    std::lock_guard<std::mutex> lock(Shared().mutex);
    return Shared().init.maintain;
}

CDataEncryptionMgr::InitState CDataEncryptionMgr::GetInitState()
{
    std::lock_guard<std::mutex> lock(Shared().mutex);
    return Shared().init;
}

}  // namespace Migrix
