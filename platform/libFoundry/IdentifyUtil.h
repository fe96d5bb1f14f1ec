#pragma once

#include <cstddef>
#include <cstdint>

// The identification settings: cipher, mode and digest names, two keys and
// four numbers, from which authentication tokens are computed. A fixed layout
// of 112 bytes; the texts are NUL-padded.
struct tagRegCfgInfo
{
    char encryptName[20];
    char encryptMode[20];
    char digest[20];
    char saltKey[17];  // up to 16 characters and a NUL
    char secretKey[17];
    char reserved[2];  // zero
    std::int32_t keyLength;
    std::int32_t authenType;
    std::int32_t securityLevel;
    std::int32_t padding;
};
static_assert(sizeof(tagRegCfgInfo) == 112, "tagRegCfgInfo is exchanged with a fixed layout");
static_assert(offsetof(tagRegCfgInfo, keyLength) == 96, "tagRegCfgInfo is exchanged with a fixed layout");

// Keeps the identification settings of this installation in the file
// "Identify.dat" of the data directory (Foundry::FileUtil::GetCurExeDirUtf8),
// the two keys encrypted under the process-wide AES parameters
// (Foundry::Encrypt), so neither key is ever on disk in clear.
// Every call returns 0 on success or one of the codes below. Thread-safe.
namespace Foundry::IdentifyUtil {

constexpr int kOk = 0;
// No settings are stored yet (also after damaged settings were moved aside).
constexpr int kNoSettings = static_cast<int>(0x8000000Eu);
// The data directory has not been recorded.
constexpr int kNoStore = static_cast<int>(0x80000001u);
// The settings file cannot be read, written or decrypted.
constexpr int kStoreFailed = static_cast<int>(0x80000002u);
// A null record, or a text without its terminating NUL.
constexpr int kInvalidRecord = static_cast<int>(0x80000003u);
// ReleaseIdentifyLib without a successful InitIdentifyLib.
constexpr int kNotInitialised = static_cast<int>(0x80000004u);

// Checks that settings are stored and readable. Settings that cannot be read
// back (a damaged file, keys made under other AES parameters) are moved aside
// as "Identify.dat.damaged-<time>" and reported as kNoSettings, so that fresh
// ones can be made.
int InitIdentifyLib();
int ReleaseIdentifyLib();

// Fills the record with the settings last stored.
int ReadIdentifyInfo(tagRegCfgInfo* info);
// Makes the record the current settings, replacing the file as a whole.
int WriteIdenteifyInfo(tagRegCfgInfo* info);

}  // namespace Foundry::IdentifyUtil
