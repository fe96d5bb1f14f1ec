#pragma once

// Face-capture statistics of one camera for one period, asked of the storage
// server that records the camera or of the camera's device, on a search
// thread of its own; and the controller that turns its states into signals.

#include <cstdint>
#include <memory>
#include <vector>

#include <QString>

#include "NuvexSDK/StatisticsQuery.h"
#include "libFoundry/RefCountedThreadSafe.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "ui/MainWindow/Title/Intelligent/AbstractSearchIntelligentController.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentSearchData.h"

namespace corvane {
class ICamera;
}

namespace Corvane {

struct SearchFaceCaptureDataParam : SearchRequestParam
{
    int nReportType = 0;
    // Carried for the manager; the search does not read it.
    bool bStatistics = false;
};

struct SearchFaceCaptureDataParamThread : SearchTargetParam
{
    int nReportType = 0;
    bool bStatistics = false;
};

struct FaceCaptureDataStruct
{
    // As the device returned them, in its order.
    std::vector<NVX_FACECAPTURE_STATISTICS> vecStatistics;
};

class CSearchFaceCaptureDataCamera : public CIntelligentSearchData, public Foundry::CNonThreadSafe
{
public:
    CSearchFaceCaptureDataCamera();
    ~CSearchFaceCaptureDataCamera() override;

    // GUI thread: ends the previous search, checks the request, starts the thread.
    bool SearchFaceCaptureData(const SearchFaceCaptureDataParam& param);
    void StartSearchEIT(const SearchFaceCaptureDataParamThread& param);
    // One statistics query on one login.
    bool SearchFaceCaptureData(FaceCaptureDataStruct& data, int userID, const tagNVX_FACECAPTURE_STATISTICS_COND& cond);
    void ClearData() override;
    void GetFaceCaptureData(FaceCaptureDataStruct& data) const;

private:
    // The camera's device after a storage server that could not answer.
    bool SearchOnGatedDevice(FaceCaptureDataStruct& data, const SearchFaceCaptureDataParamThread& param);

    std::vector<NVX_FACECAPTURE_STATISTICS> m_vecStatistics;
};

class CSearchFaceCaptureDataController : public CAbstractSearchIntelligentController
{
    Q_OBJECT

public:
    explicit CSearchFaceCaptureDataController(QObject* parent = nullptr);
    ~CSearchFaceCaptureDataController() override;

    // GUI thread; the result is the new searching flag.
    bool SearchFaceCaptureData(const corvane::ICamera* camera, long beginTime, long endTime, int reportType,
                               unsigned int groupId, bool flag);

    QString GetSearchFailedUiInfo() const override;

    int GetGroupID() const { return m_iGroupID; }
    // Empty while a search runs.
    void GetFaceCaptureData(FaceCaptureDataStruct& data) const;

private:
    std::unique_ptr<CSearchFaceCaptureDataCamera> m_pSearcher;
    int m_iGroupID = -1;
};

}  // namespace Corvane
