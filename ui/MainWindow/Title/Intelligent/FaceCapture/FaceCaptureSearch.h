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
#include "logical/Entity/CameraStruct.h"
#include "ui/MainWindow/Title/Intelligent/AbstractSearchIntelligentController.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentSearchData.h"

namespace corvane {
class ICamera;
}

namespace Corvane {

struct SearchFaceCaptureDataParam
{
    const corvane::ICamera* pCamera = nullptr;
    std::int64_t tBegin = -1;
    std::int64_t tEnd = -1;
    int nReportType = 0;
    // Carried for the manager; the search does not read it.
    bool bStatistics = false;
};

struct SearchFaceCaptureDataParamThread
{
    int iUserID = -1;
    int iChannel = -1;
    int iStorageUserID = -1;
    unsigned int nStorageChannel = static_cast<unsigned int>(-1);
    std::int64_t tBegin = -1;
    std::int64_t tEnd = -1;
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
    bool IsSupportAddInfo(int userID, unsigned int channel);
    bool GetStorageServerInfo(int& userID, unsigned int& channel, const corvane::ICamera* camera) const;
    void ClearData() override;
    void GetFaceCaptureData(FaceCaptureDataStruct& data) const;
    void DisableParams();

private:
    // The camera's device after a storage server that could not answer.
    bool SearchOnGatedDevice(FaceCaptureDataStruct& data, const SearchFaceCaptureDataParamThread& param);
    void ReportState(const corvane::CameraStruct& camera, int state, int module = 0, int code = 0);

    const corvane::ICamera* m_pCamera = nullptr;
    corvane::CameraStruct m_struCamera;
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

    void Interrupt() override;
    void ClearData() override;
    void Clear() override;
    QString GetSearchFailedUiInfo() const override;

    const corvane::ICamera* GetCamera() const { return m_pCamera; }
    corvane::CameraStruct GetCameraStruct() const { return m_struCamera; }
    long GetBeginTime() const { return m_tBegin; }
    long GetEndTime() const { return m_tEnd; }
    int GetGroupID() const { return m_iGroupID; }
    // Empty while a search runs.
    void GetFaceCaptureData(FaceCaptureDataStruct& data) const;

private:
    std::unique_ptr<CSearchFaceCaptureDataCamera> m_pSearcher;
    const corvane::ICamera* m_pCamera = nullptr;
    int m_iGroupID = -1;
    corvane::CameraStruct m_struCamera;
    long m_tBegin = -1;
    long m_tEnd = -1;
};

}  // namespace Corvane
