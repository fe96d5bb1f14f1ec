#include "Dataloom/CustomConfigMgr.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

#include "CorvaGUIToolkit/TextConvert.h"
#include "Dataloom/DataloomLog.h"
#include "Dataloom/XmlDocumentFile.h"
#include "libFoundry/Log.h"

namespace Dataloom {

namespace {

bool IsPicture(std::int32_t key)
{
    return key >= CCustomConfigMgr::SplashPicture && key <= CCustomConfigMgr::AboutLogo;
}

bool IsText(std::int32_t key)
{
    return key >= CCustomConfigMgr::AppName && key <= CCustomConfigMgr::UserManual;
}

bool IsLimit(std::int32_t key)
{
    return key >= CCustomConfigMgr::MaxUsers && key <= CCustomConfigMgr::MaxStorageServers;
}

// An empty text or picture brands nothing.
QVariant NonEmpty(const QByteArray& bytes)
{
    return bytes.isEmpty() ? QVariant() : QVariant(bytes);
}

// Far above any splash or logo; a larger file is not a branding picture.
constexpr qint64 kMaxPictureBytes = 16 * 1024 * 1024;

// The file name comes from the branding file: only a regular file of a
// picture's size is read, never a device or a pipe that would not end.
QVariant ReadPicture(const QDir& folder, const QDomElement& item)
{
    const QString path = folder.filePath(item.attribute(QStringLiteral("File")));
    if (!QFileInfo(path).isFile()) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "Branding picture '%s' is not a regular file; not read.",
                          qUtf8Printable(path));
        return QVariant();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "Branding picture '%s' cannot be read: %s", qUtf8Printable(path),
                          qUtf8Printable(file.errorString()));
        return QVariant();
    }
    const QByteArray picture = file.read(kMaxPictureBytes + 1);
    if (picture.size() > kMaxPictureBytes) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "Branding picture '%s' is larger than %lld bytes; not read.",
                          qUtf8Printable(path), kMaxPictureBytes);
        return QVariant();
    }
    return NonEmpty(picture);
}

QVariant ReadLimit(const QDomElement& item)
{
    bool ok = false;
    const qlonglong limit = item.text().trimmed().toLongLong(&ok);
    if (!ok || limit < 1) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "Branding limit %s is not a positive integer: '%s'",
                          qUtf8Printable(item.attribute(QStringLiteral("Key"))), qUtf8Printable(item.text()));
        return QVariant();
    }
    return limit;
}

// Null, logged, for an item that cannot be used.
QVariant ReadItem(const QDir& folder, const QDomElement& item, std::int32_t key)
{
    if (IsPicture(key))
        return ReadPicture(folder, item);
    if (IsText(key))
        return NonEmpty(QByteArray::fromStdString(CorvaGUIToolkit::ConvertFromUnicode(item.text())));
    if (IsLimit(key))
        return ReadLimit(item);
    FOUNDRY_LOG_ERROR(kDataloomLogger, "Unknown branding key '%s' ignored.",
                      qUtf8Printable(item.attribute(QStringLiteral("Key"))));
    return QVariant();
}

}  // namespace

const char* const CCustomConfigMgr::kFileName = "CustomConfig.xml";

CCustomConfigMgr::CCustomConfigMgr()
{
    if (QCoreApplication::instance())
        LoadCustomConfig(QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kFileName)));
}

bool CCustomConfigMgr::LoadCustomConfig(const QString& path)
{
    std::map<std::int32_t, QVariant> values;
    bool loaded = true;
    if (QFileInfo::exists(path)) {
        QDomDocument document;
        loaded = XmlDocumentFile::Load(path, document, kDataloomLogger) == XmlDocumentFile::LoadResult::Loaded;
        const QDir folder = QFileInfo(path).absoluteDir();
        const QDomElement root = document.documentElement();
        for (QDomElement item = root.firstChildElement(QStringLiteral("Item")); !item.isNull();
             item = item.nextSiblingElement(QStringLiteral("Item"))) {
            bool ok = false;
            const std::int32_t key = item.attribute(QStringLiteral("Key")).toInt(&ok);
            const QVariant value = ReadItem(folder, item, ok ? key : -1);
            if (!value.isNull())
                values[key] = value;
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapValues = std::move(values);
    return loaded;
}

QVariant CCustomConfigMgr::GetCustomValue(CustomKey key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapValues.find(key);
    return found != m_mapValues.end() ? found->second : QVariant();
}

}  // namespace Dataloom
