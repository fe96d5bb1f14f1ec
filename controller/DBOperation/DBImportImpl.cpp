#include "controller/DBOperation/DBImportImpl.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QStringList>
#include <QTemporaryDir>

#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/XmlFile.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/DBBaseOperation.h"
#include "Dataloom/DBFiles.h"
#include "Dataloom/DataEncryptionConfigMgr.h"
#include "Dataloom/HandOver.h"
#include "Migrix/DataEncryptionMgr.h"
#include "SimulatedSite/DeviceList.h"
#include "SimulatedSite/StateStore.h"
#include "controller/DBOperation/ArchiveTool.h"
#include "controller/DBOperation/CarriedSecrets.h"
#include "controller/DBOperation/DBCheckImpl.h"
#include "controller/DBOperation/DBExportImpl.h"
#include "controller/DBOperation/EarlierVersion.h"
#include "controller/DBOperation/HandOverTake.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Encrypt.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Common/Loggers.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/PublicInterface/EventLinkageDB.h"
#include "logical/PublicInterface/IAbstractDBOperation.h"

namespace corvane {

namespace {

using corvane::loggers::kDBTransfer;

constexpr int kImportEventDBNameLength = 25;
constexpr int kImportFaceTableNameLength = 23;

QString ImportTr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

QString ImportNoValidText()
{
    return ImportTr("Failed to import database, no valid databasees.");
}

enum class ImportStep
{
    NetSysDB,
    ResourceSysDB,
    Profile,
    DirFile,
    DeviceList,
    KeyCheck,  // looked at with the encryption settings, not handed over
};

const char kImportEncryptionSettings[] = "/DESetup.xml";
const char kImportClientConfig[] = "/Setup.xml";
const char kImportKeyCheck[] = "/DESetup.check";
const char kImportContentCheck[] = "/Databases.check";
const char kHandedOverDeviceList[] = "SiteDeviceState.json";
const char kImportDeviceList[] = "/SiteDeviceState.json";

// How an extracted file is imported, by the end of its path, first match
// first; a file matching none is a database of its name (ImportDB2x).
struct ImportRule
{
    const char* suffix;
    ImportStep step;
    const char* target;  // the profile or the folder
    qint64 maxBytes;     // what its member may list; 0: only the archive's bound
};

const ImportRule kImportRules[] = {
    {"NetSys.db", ImportStep::NetSysDB, "", 0},
    {"ResourceSys.db", ImportStep::ResourceSysDB, "", 0},
    // The "/" keeps "DESetup.xml" from passing for "Setup.xml".
    {"/Setup.xml", ImportStep::Profile, "Setup.xml", 0},
    {"CustomWidgetLayout.xml", ImportStep::DirFile, "WidgetLayout", 0},
    {".jpg", ImportStep::DirFile, "map", Dataloom::DBFiles::kMaxPictureBytes},
    {"/DESetup.xml", ImportStep::Profile, "DESetup.xml", 0},
    {kImportKeyCheck, ImportStep::KeyCheck, "", 64},
    {kImportContentCheck, ImportStep::KeyCheck, "", 64},
    {kImportDeviceList, ImportStep::DeviceList, "", qint64(simsite::store_file::kMostBytes)},
};

const ImportRule* FindImportRule(const QString& file)
{
    for (const ImportRule& rule : kImportRules) {
        if (file.endsWith(QLatin1String(rule.suffix), Qt::CaseSensitive))
            return &rule;
    }
    return nullptr;
}

// Empty when the profile reads, else why not.
QString ImportProfileProblem(const QString& file)
{
    QDomDocument document;
    QString reason;
    if (CorvaGUIToolkit::XmlFile::Read(file, document, reason))
        return QString();
    FOUNDRY_LOG_ERROR(kDBTransfer, "%s is no readable profile: %s", qUtf8Printable(file), qUtf8Printable(reason));
    return reason.isEmpty() ? ImportTr("it is empty") : reason;
}

QString ImportDeviceListProblem(const QString& file)
{
    const std::string problem = simsite::device_list::Check(file.toStdString());
    if (!problem.empty())
        FOUNDRY_LOG_ERROR(kDBTransfer, "%s is no sound device list: %s", qUtf8Printable(file), problem.c_str());
    return QString::fromStdString(problem);
}

const QString* FindEnding(const QStringList& files, const char* ending)
{
    const auto found = std::find_if(files.begin(), files.end(),
                                    [ending](const QString& file) { return file.endsWith(QLatin1String(ending)); });
    return found == files.end() ? nullptr : &*found;
}

// A check an archive of this version holds beside its encryption settings;
// an earlier one holds none, and its values are then judged only by what
// they decrypt to. False when it holds one that is not the expected one.
bool ImportCheckHolds(const QStringList& files, const char* ending, const std::string& expected)
{
    const QString* file = FindEnding(files, ending);
    if (file == nullptr)
        return true;
    QFile check(*file);
    if (check.open(QIODevice::ReadOnly) && !expected.empty() && check.readAll().trimmed().toStdString() == expected)
        return true;
    FOUNDRY_LOG_ERROR(kDBTransfer, "%s does not hold the check of the archive's encryption settings and databases.",
                      qUtf8Printable(*file));
    return false;
}

// The encrypted values of the archive's client configuration, each of which
// the next start decrypts with the archive's settings. The cloud application
// values are bytes of any kind, so only their padding tells; the legacy
// camera database's password is text.
bool ImportClientConfigDecrypts(const QStringList& files, const Foundry::Encrypt::AESParams& params)
{
    const QString* file = FindEnding(files, kImportClientConfig);
    if (file == nullptr)
        return true;
    Dataloom::CClientConfigManager config;
    if (!config.LoadConfigXml(*file))
        return false;
    for (const auto key : Dataloom::CClientConfigManager::kEncryptedKeys) {
        const auto item = config.GetClientConfig(key);
        if (!item || item->Value.isEmpty())
            continue;
        const std::string stored = item->Value.toStdString();
        std::string plain;
        const bool decrypts = key == Dataloom::CClientConfigManager::TesselDatabasePassword
                                  ? CarriedSecrets::Decrypt(plain, stored, params)
                                  : Foundry::Encrypt::AESBase64Decode(plain, stored, params);
        if (!decrypts) {
            FOUNDRY_LOG_ERROR(kDBTransfer,
                              "The value of %s in %s does not decrypt with the archive's encryption settings.",
                              qUtf8Printable(item->Name), qUtf8Printable(*file));
            return false;
        }
    }
    return true;
}

// The settings the archive's values were encrypted with: those of its
// DESetup.xml, else the parameters earlier clients, which exported none,
// wrote with. False when it holds a DESetup.xml that does not load.
bool ImportArchiveEncryption(const QStringList& files, Foundry::Encrypt::AESParams& params)
{
    for (const QString& file : files) {
        if (!file.endsWith(QLatin1String(kImportEncryptionSettings)))
            continue;
        Dataloom::CDataEncryptionConfigMgr settings;
        if (!settings.LoadConfig(file))
            return false;
        params = settings.GetAESParams();
        return true;
    }
    params = Migrix::CDataEncryptionMgr::GetDefaultAESParams();
    return true;
}

// A member name that unzip would place outside the extraction folder, as
// far as the name tells: absolute, or stepping up through "..".
bool ImportMemberNameSafe(const QString& name)
{
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return false;
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    return !name.split(separators).contains(QStringLiteral(".."));
}

// unzip reads its archive argument as a pattern and takes every archive the
// pattern matches: it is given a plain name, linked to the picked archive in
// a folder of its own, and runs there.
const char kImportArchiveLink[] = "archive.zip";

const ArchiveTool::Member* FirstUnsafeMember(const std::vector<ArchiveTool::Member>& members)
{
    const auto unsafe = std::find_if(members.begin(), members.end(), [](const ArchiveTool::Member& member) {
        return member.link || !ImportMemberNameSafe(member.name);
    });
    return unsafe == members.end() ? nullptr : &*unsafe;
}

QString ImportUnsafeText(const ArchiveTool::Member& member)
{
    return member.link ? ImportTr(
                             "The archive is refused: its member %1 is a link, which could reach outside the "
                             "folder it is unpacked in.")
                             .arg(member.name)
                       : ImportTr(
                             "The archive is refused: its member %1 would be unpacked outside the folder it is "
                             "unpacked in.")
                             .arg(member.name);
}

// What the members list in all; -1 when one lists more than its rule or the
// archive allows.
qint64 ImportListedBytes(const std::vector<ArchiveTool::Member>& members)
{
    qint64 total = 0;
    for (const ArchiveTool::Member& member : members) {
        const ImportRule* rule = FindImportRule(member.name);
        const qint64 bound = rule != nullptr && rule->maxBytes > 0 ? rule->maxBytes : CDBImportImpl::kMaxArchiveBytes;
        if (member.size > bound) {
            FOUNDRY_LOG_ERROR(kDBTransfer, "The archive is refused: its member %s lists %lld bytes, more than %lld.",
                              qUtf8Printable(member.name), member.size, bound);
            return -1;
        }
        total += member.size;  // each below 2^33: no overflow
    }
    return total;
}

// An archive is extracted beside itself and its files are then copied into
// the data directory: each disk needs room for what it unpacks to once for
// each of these it holds, and kFreeSpaceMargin stays free.
qint64 ImportRoom(const QString& extractFolder)
{
    const QStorageInfo extraction(QFileInfo(extractFolder).absolutePath());
    const QStorageInfo data(CorvaGUIToolkit::GetTargetPath());
    if (!extraction.isValid() || !data.isValid()) {
        FOUNDRY_LOG_ERROR(kDBTransfer, "The free space beside %s or in the data directory cannot be read.",
                          qUtf8Printable(extractFolder));
        return -1;
    }
    const qint64 room = std::min(extraction.bytesAvailable(), data.bytesAvailable()) - CDBImportImpl::kFreeSpaceMargin;
    return extraction == data ? room / 2 : room;
}

// The extraction folder: the archive path, a dot and a clock reading; formed
// once more when taken.
QString ImportExtractFolder(const QString& archive)
{
    QString folder = archive + QLatin1Char('.') + QString::number(std::clock());
    if (!IsFilePathValid(folder.toUtf8().toStdString()))
        return QString();
    if (!QFileInfo::exists(folder))
        return folder;
    folder = archive + QLatin1Char('.') + QString::number(std::clock());
    return IsFilePathValid(folder.toUtf8().toStdString()) ? folder : QString();
}

// Every file below the folder, links left out; a file named "MarbDevice"
// (before its first dot) takes the name "Device" in its folder but is listed
// as found.
QStringList ImportWalk(const QString& folder)
{
    QStringList files;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString file = walk.next();
        if (walk.fileInfo().baseName() == QLatin1String("MarbDevice"))
            QFile::rename(file, walk.fileInfo().absolutePath() + QStringLiteral("/Device"));
        files.append(file);
    }
    return files;
}

}  // namespace

