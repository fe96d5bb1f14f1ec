#include "logical/System/AuthenticationManager.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include <QDomDocument>

#include "CorvaGUIToolkit/XmlFile.h"
#include "Migrix/DataEncryptionMgr.h"
#include "libFoundry/Encrypt.h"
#include "libFoundry/GuidUtil.h"
#include "libFoundry/IdentifyUtil.h"
#include "libFoundry/Log.h"
#include "libFoundry/StringUtil.h"
#include "logical/Common/Loggers.h"
#include "logical/System/IdentifyData.h"

namespace corvane {

namespace {

using corvane::loggers::kLogical;
const char kFileVersion[] = "1.0";
constexpr std::size_t kKeyChars = 16;

const char kVersion[] = "version";
const char kEncryptName[] = "encryptName";
const char kEncryptMode[] = "encryptMode";
const char kDigest[] = "digest";
const char kSaltKey[] = "saltKey";
const char kSecretKey[] = "secretKey";
const char kKeyLength[] = "keyLength";
const char kAuthenType[] = "authenType";
const char kSecurityLevel[] = "securityLevel";
const char kPadding[] = "padding";

// A fixed text field up to its first NUL.
template <std::size_t N>
std::string FieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

// Zeroes the field and copies at most maxBytes of the text into it.
template <std::size_t N>
void SetField(char (&field)[N], const std::string& text, std::size_t maxBytes = N)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min({text.size(), maxBytes, N}));
}

bool IsOneOf(const std::string& text, std::initializer_list<const char*> accepted)
{
    return std::any_of(accepted.begin(), accepted.end(), [&text](const char* one) { return text == one; });
}

// The file's keys are encrypted under the file's own parameters, never the
// process-wide ones, which stay untouched for the other threads.
Foundry::Encrypt::AESParams FileParams()
{
    return Migrix::CDataEncryptionMgr::GetDefaultAESParams();
}

bool EncryptKey(std::string& out, const std::string& key)
{
    return Foundry::Encrypt::Base64AndAESEncode(out, key, FileParams());
}

bool DecryptKey(std::string& out, const std::string& text)
{
    return Foundry::Encrypt::AESBase64Decode(out, text, FileParams());
}

// 16 Base64 characters from the bytes of a new GUID; empty when no GUID can be made.
std::string MakeKey()
{
    std::string hex = Foundry::GuidUtil::CreateGuid();
    hex.erase(std::remove(hex.begin(), hex.end(), '-'), hex.end());
    unsigned char bytes[16] = {};
    std::string text;
    if (hex.empty() || !Foundry::StringUtil::HexString2Value(hex.c_str(), bytes, sizeof bytes) ||
        !Foundry::Encrypt::Base64EncodeEx(text, reinterpret_cast<const char*>(bytes), int(hex.size() / 2)))
        return {};
    return text.substr(0, kKeyChars);
}

// Exactly one ASCII digit gives its value; anything else -1.
std::int32_t SingleDigit(const std::string& text)
{
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : -1;
}

void AppendValue(QDomDocument& doc, QDomElement& root, const char* name, const std::string& value)
{
    QDomElement element = doc.createElement(QString::fromLatin1(name));
    element.setAttribute(QStringLiteral("value"), QString::fromStdString(value));
    root.appendChild(element);
}

// The value attribute of the first child element of that name; false when
// there is no such element.
bool ReadValue(const QDomElement& root, const char* name, std::string& value)
{
    const QDomElement element = root.firstChildElement(QString::fromLatin1(name));
    if (element.isNull())
        return false;
    value = element.attribute(QStringLiteral("value")).toStdString();
    return true;
}

}  // namespace

int CAuthenticationManager::AuthenticationInit()
{
    const int result = Foundry::IdentifyUtil::InitIdentifyLib();
    if (result == Foundry::IdentifyUtil::kOk)
        m_bInitialised = true;
    return result;
}

bool CAuthenticationManager::AuthenticationFini()
{
    if (Foundry::IdentifyUtil::ReleaseIdentifyLib() != Foundry::IdentifyUtil::kOk)
        return false;
    m_bInitialised = false;
    return true;
}

bool CAuthenticationManager::IsAuthCfgInfoValid()
{
    tagRegCfgInfo info{};
    return Foundry::IdentifyUtil::ReadIdentifyInfo(&info) == Foundry::IdentifyUtil::kOk;
}

bool CAuthenticationManager::SetAuthCfgInfo()
{
    tagRegCfgInfo info{};
    SetField(info.encryptName, "AES");
    SetField(info.encryptMode, "ECB");
    SetField(info.digest, "sha256");
    info.keyLength = 128;
    const std::string saltKey = MakeKey();
    const std::string secretKey = MakeKey();
    if (saltKey.empty() || secretKey.empty()) {
        FOUNDRY_LOG_ERROR(kLogical, "Fresh identification settings cannot be made: no GUID for the keys.");
        return false;
    }
    SetField(info.saltKey, saltKey);
    SetField(info.secretKey, secretKey);
    return Foundry::IdentifyUtil::WriteIdenteifyInfo(&info) == Foundry::IdentifyUtil::kOk;
}

