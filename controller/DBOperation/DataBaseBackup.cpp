#include "controller/DBOperation/DataBaseBackup.h"

#include <algorithm>
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// A backup's archive: the prefix, the date as yyyyMMdd and the suffix.
const char kArchivePrefix[] = "Corvane_";
const char kArchiveSuffix[] = ".zip";

bool IsBackupArchive(const QString& name)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("%1[0-9]{8}%2")
            .arg(QRegularExpression::escape(QLatin1String(kArchivePrefix)),
                 QRegularExpression::escape(QLatin1String(kArchiveSuffix)))));
    return pattern.match(name).hasMatch();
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
        emit SignalInvalidBackupInfo(problem);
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
    const QString archive = folder + QLatin1Char('/') + QLatin1String(kArchivePrefix) +
                            now.date().toString(QStringLiteral("yyyyMMdd")) + QLatin1String(kArchiveSuffix);
    if (!ExportDatabases(folder, archive)) {
        FOUNDRY_LOG_ERROR(kLogical, "The databases were not backed up into %s.", qUtf8Printable(archive));
        emit SignalInvalidBackupInfo(tr("Failed to backup database.Please check the auto backcup params.") +
                                     CheckBackupPathValid(true));
        return;
    }
    RemoveOldBackups(folder, archive);
    params.lastBackup = now.toSecsSinceEpoch();
    if (m_pStore != nullptr)
        m_pStore->SetAutoBackupParams(params);
}

// Named by their day, the archives sort by name from the oldest. The one just
// written stays even when the clock was set back behind the others' days.
void CDataBaseBackup::RemoveOldBackups(const QString& folder, const QString& written)
{
    const QString writtenName = QFileInfo(written).fileName();
    QStringList others;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::NoSymLinks)) {
        if (name != writtenName && IsBackupArchive(name))
            others << name;
    }
    std::sort(others.begin(), others.end());
    while (others.size() > kKeptBackups - 1) {
        const QString oldest = QDir(folder).filePath(others.takeFirst());
        if (QFile::remove(oldest))
            FOUNDRY_LOG_INFO(kLogical, "The backup %s is removed: the newest %d are kept.", qUtf8Printable(oldest),
                             kKeptBackups);
        else
            FOUNDRY_LOG_ERROR(kLogical, "The old backup %s cannot be removed.", qUtf8Printable(oldest));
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
bool CDataBaseBackup::ExportDatabases(const QString& folder, const QString& archive)
{
    if (folder.isEmpty() || QDir::isRelativePath(folder)) {
        FOUNDRY_LOG_ERROR(kLogical, "The backup folder \"%s\" is not an absolute path.", qUtf8Printable(folder));
        return false;
    }
    if (!QDir(folder).exists())
        PrivateFiles::MakeFolder(folder);
    const QString part = archive + QLatin1String(kPartSuffix);
    Dataloom::CDBExportOperation exporting(new CDBExportImpl);
    exporting.SetExportedFile(part);
    if (exporting.Exec() != 0)
        return false;
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(archive).constData()) != 0) {
        FOUNDRY_LOG_ERROR(kLogical, "The backup %s cannot take the place of %s.", qUtf8Printable(part),
                          qUtf8Printable(archive));
        QFile::remove(part);
        return false;
    }
    FOUNDRY_LOG_INFO(kLogical, "Databases backed up into %s.", qUtf8Printable(archive));
    return true;
}

}  // namespace corvane
