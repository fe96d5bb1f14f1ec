#pragma once

#include <cstdint>
#include <vector>

#include <QMap>
#include <QObject>
#include <QPolygon>

// The latest real-time thermometry delivery of a thermal camera's live
// picture: up to 21 regions, each with its outline and temperatures. The
// outlines go out with SignalRealRect in window pixels; the window asks a
// region's temperatures when the operator clicks into the picture. The
// preview library of this client delivers no thermometry, but the object
// reads any delivery handed to it.
class CThermometricData : public QObject
{
    Q_OBJECT

public:
    static constexpr std::size_t kDataSize = 8540;
    static constexpr int kRegionCount = 21;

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

    void GetDataCallBack(void* pData, unsigned long uLength);
    void SetWndSize(int iWidth, int iHeight);
    // Region k, 0 to 20; another k gives a record with the no-data flag.
    ThermometricRegionStruct GetDataByRegionID(int k) const;

signals:
    void SignalRealRect(QMap<int, QPolygon> mapRects);

private:
    std::vector<std::uint8_t> m_data;
    int m_iWndWidth = 0;
    int m_iWndHeight = 0;
    bool m_bNoData = false;
};
