#pragma once

// The encryption settings file "DESetup.xml" of a client whose values are
// encrypted under given parameters, for tests that lay out a data directory.

#include <QByteArray>

#include "libFoundry/Encrypt.h"

namespace corvane::test {

inline QByteArray EncryptionSettings(const Foundry::Encrypt::AESParams& params)
{
    return "<DESetup><AESKey><Value>" + QByteArray::fromStdString(params.key).toBase64() +
           "</Value></AESKey><AESIV><Value>" + QByteArray::fromStdString(params.iv).toBase64() +
           "</Value></AESIV><DBSecret><Value>c2VjcmV0</Value></DBSecret></DESetup>";
}

}  // namespace corvane::test
