#include "controller/DBOperation/DataBaseBackup.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QStorageInfo>

#include "CorvaGUIToolkit/TextConvert.h"
#include "Dataloom/DBExportOperation.h"
#include "controller/DBOperation/DBExportImpl.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "logical/Common/PrivateFiles.h"
#include "logical/System/AutoBackupParams.h"
#include "logical/System/IAutoBackupParamsStore.h"

namespace corvane {

namespace {

using corvane::loggers::kLogical;
const char kTimeFormat[] = "hh:mm:ss";
// The daily moment the backup folder is tested.
const char kFolderTestTime[] = "00:59:59";

qint64 FreeBytesOfVolume(const QString& folder)
{
    const QStorageInfo volume(folder);
    return volume.isValid() && volume.isReady() ? volume.bytesAvailable() : -1;
}

// The archive is written beside its place under this suffix and renamed over
// it once whole, so a failed backup leaves the day's earlier one as it was.
const char kPartSuffix[] = ".part";

// A backup's archive: the prefix, the date as yyyyMMdd, the mark of one that
// lacks files, and the suffix.
const char kArchivePrefix[] = "Corvane_";
const char kIncompleteMark[] = "_incomplete";
const char kArchiveSuffix[] = ".zip";

QString ArchiveName(const QString& day, bool complete)
{
    return QLatin1String(kArchivePrefix) + day + (complete ? QString() : QLatin1String(kIncompleteMark)) +
           QLatin1String(kArchiveSuffix);
}

// Whether name is a backup's archive, and a complete one.
QRegularExpressionMatch MatchBackupArchive(const QString& name)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("%1[0-9]{8}(%2)?%3")
            .arg(QRegularExpression::escape(QLatin1String(kArchivePrefix)),
                 QRegularExpression::escape(QLatin1String(kIncompleteMark)),
                 QRegularExpression::escape(QLatin1String(kArchiveSuffix)))));
    return pattern.match(name);
}

bool IsCompleteArchive(const QString& name)
{
    const QRegularExpressionMatch match = MatchBackupArchive(name);
    return match.hasMatch() && match.capturedLength(1) == 0;
}

// Takes the last complete archive out of names, sorted from the oldest;
// false when there is none.
bool TakeNewestComplete(QStringList& names)
{
    for (int i = names.size() - 1; i >= 0; --i) {
        if (IsCompleteArchive(names[i])) {
            names.removeAt(i);
            return true;
        }
    }
    return false;
}

}  // namespace

CDataBaseBackup::CDataBaseBackup() : m_clock(&QDateTime::currentDateTime), m_freeSpace(&FreeBytesOfVolume)
{
    m_timer.setInterval(kCheckIntervalMs);
}

void CDataBaseBackup::SetParamsStore(IAutoBackupParamsStore* store)
{
    m_pStore = store;
}

void CDataBaseBackup::SetClock(Clock clock)
{
    m_clock = std::move(clock);
}

void CDataBaseBackup::SetFreeSpaceProbe(FreeSpaceProbe probe)
{
    m_freeSpace = std::move(probe);
}

void CDataBaseBackup::SetCheckInterval(int milliseconds)
{
    m_timer.setInterval(milliseconds);
}

void CDataBaseBackup::Init()
{
    if (m_bInitialised)
        return;
    if (m_pStore == nullptr) {
        FOUNDRY_LOG_WARN(kLogical, "Automatic database backup is off: its settings are not available.");
        return;
    }
    m_pStore->InitManager();
    CloseBackupsToOthers(CorvaGUIToolkit::ConvertToUnicode(ReadParams().folder));
    CheckNeedBackup();
    StartCycling();
    m_bInitialised = true;
}

void CDataBaseBackup::Uninit()
{
    StopCycling();
    if (m_pStore != nullptr)
        m_pStore->UninitManager();
    m_bInitialised = false;
}

void CDataBaseBackup::StartCycling()
{
    connect(&m_timer, &QTimer::timeout, this, &CDataBaseBackup::OnTimeOut, Qt::UniqueConnection);
    m_timer.start();
}