// The database an extracted file goes to: a name for the library's own step,
// or a plug-in's database operation; neither when no database has its name.
struct CDBImportImpl::DB2xTarget
{
    std::string dbName;
    IAbstractDBOperation* operation = nullptr;

    bool IsNone() const { return dbName.empty() && operation == nullptr; }
};

CDBImportImpl::CDBImportImpl() = default;

CDBImportImpl::~CDBImportImpl() = default;

void CDBImportImpl::SetImportedFile(const QString& path)
{
    m_strImportedFile = path;
}

QString CDBImportImpl::GetLastErrorMsg() const
{
    return m_strErrorMsg;
}

QString CDBImportImpl::GetAnswer() const
{
    return m_strAnswer;
}

// Everything is gathered first and handed over by one rename, once the
// next start is known to take it: a failed import hands over nothing.
bool CDBImportImpl::Import()
{
    m_strAnswer.clear();
    if (m_strImportedFile.isEmpty())
        return false;
    if (m_strImportedFile.endsWith(QLatin1String(".mdb")))
        return RefuseLegacyCameraDatabase();
    if (!Dataloom::HandOver::BeginGathering()) {
        m_strErrorMsg = ImportNoValidText();
        return false;
    }
    bool imported = Gather();
    if (imported &&
        !(Dataloom::HandOver::HasGathered() && RefuseWhatTheStartRefuses() && Dataloom::HandOver::CommitGathering())) {
        m_strErrorMsg = ImportNoValidText();
        imported = false;
    }
    Dataloom::HandOver::DropGathering();
    return imported;
}

