#pragma once

#include <mutex>

#include <QMap>
#include <QObject>
#include <QPolygon>

#include "Avlink/AvlinkRecords.h"
#include "CorvaPlayWindow/controller/LiveView/ThermometryRecord.h"

namespace corvane {
class ICamera;
}  // namespace corvane

namespace CorvaPlayWindow {

// The temperature rules a thermal camera recorded beside its video: the
// latest record the playback library delivered, the rules' outlines in
// window pixels and their measured values. The record arrives on the
// library's thread; the size and the read-outs are asked on the GUI thread,
// so the record is kept under a lock.
class CPlaybackThermometricData : public QObject
{
    Q_OBJECT

public:
    CPlaybackThermometricData();

    bool StartCallBack(const corvane::ICamera* camera);
    bool StopCallBack();
    void SetWndSize(int width, int height);
    void SetPort(long& port);
    // Library thread: takes over a new record of the reported length and
    // reports its outlines; one that does not fit is refused (see
    // CThermometryRecord::Assign).
    void GetDataCallBack(const void* data, unsigned long length);
    // The read-out of a rule slot (0 to 20) of the latest record.
    Avlink::TemperatureData GetDataByRegionID(int id) const;

signals:
    void SignalRealPlaybackRect(QMap<int, QPolygon> mapRects);

private:
    QMap<int, QPolygon> OutlinesNTS() const;

    mutable std::mutex m_mutex;
    CThermometryRecord m_record;
    int m_iWndWidth = 0;
    int m_iWndHeight = 0;
    long m_lPort = -1;
};

}  // namespace CorvaPlayWindow
