#pragma once

#include <atomic>
#include <string>

#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include "NuvexSDK/LogRecords.h"

namespace CorvaGUIToolkit {
class CTreeViewItem;
}
using CorvaGUIToolkit::CTreeViewItem;

// The recorder edition's log search: the recorder service's two logs through
// the device SDK, then the client's own operation log, at most 90,000 rows in
// all. Rows go out in pages of at most 5,000 (SignalSetLogInfoToView); after
// each page the run waits until StartNow or Stop. Only a page's rows and one
// device search's records are held at a time.
class CStornixLogSearchThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int kPageRows = 5000;
    static constexpr int kMaxRows = 90000;
    static constexpr unsigned kOperationPage = 2000;

    explicit CStornixLogSearchThread(QObject* parent = nullptr);
    ~CStornixLogSearchThread() override;

    // Set while no run is active; the times are copied when the run begins.
    void SetQueryInfo(int loginHandle, NVX_TIME* begin, NVX_TIME* end);
    bool StartThread();
    void StartNow();
    void Stop();
    // The recorder's channel of that number by name; empty while the client
    // knows no recorder device.
    std::string FindChannelByChannelNo(unsigned int channel) const;
    void GetStornixDevice();
    // How long to wait before asking a device that is still searching again.
    void SetPollInterval(int milliseconds);

signals:
    void SignalSetLogInfoToView(QList<CTreeViewItem*> vsResults, int iCurrentPos, int iTotal);
    void SignalOver();

protected:
    void run() override;

private:
    // Hands the page over and waits for StartNow or Stop; false once stopped.
    bool Deliver(QList<CTreeViewItem*>& page, int position, int total);
    void SearchOperationLog(const NVX_TIME& begin, const NVX_TIME& end, int& taken);

    int m_nLoginHandle = -1;
    NVX_TIME m_struBegin{};
    NVX_TIME m_struEnd{};
    bool m_bTimesSet = false;
    std::atomic<bool> m_bStop{false};
    std::atomic<int> m_nPollIntervalMs{5};
    QWaitCondition m_pageWait;
    QMutex m_mutex;
};