bool CDBImportImpl::Gather()
{
    const QString& path = m_strImportedFile;
    bool imported = false;
    if (path.endsWith(QLatin1String(".db")))  // the upgrade takes a missing file for nothing to do
        imported =
            QFileInfo(path).isFile() && CDBUpdateEarlierVersion::CheckAndUpdateNetSysDB(m_strErrorMsg, path, false);
    else if (path.endsWith(QLatin1String(".zip")))
        return ImportArchive();
    if (!imported)
        m_strErrorMsg = ImportNoValidText();
    return imported;
}

// Each gathered database the start takes is converted as the start will
// convert it, into a scratch copy of the current one.
bool CDBImportImpl::RefuseWhatTheStartRefuses()
{
    const CDBCheckImpl converter;
    bool fit = true;
    for (const QString& name : CHandOverTake::Databases()) {
        const QString gathered = Dataloom::HandOver::GatheringPath(name);
        if (!fit || !QFileInfo(gathered).isFile())
            continue;
        Dataloom::HandOver::Step(QStringLiteral("check ") + name);
        QString reason;
        const HandOverPrepared prepared =
            ConvertHandedOverDatabase(converter, gathered, CorvaGUIToolkit::GetTargetPathFile(name),
                                      Dataloom::HandOver::CheckingFolder() + QLatin1Char('/') + name, reason);
        fit = prepared == HandOverPrepared::Ready;
        if (prepared == HandOverPrepared::Refused) {
            m_strAnswer = ImportTr("The archive is refused: %1. Nothing was imported.").arg(reason);
        } else if (prepared == HandOverPrepared::Failed) {
            m_strAnswer = ImportTr(
                              "The import cannot be checked on this disk: %1. Nothing was imported; make room on the "
                              "disk or mend it, then import again.")
                              .arg(reason);
            Foundry::Error::SetLastError({Foundry::Error::kSourceClient, Dataloom::CDBBaseOperation::ErrorDiskFault});
        }
    }
    QDir(Dataloom::HandOver::CheckingFolder()).removeRecursively();
    if (!fit)
        FOUNDRY_LOG_ERROR(kDBTransfer, "%s is refused: %s", qUtf8Printable(m_strImportedFile),
                          qUtf8Printable(m_strAnswer));
    return fit;
}

