#pragma once

// Runs one vehicle-picture search of one camera under the "Searching..."
// wait, on its one road-traffic controller, and keeps the last successful
// result for the road-traffic page.

#include <cstdint>
#include <string>

#include <QMetaType>
#include <QObject>
#include <QPointer>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "KPX/Mutex.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "ui/MainWindow/Title/Intelligent/ReportSearchWait.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadtrafficSearch.h"

class QWidget;

namespace Dataloom {
class CDeviceLoginWaitManager;
}

namespace Corvane {

class CRoadTrafficSearchManager : public QObject, public CorvaGUIToolkit::CObjectSingleton<CRoadTrafficSearchManager>
{
    Q_OBJECT

public:
    struct SearchRoadTrafficParamStruct
    {
        corvane::CameraStruct struCamera;
        std::int64_t tStart = 0;
        std::int64_t tEnd = 0;
        std::int32_t iPictureType = 0;
        std::string strPlate;
        std::int32_t iProvince = 255;
    };

    explicit CRoadTrafficSearchManager(QObject* parent = nullptr);
    ~CRoadTrafficSearchManager() override;

    // The manager outlives the pages: each page names the window its wait
    // dialog opens over before it searches. A null widget is ignored.
    void SetParentWidget(QWidget* widget);

    // Returns once the wait dialog has closed (GUI thread).
    void SearchRoadTrafficData(const corvane::CameraStruct& camera, long startTime, long endTime, int pictureType,
                               const std::string& plate, int province);
    void GetRoadTrafficData(RoadTrafficDataStruct& out);

signals:
    void SignalRoadTrafficLoginFinished(const SearchRoadTrafficParamStruct& struParam);

private slots:
    void OnRoadTrafficLoginFinished(const SearchRoadTrafficParamStruct& struParam);
    void OnSearchRoadTrafficSucc();
    void OnCancelSearch();

private:
    void WaitForSearchRoadTrafficData(const SearchRoadTrafficParamStruct& struParam);

    CSearchRoadTrafficDataController* m_pController = nullptr;
    RoadTrafficDataStruct m_struResult;
    Dataloom::CDeviceLoginWaitManager* m_pLoginWaitManager = nullptr;
    CReportSearchWait m_wait;
    KPX_Mutex m_mutexResult;
    QPointer<QWidget> m_pParentWidget;
};

}  // namespace Corvane

Q_DECLARE_METATYPE(Corvane::CRoadTrafficSearchManager::SearchRoadTrafficParamStruct)