void CDataBaseBackup::StopCycling()
{
    disconnect(&m_timer, &QTimer::timeout, this, &CDataBaseBackup::OnTimeOut);
    m_timer.stop();
}

void CDataBaseBackup::CheckNeedBackup()
{
    AutoBackupParams params = ReadParams();
    const qint64 now = m_clock().toSecsSinceEpoch();
    // Against the clock, not the stored time: a stored time far back makes
    // no difference of seconds.
    if (params.lastBackup >= now - kCatchUpSeconds)
        return;
    if (params.lastBackup != 0) {
        BackupDateBase(params);
        return;
    }
    // Never backed up: the week is counted from this first start.
    params.lastBackup = now;
    if (m_pStore != nullptr)
        m_pStore->SetAutoBackupParams(params);
}

void CDataBaseBackup::OnTimeOut()
{
    const QString problem = CheckBackupPathValid(false);
    if (!problem.isEmpty())
        Report(problem);
    CheckBackup();
}

void CDataBaseBackup::CheckBackup()
{
    AutoBackupParams params = ReadParams();
    if (!params.enable)
        return;
    const QDateTime now = m_clock();
    if ((params.weekdayMask & (1 << (now.date().dayOfWeek() - 1))) == 0)
        return;
    if (now.time().toString(QLatin1String(kTimeFormat)) == QString::fromStdString(params.time))
        BackupDateBase(params);
}

QString CDataBaseBackup::CheckBackupPathValid(bool always)
{
    const AutoBackupParams params = ReadParams();
    if (!always && !(params.enable && m_clock().time().toString(QLatin1String(kTimeFormat)) == kFolderTestTime))
        return QString();
    const QString folder = CorvaGUIToolkit::ConvertToUnicode(params.folder);
    const QString problem = CheckFolder(folder);
    if (!problem.isEmpty())
        return problem;
    const qint64 freeBytes = m_freeSpace(folder);
    if (freeBytes < 0 || freeBytes >= kMinFreeBytes)
        return QString();
    return tr("Backup disk is not enough.Please reset.");
}

// The folder must be absolute, so archives never land in whatever directory
// the client was started from.
QString CDataBaseBackup::CheckFolder(const QString& folder)
{
    const QString noRight = tr("No right to write data into the path.Please reset.");
    const QString invalid = tr("Invalid auto backup path.Please reset.");
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return invalid;
    QDir directory(folder);
    if (directory.exists()) {
        const QString probe = QStringLiteral("acctesttmp");
        if (!directory.mkdir(probe))
            return noRight;
        directory.rmdir(probe);
        return QString();
    }
    if (PrivateFiles::MakeFolder(folder))
        return QString();
    // An existing parent means the folder could not be made there: a matter of rights.
    return QFileInfo(folder).dir().exists() ? noRight : invalid;
}

void CDataBaseBackup::BackupDateBase(AutoBackupParams& params)
{
    const QDateTime now = m_clock();
    const QString folder = CorvaGUIToolkit::ConvertToUnicode(params.folder);
    const QString day = now.date().toString(QStringLiteral("yyyyMMdd"));
    const Written written = ExportDatabases(folder, day);
    if (written != Written::Nothing)
        RemoveOldBackups(folder, ArchiveName(day, written == Written::Complete));
    if (written != Written::Complete) {
        FOUNDRY_LOG_ERROR(kLogical, "The databases were not backed up into %s.",
                          qUtf8Printable(QDir(folder).filePath(ArchiveName(day, true))));
        Report(tr("Failed to backup database.Please check the auto backcup params.") + CheckBackupPathValid(true));
        return;
    }
    params.lastBackup = now.toSecsSinceEpoch();
    if (m_pStore != nullptr)
        m_pStore->SetAutoBackupParams(params);
}

