#pragma once

// Searches the heat map of one camera for one period on the camera's device,
// or on the storage server that records it, on a search thread of its own.

#include <cstdint>
#include <string>
#include <vector>

#include <QMap>

#include "libFoundry/RefCountedThreadSafe.h"
#include "logical/Entity/CameraStruct.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentSearchData.h"

struct tagNVX_HEATMAP_QUERY_COND;

namespace corvane {
class ICamera;
}

namespace Corvane {

struct HeatMapDataStruct
{
    QMap<int, double> mapTimeValues;
    // The encoded space heat picture as the device sent it; empty when none.
    std::vector<std::uint8_t> vecPicture;
    int iPictureLen = 0;
    std::int32_t iMaxHeatValue = 0;
    std::int32_t iMinHeatValue = 0;

    // Leaves the maximum and minimum as they are.
    void Clear();
};

struct SearchHeatMapDataParam
{
    const corvane::ICamera* pCamera = nullptr;
    std::int64_t tBegin = -1;
    std::int64_t tEnd = -1;
    int nReportType = 0;
};

struct SearchHeatMapDataParamThread
{
    int iUserID = -1;
    int iChannel = -1;
    bool bStorageFlag = false;
    int iStorageUserID = -1;
    unsigned int nStorageChannel = static_cast<unsigned int>(-1);
    std::int64_t tBegin = -1;
    std::int64_t tEnd = -1;
    int nReportType = 0;
};

class CSearchHeatMapDataCamera : public CIntelligentSearchData, public Foundry::CNonThreadSafe
{
public:
    CSearchHeatMapDataCamera();
    ~CSearchHeatMapDataCamera() override;

    bool SearchHeatMapData(const SearchHeatMapDataParam& param);
    void StartSearchEIT(const SearchHeatMapDataParamThread& param);
    bool SearchHeatMapData(HeatMapDataStruct& data, int userID, const tagNVX_HEATMAP_QUERY_COND& cond);
    bool GetStorageServerInfo(int& userID, unsigned int& channel, bool& flag, const corvane::ICamera* camera);
    bool IsSupportAddInfo(int userID, unsigned int channel);
    void GetHeatMapData(HeatMapDataStruct& data) const;
    void ClearData() override;
    void DisableParams();

private:
    // The outcome of the device path: capability check, then the query.
    bool SearchOnDevice(HeatMapDataStruct& data, const SearchHeatMapDataParamThread& param,
                        const tagNVX_HEATMAP_QUERY_COND& cond);
    void ReportState(const corvane::CameraStruct& camera, int state, int module = 0, int code = 0);

    const corvane::ICamera* m_pCamera = nullptr;
    corvane::CameraStruct m_struCamera;
    HeatMapDataStruct m_struHeatMapData;
};

}  // namespace Corvane
