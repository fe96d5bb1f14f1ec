#pragma once

// Searches the heat map of one camera for one period on the camera's device,
// or on the storage server that records it, on a search thread of its own.

#include <cstdint>
#include <vector>

#include <QMap>

#include "libFoundry/RefCountedThreadSafe.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentSearchData.h"

struct tagNVX_HEATMAP_QUERY_COND;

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

struct SearchHeatMapDataParam : SearchRequestParam
{
    int nReportType = 0;
};

struct SearchHeatMapDataParamThread : SearchTargetParam
{
    bool bStorageFlag = false;
    int nReportType = 0;
};

class CSearchHeatMapDataCamera : public CIntelligentSearchData, public Foundry::CNonThreadSafe
{
public:
    // The longest heat picture read. The record tells no width or height: the
    // picture is one JPEG frame of the camera, held to the 12 MiB bound of the
    // alarm pictures, which are such frames too. A query announcing a longer
    // one fails (device SDK, NVX_ERR_BUFFER_TOO_SMALL).
    static constexpr std::uint32_t kMostPictureBytes = 0xC00000;

    CSearchHeatMapDataCamera();
    ~CSearchHeatMapDataCamera() override;

    bool SearchHeatMapData(const SearchHeatMapDataParam& param);
    void StartSearchEIT(const SearchHeatMapDataParamThread& param);
    bool SearchHeatMapData(HeatMapDataStruct& data, int userID, const tagNVX_HEATMAP_QUERY_COND& cond);
    // The lookup with the storage switch a storage-server device reports.
    bool GetStorageServerInfo(int& userID, unsigned int& channel, bool& flag, const corvane::ICamera* camera);
    void GetHeatMapData(HeatMapDataStruct& data) const;
    void ClearData() override;

private:
    // The outcome of the device path: capability check, then the query.
    bool SearchOnDevice(HeatMapDataStruct& data, const SearchHeatMapDataParamThread& param,
                        const tagNVX_HEATMAP_QUERY_COND& cond);

    HeatMapDataStruct m_struHeatMapData;
};

}  // namespace Corvane
