#pragma once

#include <atomic>
#include <memory>

#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include "ui/Stornix/ChannelLists.h"

struct tagNVX_IPPARACFG_V40;

// Places the chosen channels into free slots of its own copy of the
// recorder's table and writes the table once. Results reach the GUI thread
// by queued signals only: SignalAddEnd with what was placed, then
// SignalFailed when the recorder refused the table, or SignalOver naming the
// channels that found no slot. The page takes the table over only once the
// recorder accepted it (TakeAcceptedRecord, after run() ended). The destructor waits for run().
class CAddChannelThread : public QThread
{
    Q_OBJECT

public:
    CAddChannelThread(const QList<tagAddDevChannelInfo>& channels, const tagNVX_IPPARACFG_V40& record, int login);
    ~CAddChannelThread() override;

    void stop();
    void StartNow();
    // Copies the table into out when the recorder accepted it; false, out untouched, otherwise.
    bool TakeAcceptedRecord(tagNVX_IPPARACFG_V40& out) const;

public slots:
    void OnStopThread();

signals:
    void SignalAddEnd(const QList<ADDED_CHANN_INFO>& listDevChannel);
    void SignalOver(const QString& strFailedInfo);
    void SignalFailed(const QString& strFailedInfo);

protected:
    void run() override;

private:
    bool m_bStop = false;
    QList<tagAddDevChannelInfo> m_listChannel;
    QList<tagAddedChannInfo> m_listAddedChannel;
    mutable QMutex m_mutex;
    QWaitCondition m_waitCondition;
    std::unique_ptr<tagNVX_IPPARACFG_V40> m_pIpParaCfg;
    // Stored as run()'s last act: its acquire reading orders the table and
    // the rest of run() for the page, in plain sight of ThreadSanitizer,
    // unlike a Qt lock or QThread::wait.
    std::atomic<bool> m_bAccepted{false};
    int m_iUserID = -1;
    QString m_strFailedInfo;
};
