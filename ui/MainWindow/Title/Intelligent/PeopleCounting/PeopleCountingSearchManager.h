#pragma once

// Runs one people-counting search over cameras or groups and one or more
// periods under the "Searching..." wait: logs the devices in, hands every
// camera and period to one of at most 16 reused controllers and keeps one
// result per camera, group and period for the page.

#include <cstdint>

#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QVector>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "KPX/Mutex.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCountingModelType.h"
#include "ui/MainWindow/Title/Intelligent/ReportSearchItems.h"
#include "ui/MainWindow/Title/Intelligent/ReportSearchWait.h"

class QWidget;

namespace Dataloom {
class CDeviceLoginWaitManager;
}

namespace Corvane {

class CSearchPeopleCountingDataController;

using SearchPeopleCountingItemStruct = ReportSearchItem;

struct PeopleCountingResultStruct
{
    std::int32_t iGroupID = -1;
    unsigned int nCameraID = 0;
    std::int64_t tBegin = 4294967295LL;
    PeopleCountingDataStruct struData;
};

class CPeopleCountingSearchManager : public QObject,
                                     public CorvaGUIToolkit::CObjectSingleton<CPeopleCountingSearchManager>
{
    Q_OBJECT

public:
    struct SearchPeopleCountingParamStruct
    {
        QVector<SearchPeopleCountingItemStruct> vecItems;
        QVector<std::int64_t> vecBeginTimes;
        QVector<std::int64_t> vecEndTimes;
        int nType = 0;
        bool bFlag = false;
    };

    explicit CPeopleCountingSearchManager(QObject* parent = nullptr);
    ~CPeopleCountingSearchManager() override;

    // Each returns once the search has ended or been cancelled (GUI thread);
    // flag is the page's smart-capability flag.
    void SearchPeopleCountingData(corvane::CameraStruct& camera, QVector<long> beginTimes, QVector<long> endTimes,
                                  int type, bool flag);
    void SearchPeopleCountingData(unsigned int groupId, QVector<long> beginTimes, QVector<long> endTimes, int type,
                                  bool flag);
    void SearchPeopleCountingData(QVector<corvane::CameraStruct> cameras, long beginTime, long endTime, int type,
                                  bool flag);
    void SearchPeopleCountingData(QVector<unsigned int> groupIds, long beginTime, long endTime, int type, bool flag);
    void GetPeopleCountingData(QVector<PeopleCountingResultStruct>& out);

    // The window the wait dialog and the failure messages show over; a null
    // widget leaves the one set before.
    void SetParentWidget(QWidget* parent);
    QWidget* GetParentWidget() const;

signals:
    void SignalPeopleCountingLoginFinished(SearchPeopleCountingParamStruct struParam);

private slots:
    void OnCancelSearch();
    void OnPeopleCountingLoginFinished(SearchPeopleCountingParamStruct struParam);
    void OnSearchPeopleCountingSucc(uint idCamera);

private:
    // Completes the items' search with its ranges, type and flag, logs in to
    // their devices (withEmpty as ReportSearchItems::DeviceGUIDs takes it) and waits.
    void SearchRanges(SearchPeopleCountingParamStruct& param, const QVector<long>& beginTimes,
                      const QVector<long>& endTimes, int type, bool flag, bool withEmpty);
    void WaitForSearchPeopleCountingData(const SearchPeopleCountingParamStruct& struParam);
    // Empties the results and takes the mode; false when a search by group
    // or list has no group tree to read, and nothing is searched.
    bool BeginSearch(int mode);
    // An idle controller of the pool, a new one, or null when 16 are busy.
    CSearchPeopleCountingDataController* GetFreeSearchPeopleCountingDataController();
    // Waits, polling, for an idle controller with no data or whose result
    // is kept; null once the search is cancelled or out of time.
    CSearchPeopleCountingDataController* WaitForReusableController();
    // Whether a result of the mode's kind is kept for what controller last searched.
    bool IsKept(const CSearchPeopleCountingDataController& controller, bool forDispatch) const;

    QVector<CSearchPeopleCountingDataController*> m_vecControllers;
    QVector<PeopleCountingResultStruct> m_vecResults;
    int m_nMode = OneCameraTwoPeriods;
    Dataloom::CDeviceLoginWaitManager* m_pLoginWaitManager = nullptr;
    CReportSearchWait m_wait;
    KPX_Mutex m_mutexResult;
    QPointer<QWidget> m_pParentWidget;
};

}  // namespace Corvane

Q_DECLARE_METATYPE(Corvane::CPeopleCountingSearchManager::SearchPeopleCountingParamStruct)
