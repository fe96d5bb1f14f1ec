#pragma once

#include <atomic>
#include <memory>

#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include "ui/Stornix/ChannelLists.h"

class QStandardItemModel;
struct tagNVX_IPPARACFG_V40;

// Logs into each address of a range in turn, fills the add dialog's channel
// table with the channels the recorder does not record yet (one offline row
// for a device that refuses) and hands the dialog one chosen-channel record
// per row. Results reach the GUI thread by queued calls only; a cancel stops
// before the next address; the destructor waits for the run to end.
class CLoginDevThread : public QThread
{
    Q_OBJECT

public:
    // Reads the recorder's table on the creating thread; the model stays the caller's.
    CLoginDevThread(QStandardItemModel* model, const QList<QString>& addresses, const QString& userName,
                    const QString& password, unsigned int port);
    ~CLoginDevThread() override;

    void stop();
    void StartNow();
    bool HasAddedInStornix(const QString& address, unsigned int port, int channel) const;
    // On the model's thread: one row (number, address, channel, state).
    void InsertChannelItem(const QString& address, int channel, bool online);

public slots:
    void OnStopThread();

signals:
    void SignalLoginEnd(const QList<ADD_DEV_CHANNEL_INFO>& listDevChannel);
    void SignalOver();

protected:
    void run() override;

private:
    // The run's end: the records (none without a model), then the end itself,
    // queued to the dialog; a frame of its own for ThreadSanitizer's suppression.
    // Last, it marks the run ended for the destructor.
    void PostEnd(const QList<ADD_DEV_CHANNEL_INFO>* records);
    // Appends the device's rows and records; queued to the model's thread.
    void AddRow(QList<ADD_DEV_CHANNEL_INFO>& records, const QString& address, int channel, bool online);

    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bEnded{false};
    std::unique_ptr<tagNVX_IPPARACFG_V40> m_pIpParaCfg;
    QStandardItemModel* m_pChannelModel = nullptr;
    QList<QString> m_listAddress;
    QString m_strUserName;
    QString m_strPassword;
    unsigned int m_uiPort = 0;
    QMutex m_mutex;
    QWaitCondition m_waitCondition;
};
