#pragma once

// A device's check of the stream key the client holds for its channels: the
// capability library asks whether the check is on and hands the device a
// challenge and the digest of challenge and key.
#include <cstdint>

// The device refused the stream key's digest.
constexpr std::uint32_t NVX_ERR_STREAM_KEY_CHECK = 1111;

// Byte 2 is set while the device checks stream keys.
struct NVX_CHECK_INFO_CAP
{
    std::uint8_t byRes[16];
};

struct NVX_CHECK_INFO_CFG
{
    char szGUID[64];
    char szDigest[128];
};

bool NVX_GetCheckInfoCap(int loginID, NVX_CHECK_INFO_CAP* cap);
// status receives 200 when the device accepts the digest; a refusal fails
// with NVX_ERR_STREAM_KEY_CHECK. The digest is not journalled.
bool NVX_SetCheckInfo(int loginID, const NVX_CHECK_INFO_CFG* cfg, std::uint32_t* status);