// Its content is never read, so it carries nothing: databases handed over
// for it would be the empty templates, and would empty this client.
bool CDBImportImpl::RefuseLegacyCameraDatabase()
{
    FOUNDRY_LOG_WARN(kDBTransfer, "%s is a legacy camera database, which is not read: nothing is imported.",
                     qUtf8Printable(m_strImportedFile));
    m_strAnswer = ImportTr(
                      "The file %1 is refused: a legacy camera database (.mdb) is not read by this client, so it "
                      "brings nothing. Nothing was imported; this client stays as it was. Import an exported "
                      "archive (.zip) or an earlier client's database (.db) instead.")
                      .arg(QFileInfo(m_strImportedFile).fileName());
    m_strErrorMsg = ImportNoValidText();
    return false;
}

bool CDBImportImpl::ImportArchive()
{
    const QString folder = ImportExtractFolder(m_strImportedFile);
    if (folder.isEmpty())
        return false;
    if (!ExtractArchive(folder)) {
        m_strErrorMsg = ImportNoValidText();
        return false;
    }
    m_strExtractFolder = folder;
    const QString marb = folder + QStringLiteral("/MarbDevice");
    if (QFileInfo::exists(marb)) {
        const QString device = folder + QStringLiteral("/Device");
        QFile::remove(device);
        QFile::copy(marb, device);
    }
    const bool imported = ImportExtracted(ImportWalk(folder));
    ArchiveTool::DeleteWorkFolder(folder);
    m_strExtractFolder.clear();
    if (!imported)
        m_strErrorMsg = ImportNoValidText();
    return imported;
}

