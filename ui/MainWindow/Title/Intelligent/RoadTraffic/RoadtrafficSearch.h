#pragma once

// Searches the vehicle pictures of one camera on the storage server that
// records it, then on its own device, on a search thread of its own.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "NuvexSDK/PictureRecords.h"
#include "libFoundry/RefCountedThreadSafe.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "ui/MainWindow/Title/Intelligent/AbstractSearchIntelligentController.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentSearchData.h"

namespace corvane {
class ICamera;
}

namespace Corvane {

struct RoadTrafficDataStruct
{
    // The picture records a search keeps at most: 100,000 records of 164
    // bytes (16 MB), as many rows as the client's log search keeps.
    static constexpr std::size_t kMostRecords = 100000;

    std::vector<NVX_FIND_PICTURE> vecRecords;
    int iLoginID = -1;
    // The device had more records than kMostRecords: the first ones are kept.
    bool bCut = false;

    // No records, login -1, not cut.
    void Clear();
};

struct SearchRoadTrafficDataParam : SearchRequestParam
{
    int iPictureType = 0;
    std::string strPlate;
    int iProvince = 0;
};

struct SearchRoadTrafficDataParamThread : SearchTargetParam
{
    int iPictureType = 0;
    std::string strPlate;
    int iProvince = 0;
};

class CSearchRoadTrafficDataCamera : public CIntelligentSearchData, public Foundry::CNonThreadSafe
{
public:
    CSearchRoadTrafficDataCamera();
    ~CSearchRoadTrafficDataCamera() override;

    // GUI thread: ends the previous search, checks the request, starts the thread.
    bool SearchRoadTrafficData(const SearchRoadTrafficDataParam& param);
    void StartSearchEIT(const SearchRoadTrafficDataParamThread& param);
    // One picture query on one login; past RoadTrafficDataStruct::kMostRecords
    // it ends (logged) with the records kept and data cut.
    bool SearchRoadTrafficData(RoadTrafficDataStruct& data, int loginId, const tagNVX_FIND_PICTURE_PARAM& condition);
    bool IsSupportAbility(int loginId, int channel, int pictureType);
    void ClearData() override;
    void GetRoadTrafficData(RoadTrafficDataStruct& data) const;

private:
    // The camera path: capability check on the device, then the query.
    bool SearchOnDevice(RoadTrafficDataStruct& data, const SearchRoadTrafficDataParamThread& param,
                        tagNVX_FIND_PICTURE_PARAM& condition);

    RoadTrafficDataStruct m_struRoadTrafficData;
};

class CSearchRoadTrafficDataController : public CAbstractSearchIntelligentController
{
    Q_OBJECT

public:
    explicit CSearchRoadTrafficDataController(QObject* parent = nullptr);
    ~CSearchRoadTrafficDataController() override;

    // GUI thread; the result is the new searching flag.
    bool SearchRoadTrafficData(const corvane::ICamera* camera, long beginTime, long endTime, int pictureType,
                               std::string plate, int province);
    QString GetSearchFailedUiInfo() const override;

    // Empty while a search runs.
    void GetRoadTrafficData(RoadTrafficDataStruct& data) const;

private:
    std::unique_ptr<CSearchRoadTrafficDataCamera> m_pSearcher;
};

}  // namespace Corvane
