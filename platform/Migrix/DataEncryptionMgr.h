#pragma once

#include <string>

#include "libFoundry/Encrypt.h"

namespace Migrix {

// The database-update library's data-encryption manager: it holds, from the
// configuration upgrade at start until the end of start-up, the encryption
// parameters and database secrets the database step needs to re-encrypt
// stored values (the current set, the set of a handed-over configuration,
// and the parameters in force before).
//
// The default parameters are those earlier versions (before 2.7.0.1) wrote
// configurations with. They are not built in: the installation provisions
// them, and until it does they are empty, so nothing written with them can be
// decoded. Thread-safe.
class CDataEncryptionMgr
{
public:
    struct InitState
    {
        bool configExisted = false;
        Foundry::Encrypt::AESParams current;
        std::string dbSecret;
        bool hasMaintainConfig = false;
        Foundry::Encrypt::AESParams maintain;
        std::string maintainDBSecret;
        Foundry::Encrypt::AESParams previous;
        bool hasMaintainSetup = false;
    };

    static void SetDefaultAESParams(const Foundry::Encrypt::AESParams& params);
    static Foundry::Encrypt::AESParams GetDefaultAESParams();

    // configExisted: whether DESetup.xml was there before this start;
    // hasMaintainConfig: whether a handed-over maintain/DESetup.xml exists;
    // previous: the parameters in force before the current ones were set;
    // hasMaintainSetup: whether a handed-over maintain/Setup.xml exists.
    static void Init(bool configExisted, const Foundry::Encrypt::AESParams& current, const std::string& dbSecret,
                     bool hasMaintainConfig, const Foundry::Encrypt::AESParams& maintain,
                     const std::string& maintainDBSecret, const Foundry::Encrypt::AESParams& previous,
                     bool hasMaintainSetup);
    // Forgets what Init received; the default parameters stay.
    static void UnInit();
    static bool IsInit();

    // Empty while not initialised.
    static Foundry::Encrypt::AESParams GetAESParams();
    static Foundry::Encrypt::AESParams GetMaintainAESParams();
    static InitState GetInitState();
};

}  // namespace Migrix
