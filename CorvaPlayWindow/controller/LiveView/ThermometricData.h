#pragma once

#include <cstdint>
#include <mutex>

#include <QMap>
#include <QObject>
#include <QPolygon>

#include "CorvaPlayWindow/controller/LiveView/ThermometryRecord.h"

// The latest real-time thermometry delivery of a thermal camera's live
// picture: up to 21 regions, each with its outline and temperatures. The
// outlines go out with SignalRealRect in window pixels; the window asks a
// region's temperatures when the operator clicks into the picture. The
// preview library of this client delivers no thermometry, but the object
// reads any delivery handed to it. Deliveries come on the library's thread,
// the size and the read-outs on the GUI thread: all is kept under a lock.
class CThermometricData : public QObject
{
    Q_OBJECT

public:
    static constexpr std::size_t kDataSize = CorvaPlayWindow::CThermometryRecord::kBufferSize;
    static constexpr int kRegionCount = CorvaPlayWindow::CThermometryRecord::kRegionCount;

    struct ThermometricRegionStruct
    {
        float fMaxTemperature = 0;
        float fMinTemperature = 0;
        float fAverageTemperature = 0;
        float fTemperatureDiff = 0;
        float fCurTemperature = 0;
        std::int32_t iThermometryUnit = 0;
        bool bNoData = false;
        std::int32_t iRegionKind = 0;
    };

    CThermometricData();

    // Library thread: uLength is the size the library reported; a record
    // that does not fit is refused (see CThermometryRecord::Assign).
    void GetDataCallBack(const void* pData, unsigned long uLength);
    void SetWndSize(int iWidth, int iHeight);
    // Region k, 0 to 20; another k gives a record with the no-data flag.
    ThermometricRegionStruct GetDataByRegionID(int k) const;

signals:
    void SignalRealRect(QMap<int, QPolygon> mapRects);

private:
    QMap<int, QPolygon> OutlinesNTS() const;
    // Sends the outlines on the library's thread; nothing else.
    void Publish(const QMap<int, QPolygon>& mapRects);

    mutable std::mutex m_mutex;
    CorvaPlayWindow::CThermometryRecord m_record;
    int m_iWndWidth = 0;
    int m_iWndHeight = 0;
};
