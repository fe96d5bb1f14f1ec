#include "controller/DBOperation/DataBaseBackup.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include "CorvaGUIToolkit/TextConvert.h"
#include "controller/DBOperation/DBOnlineCopy.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Common/Loggers.h"
#include "logical/Common/SystemDBConn.h"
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

bool BackupDatabase(const CBaseDBConn& database, const QDir& archive)
{
    const QString source = QString::fromStdString(database.GetFilePath());
    const bool made = DBOnlineCopy::CopyChecked(source, archive.filePath(QFileInfo(source).fileName()));
    if (!made)
        FOUNDRY_LOG_ERROR(kLogical, "Database %s not backed up into %s.", database.GetName().c_str(),
                          qUtf8Printable(archive.path()));
    return made;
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
    if (now - params.lastBackup <= kCatchUpSeconds)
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
    if (QDir().mkdir(folder))
        return QString();
    // An existing parent means the folder could not be made there: a matter of rights.
    return QFileInfo(folder).dir().exists() ? noRight : invalid;
}

void CDataBaseBackup::BackupDateBase(AutoBackupParams& params)
{
    const QDateTime now = m_clock();
    const QString folder = CorvaGUIToolkit::ConvertToUnicode(params.folder);
    if (!folder.isEmpty() && QDir::isAbsolutePath(folder) && !QDir(folder).exists())
        QDir().mkdir(folder);
    const QString archive = folder + QStringLiteral("/Corvane_") + now.date().toString(QStringLiteral("yyyyMMdd"));
    if (!ExportDatabases(archive)) {
        emit SignalInvalidBackupInfo(tr("Failed to backup database.Please check the auto backcup params.") +
                                     CheckBackupPathValid(true));
        return;
    }
    params.lastBackup = now.toSecsSinceEpoch();
    if (m_pStore != nullptr)
        m_pStore->SetAutoBackupParams(params);
}

AutoBackupParams CDataBaseBackup::ReadParams() const
{
    AutoBackupParams params;
    if (m_pStore != nullptr)
        m_pStore->GetAutoBackupParams(params);
    return params;
}

// The archive is a folder holding a checked copy of each database.
bool CDataBaseBackup::ExportDatabases(const QString& archive)
{
    // Only inside an existing, absolute backup folder: never beside the working directory.
    const QFileInfo place(archive);
    if (!place.isAbsolute() || !place.dir().exists() || !(place.isDir() || place.dir().mkdir(place.fileName()))) {
        FOUNDRY_LOG_ERROR(kLogical, "Database backup folder %s cannot be made.", qUtf8Printable(archive));
        return false;
    }
    const QDir folder(archive);
    const CBaseDBConn* const databases[] = {Foundry::CSingleton<CSystemDBConn>::Instance(),
                                            Foundry::CSingleton<CEntityDBConn>::Instance(),
                                            Foundry::CSingleton<CLocalDBConn>::Instance()};
    bool whole = true;
    for (const CBaseDBConn* database : databases)
        whole = BackupDatabase(*database, folder) && whole;
    if (whole)
        FOUNDRY_LOG_INFO(kLogical, "Databases backed up into %s.", qUtf8Printable(archive));
    return whole;
}

}  // namespace corvane
