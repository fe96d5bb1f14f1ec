#include "Dataloom/DataEncryptionConfigMgr.h"

#include <vector>

#include <QDomDocument>
#include <QFile>
#include <QRandomGenerator>

#include "Dataloom/DataloomLog.h"
#include "Dataloom/XmlDocumentFile.h"
#include "libFoundry/Log.h"

namespace Dataloom {

namespace {

const QString kKeyElement = QStringLiteral("AESKey");
const QString kIVElement = QStringLiteral("AESIV");
const QString kSecretElement = QStringLiteral("DBSecret");
const QString kSettingValueElement = QStringLiteral("Value");

std::string RandomBytes(int count)
{
    std::vector<quint32> words((count + 3) / 4);
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    return std::string(reinterpret_cast<const char*>(words.data()), std::size_t(count));
}

std::string ReadText(const QDomElement& root, const QString& name)
{
    return root.firstChildElement(name).firstChildElement(kSettingValueElement).text().trimmed().toStdString();
}

// The decoded bytes of an element's value; empty when it has none or it is no Base64.
std::string ReadBytes(const QDomElement& root, const QString& name)
{
    std::string bytes;
    if (!Foundry::Encrypt::Base64Decode(bytes, ReadText(root, name)))
        bytes.clear();
    return bytes;
}

void WriteText(QDomDocument& document, const QString& name, const std::string& text)
{
    QDomElement root = document.documentElement();
    QDomElement element = root.firstChildElement(name);
    if (element.isNull())
        element = root.appendChild(document.createElement(name)).toElement();
    QDomElement value = element.firstChildElement(kSettingValueElement);
    if (value.isNull())
        value = element.appendChild(document.createElement(kSettingValueElement)).toElement();
    while (!value.firstChild().isNull())
        value.removeChild(value.firstChild());
    value.appendChild(document.createTextNode(QString::fromStdString(text)));
}

bool IsUsable(const Foundry::Encrypt::AESParams& params, const std::string& secret)
{
    const std::size_t keySize = params.key.size();
    return (keySize == 16 || keySize == 24 || keySize == 32) && params.iv.size() == 16 && !secret.empty();
}

void MakePrivate(const QString& path)
{
    if (QFile::exists(path) && !QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        FOUNDRY_LOG_WARN(kDataloomLogger, "'%s' could not be made readable by its owner only.", qUtf8Printable(path));
}

// The file to regenerate, or a new document when there is none to keep.
bool DocumentToRegenerate(const QString& path, QDomDocument& document)
{
    if (!XmlDocumentFile::LoadForRewrite(path, document, kDataloomLogger))
        return false;
    if (!document.isNull())
        return true;
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
                                                              QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    document.appendChild(document.createElement(QStringLiteral("DESetup")));
    return true;
}

}  // namespace

bool CDataEncryptionConfigMgr::LoadConfig(const QString& path)
{
    QDomDocument document;
    Foundry::Encrypt::AESParams params;
    std::string secret;
    if (XmlDocumentFile::Load(path, document, kDataloomLogger) == XmlDocumentFile::LoadResult::Loaded) {
        const QDomElement root = document.documentElement();
        params = {ReadBytes(root, kKeyElement), ReadBytes(root, kIVElement)};
        secret = ReadText(root, kSecretElement);
    }
    if (!IsUsable(params, secret)) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "'%s' holds no usable encryption parameters and secret.",
                          qUtf8Printable(path));
        Take({}, std::string());
        return false;
    }
    Take(params, secret);
    return true;
}

bool CDataEncryptionConfigMgr::RegenerateConfig(const QString& path)
{
    QDomDocument document;
    if (!DocumentToRegenerate(path, document))
        return false;
    const Foundry::Encrypt::AESParams params{RandomBytes(kKeyBytes), RandomBytes(kIVBytes)};
    // The secret is handed to the database layer as text, so it is kept printable.
    const std::string secret = Foundry::Encrypt::Base64Encode(RandomBytes(kSecretBytes));
    WriteText(document, kKeyElement, Foundry::Encrypt::Base64Encode(params.key));
    WriteText(document, kIVElement, Foundry::Encrypt::Base64Encode(params.iv));
    WriteText(document, kSecretElement, secret);
    // Only the client's user may read the secrets; a save keeps the permissions of the file it replaces.
    MakePrivate(path);
    if (!XmlDocumentFile::Save(path, document, kDataloomLogger))
        return false;
    MakePrivate(path);
    FOUNDRY_LOG_INFO(kDataloomLogger, "Fresh encryption parameters and secret written to '%s'.", qUtf8Printable(path));
    Take(params, secret);
    return true;
}

Foundry::Encrypt::AESParams CDataEncryptionConfigMgr::GetAESParams() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_params;
}

std::string CDataEncryptionConfigMgr::GetDBSecret() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strDBSecret;
}

void CDataEncryptionConfigMgr::Take(const Foundry::Encrypt::AESParams& params, const std::string& secret)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_params = params;
    m_strDBSecret = secret;
}

}  // namespace Dataloom
