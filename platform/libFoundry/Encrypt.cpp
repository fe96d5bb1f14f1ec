#include "libFoundry/Encrypt.h"

#include "libFoundry/FoundryLog.h"
#include "libFoundry/Log.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <memory>
#include <mutex>

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace Foundry::Encrypt {

namespace {

constexpr std::size_t kIvSize = 16;
// Chunks keep every OpenSSL length within an int; multiples of 3 and 4 keep
// Base64 groups whole.
constexpr std::size_t kEncodeChunk = 3 * 16384;
constexpr std::size_t kDecodeChunk = 4 * 16384;

std::mutex g_paramsMutex;
std::atomic<std::uint64_t> g_paramsGeneration{0};
AESParams g_params;

struct CipherContextDeleter
{
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

const unsigned char* Bytes(const std::string& text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Bytes(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

const EVP_CIPHER* CipherForKeySize(std::size_t size)
{
    switch (size) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            return nullptr;
    }
}

// AES-CBC with PKCS#7 padding under params; `encrypt` chooses the
// direction. Writes `out` only on success.
bool RunAES(std::string& out, const std::string& in, const AESParams& params, bool encrypt)
{
    const EVP_CIPHER* cipher = CipherForKeySize(params.key.size());
    if (!cipher || params.iv.size() != kIvSize) {
        FOUNDRY_LOG_ERROR(kFoundryLogger, "AES parameters are unset or invalid (key of %zu bytes, IV of %zu bytes).",
                          params.key.size(), params.iv.size());
        return false;
    }
    if (in.size() > static_cast<std::size_t>(INT_MAX - EVP_MAX_BLOCK_LENGTH)) {
        FOUNDRY_LOG_ERROR(kFoundryLogger, "AES input of %zu bytes is too large.", in.size());
        return false;
    }
    std::string result(in.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int updated = 0;
    int finished = 0;
    CipherContext context(EVP_CIPHER_CTX_new());
    const bool ok =
        context &&
        EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(params.key), Bytes(params.iv), encrypt ? 1 : 0) == 1 &&
        EVP_CipherUpdate(context.get(), Bytes(result), &updated, Bytes(in), static_cast<int>(in.size())) == 1 &&
        EVP_CipherFinal_ex(context.get(), Bytes(result) + updated, &finished) == 1;
    if (!ok) {
        FOUNDRY_LOG_ERROR(
            kFoundryLogger, "%s",
            encrypt ? "AES encryption failed." : "AES decryption failed: wrong key or corrupt cipher text.");
        return false;
    }
    result.resize(static_cast<std::size_t>(updated + finished));
    out = std::move(result);
    return true;
}

bool IsBase64Char(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

std::size_t PaddingCount(const std::string& text)
{
    const std::size_t size = text.size();
    if (size >= 2 && text[size - 1] == '=' && text[size - 2] == '=')
        return 2;
    return (size >= 1 && text[size - 1] == '=') ? 1 : 0;
}

}  // namespace

bool IsBase64(const std::string& text)
{
    return text.size() % 4 == 0 && std::all_of(text.begin(), text.end() - PaddingCount(text), IsBase64Char);
}

AESParams SetAESParams(const AESParams& params)
{
    std::lock_guard<std::mutex> lock(g_paramsMutex);
    AESParams previous = g_params;
    g_params = params;
    g_paramsGeneration.fetch_add(1);
    return previous;
}

std::uint64_t AESParamsGeneration()
{
    return g_paramsGeneration.load();
}

AESParams GetAESParams()
{
    std::lock_guard<std::mutex> lock(g_paramsMutex);
    return g_params;
}

bool Base64AndAESEncode(std::string& out, const std::string& in)
{
    return Base64AndAESEncode(out, in, GetAESParams());
}

bool AESBase64Decode(std::string& out, const std::string& in)
{
    return AESBase64Decode(out, in, GetAESParams());
}

bool Base64AndAESEncode(std::string& out, const std::string& in, const AESParams& params)
{
    std::string cipherText;
    if (!RunAES(cipherText, in, params, true))
        return false;
    out = Base64Encode(cipherText);
    return true;
}

bool AESBase64Decode(std::string& out, const std::string& in, const AESParams& params)
{
    std::string cipherText;
    return Base64Decode(cipherText, in) && RunAES(out, cipherText, params, false);
}

bool Base64Decode(std::string& out, const std::string& in)
{
    if (!IsBase64(in)) {
        FOUNDRY_LOG_ERROR(kFoundryLogger, "Malformed Base64 text of %zu characters.", in.size());
        return false;
    }
    std::string result(in.size() / 4 * 3, '\0');
    for (std::size_t offset = 0; offset < in.size(); offset += kDecodeChunk) {
        const std::size_t length = std::min(kDecodeChunk, in.size() - offset);
        if (EVP_DecodeBlock(Bytes(result) + offset / 4 * 3, Bytes(in) + offset, static_cast<int>(length)) < 0) {
            FOUNDRY_LOG_ERROR(kFoundryLogger, "Base64 decoding failed.");
            return false;
        }
    }
    // EVP_DecodeBlock turns the '=' padding into zero bytes.
    result.resize(result.size() - PaddingCount(in));
    out = std::move(result);
    return true;
}

bool Base64EncodeEx(std::string& out, const char* data, int length)
{
    if (length < 0 || (!data && length > 0)) {
        FOUNDRY_LOG_ERROR(kFoundryLogger, "Base64 encoding refused: no data or negative length %d.", length);
        return false;
    }
    out = Base64Encode(length > 0 ? std::string(data, static_cast<std::size_t>(length)) : std::string());
    return true;
}

std::string Base64Encode(const std::string& data)
{
    const std::size_t encodedSize = (data.size() + 2) / 3 * 4;
    // One spare byte for the terminating zero EVP_EncodeBlock writes after each chunk.
    std::string result(encodedSize + 1, '\0');
    for (std::size_t offset = 0; offset < data.size(); offset += kEncodeChunk) {
        const std::size_t length = std::min(kEncodeChunk, data.size() - offset);
        EVP_EncodeBlock(Bytes(result) + offset / 3 * 4, Bytes(data) + offset, static_cast<int>(length));
    }
    result.resize(encodedSize);
    return result;
}

bool Sha256AndBase64(std::string& out, const std::string& in, int count)
{
    if (count < 1) {
        FOUNDRY_LOG_ERROR(kFoundryLogger, "SHA-256 round count %d is below one.", count);
        return false;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestSize = 0;
    if (EVP_Digest(in.data(), in.size(), digest, &digestSize, EVP_sha256(), nullptr) != 1) {
        FOUNDRY_LOG_ERROR(kFoundryLogger, "SHA-256 digest failed.");
        return false;
    }
    for (int round = 1; round < count; ++round) {
        unsigned char next[EVP_MAX_MD_SIZE];
        if (EVP_Digest(digest, digestSize, next, &digestSize, EVP_sha256(), nullptr) != 1) {
            FOUNDRY_LOG_ERROR(kFoundryLogger, "SHA-256 digest failed.");
            return false;
        }
        std::copy(next, next + digestSize, digest);
    }
    out = Base64Encode(std::string(reinterpret_cast<const char*>(digest), digestSize));
    return true;
}

bool HmacSha256AndBase64(std::string& out, const std::string& key, const std::string& in)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestSize = 0;
    if (key.size() > INT_MAX ||
        HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(in.data()),
             in.size(), digest, &digestSize) == nullptr) {
        FOUNDRY_LOG_ERROR(kFoundryLogger, "HMAC-SHA256 failed.");
        return false;
    }
    out = Base64Encode(std::string(reinterpret_cast<const char*>(digest), digestSize));
    return true;
}

}  // namespace Foundry::Encrypt
