#pragma once

#include <functional>

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "libFoundry/Singleton.h"

namespace corvane {

struct AutoBackupParams;
class IAutoBackupParamsStore;

// Backs the client's databases up without the operator: on the chosen
// weekdays at the chosen second, and at start-up when the last backup is more
// than seven days old; once a day at 00:59:59 it tests the backup folder.
// Problems reach the user interface through SignalInvalidBackupInfo; those
// found while nothing is connected to it (the start-up's catch-up runs before
// the main window) are kept until a receiver asks with TellKeptProblems. GUI
// thread. The process-wide object is Foundry::CSingleton<CDataBaseBackup>::Instance().
//
// A backup is the database export's archive "Corvane_yyyyMMdd.zip" in the
// backup folder, which the import takes back; a second one on the same day
// replaces it. An export that had to leave a file out is kept as
// "Corvane_yyyyMMdd_incomplete.zip", reported as a failed backup and not
// counted as one. After each archive only the newest kKeptBackups of those
// names stay, the newest complete one always among them; nothing else in the
// folder is touched. The settings come from a store handed to
// SetParamsStore; without one the service does not start.
class CDataBaseBackup : public QObject, public Foundry::CSingleton<CDataBaseBackup>
{
    Q_OBJECT

public:
    static constexpr int kCheckIntervalMs = 1000;
    // A backup older than this is caught up at start-up.
    static constexpr qint64 kCatchUpSeconds = 7 * 24 * 3600;
    // Less free space than this (100 MiB) is reported.
    static constexpr qint64 kMinFreeBytes = 104857600;
    // Two months of the weekly default, more than a week of daily ones.
    static constexpr int kKeptBackups = 8;

    // Local date and time now.
    using Clock = std::function<QDateTime()>;
    // Bytes free on the volume of the folder; negative when unknown.
    using FreeSpaceProbe = std::function<qint64(const QString& folder)>;

    CDataBaseBackup();

    // Not owned; must outlive the service.
    void SetParamsStore(IAutoBackupParamsStore* store);
    void SetClock(Clock clock);
    void SetFreeSpaceProbe(FreeSpaceProbe probe);
    // How often the timer ticks; kCheckIntervalMs unless set.
    void SetCheckInterval(int milliseconds);

    // Once: loads the settings, closes the backup folder and its archives to
    // other users (earlier clients left them open), catches up an overdue
    // backup, then checks every second. Logged and not started without a
    // settings store.
    void Init();
    void Uninit();
    bool IsInitialised() const { return m_bInitialised; }

    // Only the timer, without the start-up check or the flag.
    void StartCycling();
    void StopCycling();
    bool IsCycling() const { return m_timer.isActive(); }

    // The start-up catch-up rule.
    void CheckNeedBackup();
    // The timed rule: enabled, today's bit set, and now is the chosen second.
    void CheckBackup();
    // Empty when the folder and its volume are fine, else a translated
    // problem. With always false the test runs only at 00:59:59 of an enabled
    // backup.
    QString CheckBackupPathValid(bool always);
    // Makes one backup now; on success the time is stored in params. A
    // failure, or an archive without every file, is logged and reported, and
    // leaves params as they were.
    void BackupDateBase(AutoBackupParams& params);
    // Empty when backups can be written into the folder, else a translated
    // problem: it must be absolute and writable; a missing folder whose parent
    // exists is made and stays. The settings form checks with the same rule.
    static QString CheckFolder(const QString& folder);

    // Emits, after the caller returns to the event loop, each problem kept
    // while SignalInvalidBackupInfo had no receiver, and forgets them.
    void TellKeptProblems();

signals:
    void SignalInvalidBackupInfo(QString strInfo);

private slots:
    void OnTimeOut();

private:
    enum class Written
    {
        Nothing,
        Incomplete,
        Complete
    };

    // Through the signal, or kept for TellKeptProblems while no one listens.
    void Report(const QString& problem);
    AutoBackupParams ReadParams() const;
    // The archives in the folder, whole or being written; nothing else of
    // the folder is touched, the folder itself neither.
    static void CloseBackupsToOthers(const QString& folder);
    // Exports into the day's archive in folder, named as complete or not.
    Written ExportDatabases(const QString& folder, const QString& day);
    // Removes the older archives beyond kKeptBackups, never the one just
    // written nor the newest complete one.
    static void RemoveOldBackups(const QString& folder, const QString& writtenName);

    QTimer m_timer;
    bool m_bInitialised = false;
    IAutoBackupParamsStore* m_pStore = nullptr;
    Clock m_clock;
    FreeSpaceProbe m_freeSpace;
    QStringList m_keptProblems;
};

}  // namespace corvane
