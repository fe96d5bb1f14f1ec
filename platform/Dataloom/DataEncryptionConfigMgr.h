#pragma once

#include <mutex>
#include <string>

#include <QString>

#include "libFoundry/Encrypt.h"

namespace Dataloom {

// The encryption settings "DESetup.xml": the AES key and initialisation
// vector that encrypted configuration values are written with (as Base64),
// and the secret of the databases (a text), each in the "Value" of its element:
//
//   <DESetup Version="..."><AESKey><Value>...</Value></AESKey>
//     <AESIV><Value>...</Value></AESIV><DBSecret><Value>...</Value></DBSecret></DESetup>
//
// No key or secret is built in: RegenerateConfig draws them from the
// system's random source and leaves the file readable by its owner only.
// Neither ever reaches the log.
class CDataEncryptionConfigMgr
{
public:
    static constexpr int kKeyBytes = 32;  // AES-256
    static constexpr int kIVBytes = 16;
    static constexpr int kSecretBytes = 32;  // random bytes behind the secret text

    CDataEncryptionConfigMgr() = default;

    // Takes the file's parameters and secret. False, logged, with both empty,
    // when the file cannot be read or does not hold a usable key (16, 24 or
    // 32 bytes), a 16-byte vector and a secret.
    bool LoadConfig(const QString& path);
    // Writes fresh parameters and a fresh secret into the file, keeping the
    // rest of it (a missing file is created, an unreadable one kept beside
    // it), and takes them. False, logged, when the file cannot be written.
    bool RegenerateConfig(const QString& path);

    Foundry::Encrypt::AESParams GetAESParams() const;
    std::string GetDBSecret() const;

private:
    void Take(const Foundry::Encrypt::AESParams& params, const std::string& secret);

    mutable std::mutex m_mutex;
    Foundry::Encrypt::AESParams m_params;
    std::string m_strDBSecret;
};

}  // namespace Dataloom