ImportArchiveVerdict CDBImportImpl::CheckArchive(const QString& folder, const QString& archive, qint64 room,
                                                 std::vector<ArchiveTool::Member>* listing)
{
    // The count the archive states bounds its listing, which is read only then.
    qint64 count = 0;
    if (!ArchiveTool::CountMembers(folder, archive, count))
        return ImportArchiveVerdict::Unreadable;
    if (count > kMaxArchiveMembers) {
        FOUNDRY_LOG_ERROR(kDBTransfer, "The archive is refused: it holds %lld members, more than %d.", count,
                          kMaxArchiveMembers);
        return ImportArchiveVerdict::TooLarge;
    }
    std::vector<ArchiveTool::Member> members;
    if (!ArchiveTool::List(folder, archive, count, members))
        return ImportArchiveVerdict::Unreadable;
    if (const ArchiveTool::Member* unsafe = FirstUnsafeMember(members)) {
        FOUNDRY_LOG_ERROR(kDBTransfer, "The archive is refused: its member %s %s.", qUtf8Printable(unsafe->name),
                          unsafe->link ? "is a link" : "lies outside its folder");
        if (listing)
            *listing = std::move(members);
        return ImportArchiveVerdict::Unsafe;
    }
    const qint64 listed = ImportListedBytes(members);
    if (listed < 0 || listed > kMaxArchiveBytes || listed > room) {
        if (listed >= 0)
            FOUNDRY_LOG_ERROR(kDBTransfer,
                              "The archive is refused: it unpacks to %lld bytes; an import takes %lld, and the disks "
                              "have room for %lld.",
                              listed, kMaxArchiveBytes, room);
        return ImportArchiveVerdict::TooLarge;
    }
    if (listing)
        *listing = std::move(members);
    return ImportArchiveVerdict::Fits;
}

// Into a folder made here and now, never one that was there: nothing of an
// earlier run or of anybody else mixes in. Removed again when it fails.
bool CDBImportImpl::ExtractArchive(const QString& folder)
{
    const QString archive = QFileInfo(m_strImportedFile).absoluteFilePath();
    QTemporaryDir staging;
    if (!staging.isValid() || !QFile::link(archive, staging.filePath(QLatin1String(kImportArchiveLink)))) {
        FOUNDRY_LOG_ERROR(kDBTransfer, "The archive %s cannot be handed to unzip.", qUtf8Printable(archive));
        return false;
    }
    std::vector<ArchiveTool::Member> members;
    const ImportArchiveVerdict verdict =
        CheckArchive(staging.path(), QLatin1String(kImportArchiveLink), ImportRoom(folder), &members);
    if (verdict != ImportArchiveVerdict::Fits) {
        FOUNDRY_LOG_ERROR(kDBTransfer, "The archive %s is refused before anything is extracted.",
                          qUtf8Printable(archive));
        if (verdict == ImportArchiveVerdict::Unsafe)
            m_strAnswer = ImportUnsafeText(*FirstUnsafeMember(members));
        else if (verdict == ImportArchiveVerdict::TooLarge)
            m_strAnswer = ImportTr(
                "The archive is refused: it holds more than an import takes, or unpacks to more "
                "than the disks have room for.");
        // The import page names it as an archive that cannot be unpacked.
        if (verdict != ImportArchiveVerdict::Unsafe)
            Foundry::Error::SetLastError(
                {Foundry::Error::kSourceClient, Dataloom::CDBBaseOperation::ErrorUnreadableArchive});
        return false;
    }
    if (!ArchiveTool::MakeWorkFolder(folder))
        return false;
    // One pass, bounded by the listing: a member that unpacks to more than it
    // lists stops the extraction at what it lists.
    if (ArchiveTool::Extract(staging.path(), QLatin1String(kImportArchiveLink), members,
                             QFileInfo(folder).absoluteFilePath()))
        return true;
    FOUNDRY_LOG_ERROR(kDBTransfer, "The archive %s is refused: it does not unpack as it lists.",
                      qUtf8Printable(archive));
    Foundry::Error::SetLastError({Foundry::Error::kSourceClient, Dataloom::CDBBaseOperation::ErrorUnreadableArchive});
    ArchiveTool::DeleteWorkFolder(folder);
    return false;
}

// All or nothing as far as the files tell: every file is checked before the
// first is handed over.
bool CDBImportImpl::ImportExtracted(const QStringList& files)
{
    for (const QString& file : files) {
        const QString problem = ProblemForImport(file);
        if (!problem.isNull()) {
            FOUNDRY_LOG_ERROR(kDBTransfer, "The archive %s is refused: %s cannot be imported.",
                              qUtf8Printable(m_strImportedFile), qUtf8Printable(file));
            m_strAnswer = problem;
            return false;
        }
    }
    if (!CarryEncryptedValues(files)) {
        FOUNDRY_LOG_ERROR(kDBTransfer, "The archive %s is refused: its encrypted values cannot be carried.",
                          qUtf8Printable(m_strImportedFile));
        return false;
    }
    bool any = false;
    for (const QString& file : files) {
        const int result = ImportFile(file);
        if (result == 0)
            return false;
        any = any || result == 1;
    }
    if (any && FindEnding(files, kImportDeviceList) == nullptr)
        m_strAnswer = ImportTr(
            "The archive holds no device list (an archive of an earlier version holds none): this "
            "client's devices stay as they are, and the imported groups may hold cameras of "
            "devices it does not list. Add those devices again in Device Management.");
    return any;
}

