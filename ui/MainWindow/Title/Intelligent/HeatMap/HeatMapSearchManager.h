#pragma once

// Runs one heat-map search over a list of cameras under the "Searching..."
// wait: logs the devices in, hands each camera to one of at most 16 reused
// controllers and keeps each successful camera's data for the page.

#include <cstdint>

#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QVector>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "KPX/Mutex.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch.h"
#include "ui/MainWindow/Title/Intelligent/ReportSearchWait.h"

class QWidget;

namespace Dataloom {
class CDeviceLoginWaitManager;
}

namespace Corvane {

class CSearchHeatMapDataController;

class CHeatMapSearchManager : public QObject, public CorvaGUIToolkit::CObjectSingleton<CHeatMapSearchManager>
{
    Q_OBJECT

public:
    struct SearchHeatMapParamStruct
    {
        QVector<corvane::CameraStruct> vecCameras;
        std::int64_t tBegin = 4294967295LL;
        std::int64_t tEnd = 4294967295LL;
        int nType = 0;
    };

    explicit CHeatMapSearchManager(QObject* parent = nullptr);
    ~CHeatMapSearchManager() override;

    // The manager outlives the pages: each page names the window its wait
    // dialog opens over before it searches. A null widget is ignored.
    void SetParentWidget(QWidget* widget);

    // Returns once the search has ended or been cancelled (GUI thread).
    void SearchHeatMapData(QVector<corvane::CameraStruct> cameras, long beginTime, long endTime, int type);
    void GetHeatMapData(QMap<unsigned int, HeatMapDataStruct>& out);

signals:
    void SignalHeatMapLoginFinished(SearchHeatMapParamStruct struParam);

private slots:
    void OnCancelSearch();
    void OnHeatMapLoginFinished(SearchHeatMapParamStruct struParam);
    void OnSearchHeatMapSucc(uint idCamera);
    void OnSearchHeatMapFailed(uint idCamera);

private:
    void WaitForSearchHeatMapData(SearchHeatMapParamStruct struParam);
    CSearchHeatMapDataController* GetFreeSearchHeatMapDataController();
    // Waits, polling, for an idle controller whose camera has an outcome;
    // null once the search is cancelled or out of time.
    CSearchHeatMapDataController* WaitForReusableController();
    bool HasOutcome(unsigned int idCamera);

    QVector<CSearchHeatMapDataController*> m_vecControllers;
    QMap<unsigned int, HeatMapDataStruct> m_mapResults;
    QVector<unsigned int> m_vecFailedCameras;
    Dataloom::CDeviceLoginWaitManager* m_pLoginWaitManager = nullptr;
    CReportSearchWait m_wait;
    KPX_Mutex m_mutexResult;
    QPointer<QWidget> m_pParentWidget;
};

}  // namespace Corvane

Q_DECLARE_METATYPE(Corvane::CHeatMapSearchManager::SearchHeatMapParamStruct)
