#pragma once

#include <atomic>

#include <QStringList>
#include <QThread>

// Copies the files of one save-as off the GUI thread. The lists are handed
// over before start() and read only here until run() ends; a stop asked from
// the GUI thread takes effect before the next file, and the files not yet
// copied count as failed.
class CCopyFileThread : public QThread
{
    Q_OBJECT

public:
    CCopyFileThread();
    // Waits for run() to end.
    ~CCopyFileThread() override;

    // Lists of different lengths leave both empty and the flag as it was.
    void SetFileInfo(const QStringList& sources, const QStringList& targets, bool overwrite);
    // Copies sources to targets in order; failed holds the sources that were
    // missing, failed or not reached, in source order. True when none failed.
    bool CopyAllFiles(const QStringList& sources, const QStringList& targets, QStringList& failed, bool overwrite);

public slots:
    void OnStopCopyFileThread();

signals:
    void SendSaveFinish(bool bSuccess, QStringList listFailedFiles);
    // One file done, copied or not: where a stop takes effect next.
    void SignalFileDone(int index);

protected:
    void run() override;

private:
    bool CopyFile(const QString& source, const QString& target, bool overwrite) const;
    // The end, told to the owner's thread through a queued connection.
    void PostFinish(bool success, const QStringList& failed);

    QStringList m_listSources;
    QStringList m_listTargets;
    bool m_bOverwrite = false;
    std::atomic_bool m_bStop{false};
};