QString CDBImportImpl::MemberName(const QString& file) const
{
    return file.startsWith(m_strExtractFolder + QLatin1Char('/')) ? file.mid(m_strExtractFolder.size() + 1) : file;
}

// Encrypted again, in the extracted copies, under this client's settings:
// the next start reads them with those. Every value is looked at, whatever
// the settings: settings of this client's own beside another's databases
// decrypt nothing of theirs.
bool CDBImportImpl::CarryEncryptedValues(const QStringList& files)
{
    Foundry::Encrypt::AESParams archive;
    const Foundry::Encrypt::AESParams current = Foundry::Encrypt::GetAESParams();
    QStringList databases;
    for (const QString& file : files) {
        if (FindImportRule(file) == nullptr && !FindDB2xTarget(file).IsNone())
            databases.append(file);
    }
    if (!ImportArchiveEncryption(files, archive) ||
        !ImportCheckHolds(files, kImportKeyCheck, CarriedSecrets::KeyCheck(archive)) ||
        !ImportCheckHolds(files, kImportContentCheck, CarriedSecrets::ContentCheck(archive, databases)) ||
        !ImportClientConfigDecrypts(files, archive))
        return RefuseEncryptedValues();
    for (const QString& file : files) {
        const std::string dbName = FindImportRule(file) == nullptr ? FindDB2xTarget(file).dbName : std::string();
        if (dbName != kEntityDBName && dbName != kSystemDBName)
            continue;
        const CarriedSecrets::Result carried = CarriedSecrets::Reencrypt(file, archive, current);
        if (carried.outcome == CarriedSecrets::Outcome::Undecodable)
            return RefuseEncryptedValues();
        if (carried.outcome == CarriedSecrets::Outcome::DiskFault) {
            m_strAnswer = ImportTr(
                              "The archive's database %1 cannot be carried over on this disk: %2. Nothing was "
                              "imported; make room on the disk or mend it, then import again.")
                              .arg(MemberName(file), QString::fromStdString(carried.reason));
            Foundry::Error::SetLastError({Foundry::Error::kSourceClient, Dataloom::CDBBaseOperation::ErrorDiskFault});
            return false;
        }
    }
    return true;
}

bool CDBImportImpl::RefuseEncryptedValues()
{
    Foundry::Error::SetLastError({Foundry::Error::kSourceClient, Dataloom::CDBBaseOperation::ErrorEncryptedValues});
    return false;
}

int CDBImportImpl::ImportFile(const QString& file)
{
    Dataloom::HandOver::Step(QStringLiteral("gather ") + MemberName(file));
    const ImportRule* rule = FindImportRule(file);
    if (rule == nullptr)
        return ImportDB2x(file);
    bool imported = false;
    switch (rule->step) {
        case ImportStep::NetSysDB:
            imported = CDBUpdateEarlierVersion::CheckAndUpdateNetSysDB(m_strErrorMsg, file, false);
            break;
        case ImportStep::ResourceSysDB:
            imported = CDBUpdateEarlierVersion::CheckAndUpdateResourceSysDB(m_strErrorMsg, file, false);
            break;
        case ImportStep::Profile:
            imported = ImportSingleProfile2x(m_strErrorMsg, file, QLatin1String(rule->target));
            break;
        case ImportStep::DirFile:
            imported = ImportDirFile2x(m_strErrorMsg, file, QLatin1String(rule->target));
            break;
        case ImportStep::DeviceList:
            imported = HandOverDeviceList(file);
            break;
        case ImportStep::KeyCheck:
            return -1;
    }
    return imported ? 1 : 0;
}

