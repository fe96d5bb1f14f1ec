#pragma once

#include <cstdint>
#include <mutex>
#include <set>
#include <vector>

#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QPolygon>

#include "NuvexSDK/ManualThermometry.h"

namespace corvane {
class ICamera;
}

// The device side of manual thermometry for the camera of one live video
// window: rules added and removed on the camera, and the camera's batches of
// measurements, which arrive on the device SDK's thread and leave as copies
// in signals for the GUI thread. The records and outlines the SDK's thread
// writes are kept under a lock, which no signal is sent under.
class CLiveManualThermometryData : public QObject
{
    Q_OBJECT

public:
    // A rule as reported, with its outline in window pixels.
    struct LiveManualStruct
    {
        NVX_SDK_MANUAL_THERMOMETRY struManualThermometry;
        QPolygon polygon;
    };

    struct ManualTherResultStruct
    {
        float fMaxTemperature = 0;
        float fMinTemperature = 0;
        float fAverageTemperature = 0;
        float fTemperatureDiff = 0;
        float fPointTemperature = 0;
        std::int32_t iThermometryUnit = 0;
        std::int32_t iRuleType = 0;
        bool bNoData = false;
    };

    CLiveManualThermometryData();
    ~CLiveManualThermometryData() override;

    bool StartCallBack(corvane::ICamera* pCamera);
    // False when no callback runs; returns once no report of the camera runs.
    bool StopCallBack();
    // The video picture's size, which outlines are laid in.
    void SetWndSize(int iWidth, int iHeight);
    bool ManualTherData(float fX1, float fY1, float fX2, float fY2, int iType, corvane::ICamera* pCamera);
    bool SetManualThermometryPoint(corvane::ICamera* pCamera, std::vector<tagNVX_VCA_POINT> vecPoints);
    bool DeleteManualTherData(corvane::ICamera* pCamera, int iRuleID);
    bool DeleteAllManualTherData(corvane::ICamera* pCamera);
    void DeleteAllManualTherData();
    // The rule's values, each rounded to one decimal.
    ManualTherResultStruct GetDataByRegion(const tagNVX_SDK_MANUALTHERM_RULE& struRule) const;
    static bool PointCompare(tagNVX_VCA_POINT a, tagNVX_VCA_POINT b);
    static bool RegionCompare(tagNVX_VCA_POLYGON a, tagNVX_VCA_POLYGON b);
    std::uint32_t GetSDKErrorCode() const { return m_uSDKErrorCode; }
    bool GetManualThermalCallBackState() const { return m_bCallBackRunning; }
    // Whether the camera's reports are subscribed now.
    bool IsReporting() const { return m_iHandle >= 0; }
    // The SDK's thread: one report of the camera.
    void GetDataCallBackFromSDK(void* pBuffer, unsigned long uLength);
    bool HasNoData() const;
    std::vector<NVX_SDK_MANUAL_THERMOMETRY> Rules() const;

signals:
    void SignalManualThermometryRect(QMap<int, CLiveManualThermometryData::LiveManualStruct> m_mapLiveManualStruct);
    void SignalManualThermometryData(std::vector<NVX_SDK_MANUAL_THERMOMETRY> vcManualThermometryData);
    void SignalManualThermometryCancelID(int iRuleID);

private:
    // False with the SDK's error kept and recorded as the last error.
    bool SdkFailed(bool keepCode);
    // Sends a report's outcome on the SDK's thread; nothing else.
    void Publish(bool bBatchClosed, const QMap<int, LiveManualStruct>& mapOutlines,
                 const std::vector<NVX_SDK_MANUAL_THERMOMETRY>& vecRules);
    // A rule reaching outside the picture is logged once a subscription.
    void NoteOutsideNTS(const tagNVX_SDK_MANUALTHERM_RULE& rule);

    mutable std::mutex m_mutex;
    NVX_SDK_MANUAL_THERMOMETRY m_struCurrent;
    std::vector<NVX_SDK_MANUAL_THERMOMETRY> m_vecRules;
    std::vector<NVX_SDK_MANUAL_THERMOMETRY> m_vecBatch;
    QMap<int, LiveManualStruct> m_mapBatchOutlines;
    int m_iWndWidth = 0;
    int m_iWndHeight = 0;
    bool m_bNoData = false;
    std::set<std::uint8_t> m_setOutsideLogged;

    // The GUI thread's own.
    int m_iHandle = -1;
    std::uint32_t m_uSDKErrorCode = 0;
    bool m_bCallBackRunning = false;
};

// A rule's outline in a window of the size, in pixels: a region's or line's
// points, or the point, leaving out points at (0, 0), which a camera sends
// for none. A fraction of the picture outside 0 to 1, or no number at all, is
// taken to the picture's edge (0 for no number).
QPolygon ManualRuleOutline(const tagNVX_SDK_MANUALTHERM_RULE& rule, int width, int height);
// Whether a point of the outline lay outside the picture.
bool ManualRuleLeavesPicture(const tagNVX_SDK_MANUALTHERM_RULE& rule);

// The SDK's callback: hands the buffer to the object in pUser.
void RealTemperatrueCallBack(std::uint32_t uType, void* pBuffer, std::uint32_t uLength, void* pUser);

Q_DECLARE_METATYPE(CLiveManualThermometryData::LiveManualStruct)
Q_DECLARE_METATYPE(std::vector<NVX_SDK_MANUAL_THERMOMETRY>)
