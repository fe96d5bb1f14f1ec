#pragma once

// Runs one face-capture statistics search over cameras or groups and one or
// more periods under the "Searching..." wait: at most 16 reused controllers
// search at once, and every success is collected for the page.

#include <cstdint>
#include <vector>

#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QVector>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "KPX/Mutex.h"
#include "NuvexSDK/StatisticsQuery.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureModelType.h"
#include "ui/MainWindow/Title/Intelligent/ReportSearchItems.h"
#include "ui/MainWindow/Title/Intelligent/ReportSearchWait.h"

class QWidget;

namespace Dataloom {
class CDeviceLoginWaitManager;
}

namespace Corvane {

class CSearchFaceCaptureDataController;

struct FaceCaptureResultStruct
{
    std::int32_t iGroupID = -1;
    std::int32_t iCameraID = -1;
    std::int64_t tBegin = 4294967295LL;
    std::vector<NVX_FACECAPTURE_STATISTICS> vecStatistics;
};

class CFaceCaptureSearchManager : public QObject, public CorvaGUIToolkit::CObjectSingleton<CFaceCaptureSearchManager>
{
    Q_OBJECT

public:
    using GroupCameraStruct = ReportSearchItem;

    struct SearchFaceCaptureParamStruct
    {
        QVector<GroupCameraStruct> vecCameras;
        QVector<std::int64_t> vecBeginTimes;
        QVector<std::int64_t> vecEndTimes;
        std::int32_t iReportType = 0;
        bool bFlag = false;
    };

    explicit CFaceCaptureSearchManager(QObject* parent = nullptr);
    ~CFaceCaptureSearchManager() override;

    // The window later wait dialogs open over; a null widget is ignored.
    void SetParentWidget(QWidget* widget);

    // Each returns once the wait dialog has closed (GUI thread).
    void SearchFaceCaptureData(const corvane::CameraStruct& camera, QVector<long> beginTimes, QVector<long> endTimes,
                               int reportType, bool flag);
    void SearchFaceCaptureData(unsigned int groupId, QVector<long> beginTimes, QVector<long> endTimes, int reportType,
                               bool flag);
    void SearchFaceCaptureData(QVector<corvane::CameraStruct> cameras, long beginTime, long endTime, int reportType,
                               bool flag);
    void SearchFaceCaptureData(QVector<unsigned int> groupIds, long beginTime, long endTime, int reportType, bool flag);
    void GetFaceCaptureData(QVector<FaceCaptureResultStruct>& out);

    // An idle controller of the pool, a new one, or null when 16 are busy.
    CSearchFaceCaptureDataController* GetFreeSearchFaceCaptureDataController();

signals:
    void SignalFaceCaptureLoginFinished(SearchFaceCaptureParamStruct struParam);

private slots:
    void OnFaceCaptureLoginFinished(SearchFaceCaptureParamStruct struParam);
    void OnSearchFaceCaptureSucc(uint cameraId);
    void OnCancelSearch();

private:
    void WaitForSearchFaceCaptureData(SearchFaceCaptureParamStruct struParam);
    // Logs the request's devices in and runs it under the wait dialog.
    void RunSearch(const SearchFaceCaptureParamStruct& param, bool bLoginEmptyGUID);
    // Waits, polling, for an idle controller whose result is collected or
    // empty; null once the search is cancelled or out of time.
    CSearchFaceCaptureDataController* WaitForReusableController();
    bool IsCollected(const CSearchFaceCaptureDataController& controller) const;

    QVector<CSearchFaceCaptureDataController*> m_vecControllers;
    QVector<FaceCaptureResultStruct> m_vecResults;
    std::int32_t m_iMergeMode = MutiChannelSingleTime;
    Dataloom::CDeviceLoginWaitManager* m_pLoginWaitManager = nullptr;
    CReportSearchWait m_wait;
    KPX_Mutex m_mutexResult;
    QPointer<QWidget> m_pParentWidget;
};

}  // namespace Corvane

Q_DECLARE_METATYPE(Corvane::CFaceCaptureSearchManager::SearchFaceCaptureParamStruct)
