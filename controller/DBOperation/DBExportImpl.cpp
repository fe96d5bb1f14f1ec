#include "controller/DBOperation/DBExportImpl.h"

#include <cstdio>
#include <ctime>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "Dataloom/DBBaseOperation.h"
#include "Dataloom/DataEncryptionConfigMgr.h"
#include "SimulatedSite/DeviceList.h"
#include "SimulatedSite/StateStore.h"
#include "controller/DBOperation/ArchiveTool.h"
#include "controller/DBOperation/CarriedSecrets.h"
#include "controller/DBOperation/DBOnlineCopy.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/Loggers.h"
#include "logical/PublicInterface/EventLinkageDB.h"

namespace corvane {

namespace {

using corvane::loggers::kDBTransfer;

constexpr std::size_t kMaxFilePathBytes = 260;
constexpr int kEventDBNameLength = 25;
constexpr int kFaceTableNameLength = 23;
const char kExportLayoutSource[] = "WidgetLayout/CustomWidgetLayout.xml";
const char kExportLayoutFile[] = "CustomWidgetLayout.xml";
const char kExportMapFolder[] = "map";
// The archive's one top folder: a plain name of its own, so that unpacking
// the archive gives a folder an operator recognises.
const char kExportTopFolder[] = "ClientConfig";
// What zip writes in the working folder, beside the top folder.
const char kExportPackedName[] = "packed.zip";
const char kExportEncryptionSettings[] = "DESetup.xml";
const char kExportKeyCheck[] = "DESetup.check";
const char kExportContentCheck[] = "Databases.check";

enum class ExportKind
{
    Database,    // copied through the online backup
    File,        // copied as it is
    DeviceList,  // copied, or written empty where no device was ever added
};

struct ExportSource
{
    QString name;
    ExportKind kind;
};

bool ExportPathValid(const QString& path)
{
    return IsFilePathValid(CorvaGUIToolkit::ConvertFromUnicode(path));
}

void ExportAppendSized(std::vector<ExportSource>& sources, const QDir& data, const char* pattern, int length)
{
    for (const QString& name : data.entryList({QLatin1String(pattern)}, QDir::Files | QDir::Hidden)) {
        if (name.size() == length)
            sources.push_back({name, ExportKind::Database});
    }
}

// In the order they are copied.
std::vector<ExportSource> ExportSources(const QDir& data)
{
    std::vector<std::string> pluginDBs;
    Foundry::CSingleton<CPluginManager>::Instance()->GetAllDBNames(pluginDBs, true);
    std::vector<ExportSource> sources;
    for (const std::string& name : pluginDBs)
        sources.push_back({QString::fromStdString(name), ExportKind::Database});
    sources.push_back({QStringLiteral("Entity"), ExportKind::Database});
    sources.push_back({QStringLiteral("System"), ExportKind::Database});
    sources.push_back({QString::fromLatin1(kEventLinkageDBName), ExportKind::Database});
    sources.push_back({QStringLiteral("Setup.xml"), ExportKind::File});
    sources.push_back({QLatin1String(kExportEncryptionSettings), ExportKind::File});
    // Which devices are added: the groups of the archive hold their cameras.
    sources.push_back({QString::fromLatin1(simsite::CStateStore::kFileName), ExportKind::DeviceList});
    ExportAppendSized(sources, data, "EventDB*", kEventDBNameLength);
    ExportAppendSized(sources, data, "FaceTable*", kFaceTableNameLength);
    return sources;
}

bool ExportWriteCheck(const QString& path, const std::string& check)
{
    QFile out(path);
    if (!check.empty() && out.open(QIODevice::WriteOnly) &&
        out.write(check.data(), qint64(check.size())) == qint64(check.size()))
        return true;
    FOUNDRY_LOG_ERROR(kDBTransfer, "The check %s cannot be written.", qUtf8Printable(path));
    return false;
}

bool ExportCopy(ExportKind kind, bool exists, const QString& from, const QString& to)
{
    if (kind == ExportKind::Database)
        return DBOnlineCopy::CopyChecked(from, to);
    // A client that never added a device has no store: its list is empty,
    // and an archive of this version always holds one.
    if (!exists)
        return simsite::device_list::WriteEmpty(to.toStdString());
    return QFile::copy(from, to);
}

// Beside the encryption settings, the checks the import reads them by: a key
// that is not the one the values were written under cannot pass the first,
// nor databases other than those exported with it the second. No check for
// settings that do not load: the import then judges the values by what they
// decrypt to, as for an earlier archive.
bool ExportKeyCheck(const QString& work, const QStringList& databases)
{
    const QString settingsFile = work + QLatin1String(kExportEncryptionSettings);
    Dataloom::CDataEncryptionConfigMgr settings;
    if (!QFileInfo::exists(settingsFile) || !settings.LoadConfig(settingsFile))
        return true;
    return ExportWriteCheck(work + QLatin1String(kExportKeyCheck), CarriedSecrets::KeyCheck(settings.GetAESParams())) &&
           ExportWriteCheck(work + QLatin1String(kExportContentCheck),
                            CarriedSecrets::ContentCheck(settings.GetAESParams(), databases));
}

// Where the files are gathered: the archive path, a dot and a clock
// reading; made anew without the dot when that cannot be made. Empty when
// neither can be.
QString ExportMakeWorkFolder(const QString& archive)
{
    for (const char* separator : {".", ""}) {
        const QString work = archive + QLatin1String(separator) + QString::number(std::clock()) + QLatin1Char('/');
        if (!ExportPathValid(work))
            return QString();
        if (ArchiveTool::MakeWorkFolder(work))
            return work;
    }
    return QString();
}

}  // namespace

bool IsFilePathValid(const std::string& path)
{
    if (path.size() <= kMaxFilePathBytes)
        return true;
    Foundry::Error::SetLastError({Foundry::Error::kSourceClient, Dataloom::CDBBaseOperation::ErrorFilePath});
    FOUNDRY_LOG_INFO(kDBTransfer, "The file path is too long. The file path is [%s].", path.c_str());
    return false;
}

CDBExportImpl::CDBExportImpl() = default;

CDBExportImpl::~CDBExportImpl() = default;

void CDBExportImpl::SetExportedFile(const QString& path)
{
    m_strExportedFile = path;
}

QString CDBExportImpl::GetLastErrorMsg() const
{
    return m_strErrorMsg;
}

bool CDBExportImpl::Export()
{
    const QString& archive = m_strExportedFile;
    if (archive.isEmpty())
        return false;
    const QFileInfo existing(archive);
    if ((existing.exists() || existing.isSymLink()) && !QFile::remove(archive)) {
        FOUNDRY_LOG_ERROR(kDBTransfer, "The earlier archive %s cannot be removed.", qUtf8Printable(archive));
        return false;
    }
    const QString work = ExportMakeWorkFolder(archive);
    if (work.isEmpty())
        return false;
    const QString top = work + QLatin1String(kExportTopFolder) + QLatin1Char('/');
    const bool exported = ArchiveTool::MakeWorkFolder(top) && CopySources(top) && Pack(work);
    ArchiveTool::DeleteWorkFolder(work);
    if (exported)
        FOUNDRY_LOG_INFO(kDBTransfer, "The databases were exported into %s.", qUtf8Printable(archive));
    return exported;
}

// Every destination is tested before the first copy; a single copy that
// fails is skipped and counted.
bool CDBExportImpl::CopySources(const QString& work)
{
    m_nSkippedCopies = 0;
    const QString data = CorvaGUIToolkit::GetTargetPath();
    const QString mapSource = data + QLatin1String(kExportMapFolder);
    const QString mapTarget = work + QLatin1String(kExportMapFolder);
    if (!ExportPathValid(work + QLatin1String(kExportLayoutFile)))
        return false;
    for (const QString& entry : QDir(mapSource).entryList(QDir::AllEntries | QDir::Hidden | QDir::System)) {
        if (!ExportPathValid(mapTarget + QLatin1Char('/') + entry))
            return false;
    }
    QStringList databases;
    for (const ExportSource& source : ExportSources(QDir(data))) {
        const QString from = data + source.name;
        const bool exists = QFileInfo::exists(from);
        if (!exists && source.kind != ExportKind::DeviceList)
            continue;
        const QString to = work + source.name;
        if (!ExportPathValid(to))
            return false;
        QFile::remove(to);
        if (!ExportCopy(source.kind, exists, from, to))
            SkipCopy(from);
        else if (source.kind == ExportKind::Database)
            databases.append(to);
    }
    const QString layoutSource = data + QLatin1String(kExportLayoutSource);
    const QString layout = work + QLatin1String(kExportLayoutFile);
    QFile::remove(layout);
    if (!QFile::copy(layoutSource, layout) && QFileInfo::exists(layoutSource))
        SkipCopy(layoutSource);
    QStringList copied;
    if (!CopyDirectoryFiles(copied, mapSource, mapTarget))
        SkipCopy(mapSource);
    return ExportKeyCheck(work, databases);
}

void CDBExportImpl::SkipCopy(const QString& source)
{
    FOUNDRY_LOG_WARN(kDBTransfer, "%s could not be copied and is not exported.", qUtf8Printable(source));
    ++m_nSkippedCopies;
}

// Run in the working folder, so that every member lies under the top
// folder. zip gives the archive the usual mode once it is whole: it is made
// in the working folder, which is its owner's alone, and made its owner's
// alone too, as what it holds was, before it takes its place.
bool CDBExportImpl::Pack(const QString& work) const
{
    const QString packed = work + QLatin1String(kExportPackedName);
    if (!ArchiveTool::Run(QStringLiteral("zip"),
                          {QStringLiteral("-r"), QLatin1String(kExportPackedName),
                           QStringLiteral("./") + QLatin1String(kExportTopFolder)},
                          work) ||
        !QFile::setPermissions(packed, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        std::rename(QFile::encodeName(packed).constData(), QFile::encodeName(m_strExportedFile).constData()) != 0) {
        FOUNDRY_LOG_ERROR(kDBTransfer, "The archive %s cannot be written.", qUtf8Printable(m_strExportedFile));
        Foundry::Error::SetLastError({Foundry::Error::kSourceClient, Dataloom::CDBBaseOperation::ErrorFilePath});
        return false;
    }
    return true;
}

bool CDBExportImpl::CopyDirectoryFiles(QStringList& files, const QString& source, const QString& destination)
{
    if (!QDir().mkpath(QFileInfo(destination).absoluteFilePath()))
        return false;
    const QFileInfoList entries = QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                             QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        const QString to = destination + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            if (!CopyDirectoryFiles(files, entry.filePath(), to))
                return false;
            continue;
        }
        QFile::remove(to);
        if (!QFile::copy(entry.filePath(), to))
            return false;
        files.append(to);
    }
    return true;
}

}  // namespace corvane