QString CDBImportImpl::ProblemForImport(const QString& file) const
{
    const QString member = MemberName(file);
    const QString damaged =
        ImportTr("The archive is refused: its database %1 is damaged or is no database.").arg(member);
    const ImportRule* rule = FindImportRule(file);
    if (rule == nullptr) {
        const DB2xTarget target = FindDB2xTarget(file);
        const bool fit =
            target.IsNone() ||
            ((target.operation != nullptr || Dataloom::DBFiles::IsPlainName(QString::fromStdString(target.dbName))) &&
             Dataloom::DBFiles::IsSoundDatabase(file));
        return fit ? QString() : damaged;
    }
    QString problem;
    switch (rule->step) {
        case ImportStep::NetSysDB:
        case ImportStep::ResourceSysDB:
            return Dataloom::DBFiles::IsSoundDatabase(file) ? QString() : damaged;
        case ImportStep::Profile:
            problem = ImportProfileProblem(file);
            return problem.isNull()
                       ? QString()
                       : ImportTr("The archive is refused: its %1 is no readable XML file: %2.").arg(member, problem);
        case ImportStep::DirFile:
            return IsFitForFolder(file, QLatin1String(rule->target))
                       ? QString()
                       : ImportTr("The archive is refused: its file %1 cannot be taken into %2.")
                             .arg(member, QLatin1String(rule->target));
        case ImportStep::DeviceList:
            problem = ImportDeviceListProblem(file);
            return problem.isEmpty()
                       ? QString()
                       : ImportTr("The archive is refused: its device list %1 is damaged: %2.").arg(member, problem);
        case ImportStep::KeyCheck:
            break;
    }
    return QString();
}

int CDBImportImpl::ImportDB2x(const QString& file)
{
    const DB2xTarget target = FindDB2xTarget(file);
    if (target.IsNone())
        return -1;
    if (target.operation != nullptr)
        return target.operation->ImportDB2x(file) ? 1 : 0;
    return ImportSingleDB2x(m_strErrorMsg, file, target.dbName) ? 1 : 0;
}

// The words "FaceTable" and "EventDB" are looked for inside the archive
// only: a folder of the operator's that holds the word must not make every
// file an event database.
CDBImportImpl::DB2xTarget CDBImportImpl::FindDB2xTarget(const QString& file) const
{
    const QString inArchive = !m_strExtractFolder.isEmpty() && file.startsWith(m_strExtractFolder)
                                  ? file.mid(m_strExtractFolder.size())
                                  : file;
    DB2xTarget target;
    if (file.endsWith(QLatin1String("Entity")))
        target.dbName = "Entity";
    else if (file.endsWith(QLatin1String("System")))
        target.dbName = "System";
    else if (file.endsWith(QLatin1Char('/') + QLatin1String(kEventLinkageDBName)))
        target.dbName = kEventLinkageDBName;
    else if (inArchive.contains(QLatin1String("FaceTable")))
        target.dbName = file.right(kImportFaceTableNameLength).toStdString();
    else if (inArchive.contains(QLatin1String("EventDB")))
        target.dbName = file.right(kImportEventDBNameLength).toStdString();
    if (!target.dbName.empty())
        return target;
    CPluginManager::DBOperationMap operations;
    Foundry::CSingleton<CPluginManager>::Instance()->GetAllDBOperations(operations);
    for (const auto& [name, operation] : operations) {
        if (file.endsWith(QLatin1Char('/') + QString::fromStdString(name))) {
            target.operation = operation;
            break;
        }
    }
    return target;
}

// Taken into the live store at the next start, with the databases whose
// groups hold the devices' cameras.
bool CDBImportImpl::HandOverDeviceList(const QString& file)
{
    QString reason;
    if (Dataloom::DBFiles::CopyWhole(file, Dataloom::HandOver::GatheringPath(QLatin1String(kHandedOverDeviceList)),
                                     reason))
        return true;
    FOUNDRY_LOG_ERROR(kDBTransfer, "The device list was not handed over from %s: %s", qUtf8Printable(file),
                      qUtf8Printable(reason));
    m_strErrorMsg = ImportTr("Failed to replace xml, unable to copy xml.");
    return false;
}

bool CDBImportImpl::ImporteStorageSvrDB(const QString& source)
{
    const QString target = CorvaGUIToolkit::GetTargetPathFile(QStringLiteral("maintain/StorageSvr.db"));
    QString reason;
    if (Dataloom::DBFiles::CopyWhole(source, target, reason))
        return true;
    FOUNDRY_LOG_ERROR(kDBTransfer, "The storage-server database was not replaced from %s: %s", qUtf8Printable(source),
                      qUtf8Printable(reason));
    m_strErrorMsg = ImportTr("Failed to replace database, unable to copy database.");
    return false;
}

}  // namespace corvane