bool CAuthenticationManager::ExportAuthCfgInfo(const std::string& path)
{
    IdentifyData data;
    if (Foundry::IdentifyUtil::ReadIdentifyInfo(&data.info) != Foundry::IdentifyUtil::kOk) {
        FOUNDRY_LOG_ERROR(kLogical, "Identification settings not exported: they cannot be read.");
        return false;
    }
    data.version = kFileVersion;
    QDomDocument doc;
    if (!BuildIdentifyInfoXml(data, &doc))
        return false;
    QString error;
    if (!CorvaGUIToolkit::XmlFile::Write(QString::fromStdString(path), doc, error)) {
        FOUNDRY_LOG_ERROR(kLogical, "Identification file %s cannot be written: %s", path.c_str(),
                          qUtf8Printable(error));
        return false;
    }
    return true;
}

bool CAuthenticationManager::ImportAuthCfgInfo(const std::string& path)
{
    QDomDocument doc;
    QString error;
    if (!CorvaGUIToolkit::XmlFile::Read(QString::fromStdString(path), doc, error)) {
        FOUNDRY_LOG_ERROR(kLogical, "Identification file %s cannot be read: %s", path.c_str(), qUtf8Printable(error));
        return false;
    }
    IdentifyData data;
    ParseIdentifyInfoXml(&doc, data);
    if (!CheckParam(data)) {
        FOUNDRY_LOG_ERROR(kLogical, "Identification file %s refused: its settings are not valid.", path.c_str());
        return false;
    }
    return Foundry::IdentifyUtil::WriteIdenteifyInfo(&data.info) == Foundry::IdentifyUtil::kOk;
}

bool CAuthenticationManager::BuildIdentifyInfoXml(const IdentifyData& data, QDomDocument* doc)
{
    if (doc == nullptr)
        return false;
    std::string saltKey;
    std::string secretKey;
    if (!EncryptKey(saltKey, FieldText(data.info.saltKey)) || !EncryptKey(secretKey, FieldText(data.info.secretKey))) {
        FOUNDRY_LOG_ERROR(kLogical, "Identification file not built: its keys cannot be encrypted.");
        return false;
    }
    doc->appendChild(doc->createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"")));
    QDomElement root = doc->createElement(QStringLiteral("Identify"));
    doc->appendChild(root);
    AppendValue(*doc, root, kVersion, data.version);
    AppendValue(*doc, root, kEncryptName, FieldText(data.info.encryptName));
    AppendValue(*doc, root, kEncryptMode, FieldText(data.info.encryptMode));
    AppendValue(*doc, root, kDigest, FieldText(data.info.digest));
    AppendValue(*doc, root, kSaltKey, saltKey);
    AppendValue(*doc, root, kSecretKey, secretKey);
    AppendValue(*doc, root, kKeyLength, std::to_string(data.info.keyLength));
    AppendValue(*doc, root, kAuthenType, std::to_string(data.info.authenType));
    AppendValue(*doc, root, kSecurityLevel, std::to_string(data.info.securityLevel));
    AppendValue(*doc, root, kPadding, std::to_string(data.info.padding));
    return true;
}

void CAuthenticationManager::ParseIdentifyInfoXml(QDomDocument* doc, IdentifyData& data)
{
    if (doc == nullptr || doc->documentElement().isNull())
        return;
    const QDomElement root = doc->documentElement();
    std::string value;
    if (ReadValue(root, kVersion, value))
        data.version = value;
    if (ReadValue(root, kEncryptName, value))
        SetField(data.info.encryptName, value);
    if (ReadValue(root, kEncryptMode, value))
        SetField(data.info.encryptMode, value);
    if (ReadValue(root, kDigest, value))
        SetField(data.info.digest, value);
    for (auto [name, field] : {std::pair{kSaltKey, &data.info.saltKey}, std::pair{kSecretKey, &data.info.secretKey}}) {
        if (!ReadValue(root, name, value))
            continue;
        std::string key;
        DecryptKey(key, value);  // a key that does not decrypt stays empty
        SetField(*field, key, kKeyChars);
    }
    if (ReadValue(root, kKeyLength, value)) {
        std::int32_t length = 0;
        if (!value.empty() && isDigit(value))
            std::from_chars(value.data(), value.data() + value.size(), length);  // out of range stays 0
        data.info.keyLength = length;
    }
    if (ReadValue(root, kAuthenType, value))
        data.info.authenType = SingleDigit(value);
    if (ReadValue(root, kSecurityLevel, value))
        data.info.securityLevel = SingleDigit(value);
    if (ReadValue(root, kPadding, value))
        data.info.padding = SingleDigit(value);
}

bool CAuthenticationManager::CheckParam(const IdentifyData& data)
{
    const tagRegCfgInfo& info = data.info;
    return data.version == kFileVersion && IsOneOf(FieldText(info.encryptName), {"AES", "RSA"}) &&
           IsOneOf(FieldText(info.encryptMode), {"ECB", "CBC", "CFB", "OFB"}) &&
           IsOneOf(FieldText(info.digest), {"sha256", "sha384", "sha512"}) &&
           FieldText(info.saltKey).size() == kKeyChars && FieldText(info.secretKey).size() == kKeyChars &&
           (info.keyLength == 128 || info.keyLength == 256) && info.authenType == 0 && info.padding == 0 &&
           static_cast<std::uint32_t>(info.securityLevel) < 3;
}

bool CAuthenticationManager::isDigit(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace corvane