// Named by their day, the archives sort by name from the oldest. The one just
// written stays even when the clock was set back behind the others' days, and
// so does the newest complete one: archives that lack files, however many,
// never push out the last whole backup.
void CDataBaseBackup::RemoveOldBackups(const QString& folder, const QString& writtenName)
{
    QStringList others;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::NoSymLinks)) {
        if (name != writtenName && MatchBackupArchive(name).hasMatch())
            others << name;
    }
    std::sort(others.begin(), others.end());
    int places = kKeptBackups - 1;
    if (!IsCompleteArchive(writtenName) && TakeNewestComplete(others))
        --places;
    while (others.size() > places) {
        const QString oldest = QDir(folder).filePath(others.takeFirst());
        if (QFile::remove(oldest))
            FOUNDRY_LOG_INFO(kLogical, "The backup %s is removed: the newest %d are kept.", qUtf8Printable(oldest),
                             kKeptBackups);
        else
            FOUNDRY_LOG_ERROR(kLogical, "The old backup %s cannot be removed.", qUtf8Printable(oldest));
    }
}

void CDataBaseBackup::Report(const QString& problem)
{
    if (isSignalConnected(QMetaMethod::fromSignal(&CDataBaseBackup::SignalInvalidBackupInfo))) {
        emit SignalInvalidBackupInfo(problem);
        return;
    }
    if (!m_keptProblems.contains(problem))
        m_keptProblems << problem;
}

// Queued, so that the receiver asking from its constructor is whole, and
// its window up, when it is told.
void CDataBaseBackup::TellKeptProblems()
{
    for (const QString& problem : std::exchange(m_keptProblems, {}))
        QMetaObject::invokeMethod(
            this, [this, problem] { emit SignalInvalidBackupInfo(problem); }, Qt::QueuedConnection);
}

void CDataBaseBackup::CloseBackupsToOthers(const QString& folder)
{
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return;
    // The folder keeps the mode the operator gave it (shared with a group,
    // say); the archives in it hold the keys.
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QString archive = name;
        if (archive.endsWith(QLatin1String(kPartSuffix)))
            archive.chop(int(sizeof kPartSuffix) - 1);
        if (MatchBackupArchive(archive).hasMatch())
            PrivateFiles::CloseToOthers(QDir(folder).filePath(name));
    }
}

AutoBackupParams CDataBaseBackup::ReadParams() const
{
    AutoBackupParams params;
    if (m_pStore != nullptr)
        m_pStore->GetAutoBackupParams(params);
    return params;
}

// Only inside an absolute backup folder: never beside the working directory.
// An archive that lacks a file never takes the place of the day's complete one.
CDataBaseBackup::Written CDataBaseBackup::ExportDatabases(const QString& folder, const QString& day)
{
    if (folder.isEmpty() || QDir::isRelativePath(folder)) {
        FOUNDRY_LOG_ERROR(kLogical, "The backup folder \"%s\" is not an absolute path.", qUtf8Printable(folder));
        return Written::Nothing;
    }
    if (!QDir(folder).exists())
        PrivateFiles::MakeFolder(folder);
    const QString part = QDir(folder).filePath(ArchiveName(day, true)) + QLatin1String(kPartSuffix);
    auto* impl = new CDBExportImpl;
    Dataloom::CDBExportOperation exporting(impl);
    exporting.SetExportedFile(part);
    if (exporting.Exec() != 0)
        return Written::Nothing;
    const bool complete = impl->IsComplete();
    const QString archive = QDir(folder).filePath(ArchiveName(day, complete));
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(archive).constData()) != 0) {
        FOUNDRY_LOG_ERROR(kLogical, "The backup %s cannot take the place of %s.", qUtf8Printable(part),
                          qUtf8Printable(archive));
        QFile::remove(part);
        return Written::Nothing;
    }
    if (!complete) {
        FOUNDRY_LOG_ERROR(kLogical, "The backup %s lacks files that could not be copied.", qUtf8Printable(archive));
        return Written::Incomplete;
    }
    FOUNDRY_LOG_INFO(kLogical, "Databases backed up into %s.", qUtf8Printable(archive));
    return Written::Complete;
}

}  // namespace corvane
