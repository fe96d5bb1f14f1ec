#pragma once

#include <cstdint>
#include <string>

namespace Foundry::Encrypt {

// Raw key bytes (16, 24 or 32 for AES-128/192/256) and a 16-byte IV.
struct AESParams
{
    std::string key;
    std::string iv;
};

// The process-wide parameters used by Base64AndAESEncode and AESBase64Decode.
// SetAESParams hands back the parameters in force before the call.
AESParams SetAESParams(const AESParams& params);
AESParams GetAESParams();
// Counts the calls of SetAESParams: a text made while it read the same was
// made with the parameters in force, without copying them to compare.
std::uint64_t AESParamsGeneration();

// AES-CBC with PKCS#7 padding, then Base64, and the inverse. On any failure
// (unset or invalid parameters, malformed Base64, wrong key, corrupt or
// truncated cipher text) the error is logged, `out` is left untouched and
// false is returned.
bool Base64AndAESEncode(std::string& out, const std::string& in);
bool AESBase64Decode(std::string& out, const std::string& in);
// The same under the given parameters: the process-wide ones stay as they
// are for the other threads.
bool Base64AndAESEncode(std::string& out, const std::string& in, const AESParams& params);
bool AESBase64Decode(std::string& out, const std::string& in, const AESParams& params);

// Standard Base64 (RFC 4648) without line breaks. Decoding is strict: only
// the alphabet, a length that is a multiple of four and at most two trailing
// '=' are accepted.
bool Base64Decode(std::string& out, const std::string& in);
// Whether Base64Decode takes the text; nothing is logged.
bool IsBase64(const std::string& text);
bool Base64EncodeEx(std::string& out, const char* data, int length);
std::string Base64Encode(const std::string& data);

// SHA-256 applied `count` times (each further round over the previous
// digest), as Base64. False for a count below one.
bool Sha256AndBase64(std::string& out, const std::string& in, int count);
// HMAC-SHA256 (RFC 2104) of in under key, as Base64. False, logged, when the
// digest fails.
bool HmacSha256AndBase64(std::string& out, const std::string& key, const std::string& in);

}  // namespace Foundry::Encrypt
