#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearchManager.h"

#include <algorithm>

#include <QWidget>

#include "Dataloom/DeviceLoginWaitManager.h"
#include "Dataloom/PublicClientController.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/SearchPeopleCountingDataController.h"

namespace Corvane {

namespace people_counting_search_manager {

constexpr int kMaxControllers = 16;

}  // namespace people_counting_search_manager

CPeopleCountingSearchManager::CPeopleCountingSearchManager(QObject* parent)
    : QObject(parent), m_pLoginWaitManager(new Dataloom::CDeviceLoginWaitManager(this)), m_wait(m_pLoginWaitManager)
{
    qRegisterMetaType<SearchPeopleCountingParamStruct>("SearchPeopleCountingParamStruct");
    connect(this, &CPeopleCountingSearchManager::SignalPeopleCountingLoginFinished, this,
            &CPeopleCountingSearchManager::OnPeopleCountingLoginFinished, Qt::AutoConnection);
}

CPeopleCountingSearchManager::~CPeopleCountingSearchManager() = default;

void CPeopleCountingSearchManager::SetParentWidget(QWidget* parent)
{
    if (parent)
        m_pParentWidget = parent;
}

QWidget* CPeopleCountingSearchManager::GetParentWidget() const
{
    return m_pParentWidget.data();
}

bool CPeopleCountingSearchManager::BeginSearch(int mode)
{
    {
        KPX_Guard guard(m_mutexResult);
        m_vecResults.clear();
    }
    m_nMode = mode;
    return mode == OneCameraTwoPeriods || ReportSearchItems::HasGroupModel();
}

void CPeopleCountingSearchManager::SearchPeopleCountingData(corvane::CameraStruct& camera, QVector<long> beginTimes,
                                                            QVector<long> endTimes, int type, bool flag)
{
    BeginSearch(OneCameraTwoPeriods);
    SearchPeopleCountingParamStruct param;
    param.vecItems.append({-1, camera});
    SearchRanges(param, beginTimes, endTimes, type, flag, true);
}

void CPeopleCountingSearchManager::SearchPeopleCountingData(unsigned int groupId, QVector<long> beginTimes,
                                                            QVector<long> endTimes, int type, bool flag)
{
    SearchPeopleCountingParamStruct param;
    if (!BeginSearch(OneGroupTwoPeriods) || !ReportSearchItems::AppendGroupCameras(param.vecItems, {groupId}))
        return;
    SearchRanges(param, beginTimes, endTimes, type, flag, false);
}

void CPeopleCountingSearchManager::SearchPeopleCountingData(QVector<corvane::CameraStruct> cameras, long beginTime,
                                                            long endTime, int type, bool flag)
{
    if (!BeginSearch(MultiCameraOnePeriod))
        return;
    SearchPeopleCountingParamStruct param;
    param.vecItems = ReportSearchItems::Ungrouped(cameras);
    SearchRanges(param, {beginTime}, {endTime}, type, flag, false);
}

void CPeopleCountingSearchManager::SearchPeopleCountingData(QVector<unsigned int> groupIds, long beginTime,
                                                            long endTime, int type, bool flag)
{
    SearchPeopleCountingParamStruct param;
    if (!BeginSearch(MultiGroupOnePeriod) || !ReportSearchItems::AppendGroupCameras(param.vecItems, groupIds))
        return;
    SearchRanges(param, {beginTime}, {endTime}, type, flag, false);
}

void CPeopleCountingSearchManager::SearchRanges(SearchPeopleCountingParamStruct& param, const QVector<long>& beginTimes,
                                                const QVector<long>& endTimes, int type, bool flag, bool withEmpty)
{
    param.vecBeginTimes = ReportSearchItems::ToTimes(beginTimes);
    param.vecEndTimes = ReportSearchItems::ToTimes(endTimes);
    param.nType = type;
    param.bFlag = flag;
    m_pLoginWaitManager->MultiNoWaitLogin(ReportSearchItems::DeviceGUIDs(param.vecItems, withEmpty));
    WaitForSearchPeopleCountingData(param);
}

// Runs under the wait dialog: the worker waits for the logins, the GUI
// thread dispatches, the worker waits for the controllers; every wait is
// bounded and Cancel ends them.
void CPeopleCountingSearchManager::WaitForSearchPeopleCountingData(const SearchPeopleCountingParamStruct& struParam)
{
    CReportSearchWait::Phases phases;
    phases.waitLogins = [this] { m_pLoginWaitManager->EmptyWaiteFunctionForMultiDevice(); };
    phases.handOver = [this, &struParam] { emit SignalPeopleCountingLoginFinished(struParam); };
    phases.controllers = [this] {
        return std::vector<CAbstractSearchIntelligentController*>(m_vecControllers.begin(), m_vecControllers.end());
    };
    m_wait.Run(m_pParentWidget.data(), tr("Searching..."), phases, [this] { OnCancelSearch(); });
}

void CPeopleCountingSearchManager::GetPeopleCountingData(QVector<PeopleCountingResultStruct>& out)
{
    out.clear();
    KPX_Guard guard(m_mutexResult);
    out = m_vecResults;
}

void CPeopleCountingSearchManager::OnCancelSearch()
{
    m_wait.Cancel();
}

void CPeopleCountingSearchManager::OnPeopleCountingLoginFinished(SearchPeopleCountingParamStruct struParam)
{
    if (!m_wait.BeginDispatch())
        return;
    CPublicClientController* client = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    const int ranges = std::min(struParam.vecBeginTimes.size(), struParam.vecEndTimes.size());
    bool bStopped = false;
    for (int i = 0; client && !bStopped && i < ranges; ++i) {
        for (const SearchPeopleCountingItemStruct& item : struParam.vecItems) {
            const corvane::ICamera* camera = client->GetICameraByID(item.struCamera.CameraID);
            if (!camera)
                continue;
            CSearchPeopleCountingDataController* controller = GetFreeSearchPeopleCountingDataController();
            if (!controller)
                controller = WaitForReusableController();
            if (!controller) {
                bStopped = true;
                break;
            }
            controller->SearchPeopleCountingData(camera, static_cast<long>(struParam.vecBeginTimes[i]),
                                                 static_cast<long>(struParam.vecEndTimes[i]), struParam.nType,
                                                 static_cast<unsigned int>(item.iGroupID), struParam.bFlag);
        }
    }
    m_wait.EndDispatch();
}

CSearchPeopleCountingDataController* CPeopleCountingSearchManager::GetFreeSearchPeopleCountingDataController()
{
    for (CSearchPeopleCountingDataController* controller : m_vecControllers) {
        if (!controller->IsSearching())
            return controller;
    }
    if (m_vecControllers.size() >= people_counting_search_manager::kMaxControllers)
        return nullptr;
    auto* controller = new CSearchPeopleCountingDataController(this);
    connect(controller, &CSearchPeopleCountingDataController::SignalSearchSucc, this,
            &CPeopleCountingSearchManager::OnSearchPeopleCountingSucc);
    m_vecControllers.append(controller);
    return controller;
}

// A controller whose search failed or found nothing has no data and is taken
// at once; of the others the last one whose result is kept.
CSearchPeopleCountingDataController* CPeopleCountingSearchManager::WaitForReusableController()
{
    while (!m_wait.IsCancelled()) {
        CSearchPeopleCountingDataController* candidate = nullptr;
        for (CSearchPeopleCountingDataController* controller : m_vecControllers) {
            if (controller->IsSearching())
                continue;
            PeopleCountingDataStruct data;
            controller->GetPeopleCountingData(data);
            if (data.vecRecords.empty()) {
                candidate = controller;
                break;
            }
            if (IsKept(*controller, true))
                candidate = controller;
        }
        CReportSearchWait::Poll();
        // The wait ran the GUI thread's events: the controller may be busy again.
        if (candidate && !candidate->IsSearching())
            return candidate;
    }
    return nullptr;
}

// By mode, what makes a kept result the controller's: for the dispatcher's
// reuse and for the success slot's check against keeping it twice.
bool CPeopleCountingSearchManager::IsKept(const CSearchPeopleCountingDataController& controller, bool forDispatch) const
{
    const unsigned int camera = controller.GetCameraStruct().CameraID;
    const auto group = static_cast<std::int32_t>(controller.GetGroupID());
    const std::int64_t begin = controller.GetBeginTime();
    const int mode = m_nMode;
    return std::any_of(m_vecResults.begin(), m_vecResults.end(), [&](const PeopleCountingResultStruct& result) {
        switch (mode) {
            case MultiCameraOnePeriod:
                return forDispatch && result.nCameraID == camera;
            case MultiGroupOnePeriod:
                return result.nCameraID == camera && result.iGroupID == group;
            case OneCameraTwoPeriods:
                return result.tBegin == begin && (!forDispatch || result.nCameraID == camera);
            default:
                return result.tBegin == begin && result.nCameraID == camera;
        }
    });
}

void CPeopleCountingSearchManager::OnSearchPeopleCountingSucc(uint idCamera)
{
    KPX_Guard guard(m_mutexResult);
    for (const CSearchPeopleCountingDataController* controller : m_vecControllers) {
        if (controller->GetCameraStruct().CameraID != idCamera || controller->IsSearching() ||
            IsKept(*controller, false))
            continue;
        PeopleCountingResultStruct result;
        result.iGroupID = static_cast<std::int32_t>(controller->GetGroupID());
        result.nCameraID = idCamera;
        result.tBegin = controller->GetBeginTime();
        controller->GetPeopleCountingData(result.struData);
        m_vecResults.append(std::move(result));
        return;
    }
}

}  // namespace Corvane
