#include "ui/MainWindow/Title/Intelligent/AbstractSearchIntelligentController.h"

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentSearchData.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/ReportSearchWait.h"
#include "ui/MainWindow/Title/Intelligent/SearchFailureNotice.h"

namespace Corvane {

namespace {

constexpr char kSearchLogger[] = "IntelligentSearch";

enum EventState
{
    kEventStarted = 1,
    kEventInterrupted = 2,
    kEventFailed = 3,
    kEventSucceeded = 4,
};

// The client controller that gives the error texts; null, logged, when there
// is none, and the failure message is then left out.
const CPublicClientController* ErrorTextSource()
{
    const CPublicClientController* client =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (!client)
        FOUNDRY_LOG_WARN(kSearchLogger, "No client controller: a failed search is not shown.");
    return client;
}

// A people-counting failure shows over the window the people-counting search
// manager searches for; none while there is no such manager.
QWidget* PeopleCountingParent()
{
    const CPeopleCountingSearchManager* manager = CPeopleCountingSearchManager::ExistingInstance();
    return manager ? manager->GetParentWidget() : nullptr;
}

}  // namespace

CAbstractSearchIntelligentController::CAbstractSearchIntelligentController(QObject* parent) : QObject(parent) {}

CAbstractSearchIntelligentController::~CAbstractSearchIntelligentController()
{
    m_bSearching = false;
}

void CAbstractSearchIntelligentController::UpdateSearchState(const CIntelligentSearchObserver::Param& param)
{
    m_notices.Post(CSearchIntelligentEvent(param));
}

void CAbstractSearchIntelligentController::Observe(CIntelligentSearchData& searcher)
{
    m_pObserved = &searcher;
    searcher.RegisterObserver(this);
}

void CAbstractSearchIntelligentController::StopObserving()
{
    if (m_pObserved != nullptr)
        m_pObserved->SyncUnregisterObserver(this);
    m_pObserved = nullptr;
}

void CAbstractSearchIntelligentController::ReleaseSearcher()
{
    if (m_pObserved != nullptr) {
        m_pObserved->InterruptSearch();
        m_pObserved->ClearData();
    }
    StopObserving();
}

void CAbstractSearchIntelligentController::Interrupt()
{
    if (m_pObserved != nullptr)
        m_pObserved->InterruptSearch();
}

void CAbstractSearchIntelligentController::ClearData()
{
    if (m_pObserved != nullptr)
        m_pObserved->ClearData();
}

void CAbstractSearchIntelligentController::Clear()
{
    Interrupt();
    ClearData();
    m_pCamera = nullptr;
    m_struCamera = corvane::CameraStruct();
    m_tBegin = -1;
    m_tEnd = -1;
}

bool CAbstractSearchIntelligentController::BeginSearch(const corvane::ICamera* camera, std::int64_t tBegin,
                                                       std::int64_t tEnd)
{
    if (camera == nullptr)
        return false;
    Clear();
    m_pCamera = camera;
    m_struCamera = camera->ToStruct();
    m_tBegin = tBegin;
    m_tEnd = tEnd;
    return true;
}

bool CAbstractSearchIntelligentController::SearchStarted(bool started)
{
    m_bSearching = started;
    if (!started) {
        CReportSearchWait::Wake();
        ReportRefusedStart(m_struCamera);
    }
    return started;
}

void CAbstractSearchIntelligentController::OnSearchDataEvent(const CSearchIntelligentEvent& eventSearch)
{
    // A restart has already set the searching flag for the new search; the
    // replaced search's late states must neither clear it nor reach listeners.
    if (m_pObserved != nullptr && eventSearch.GetSearchNo() != m_pObserved->GetSearchNo())
        return;
    const uint idCamera = eventSearch.GetCameraStruct().CameraID;
    switch (eventSearch.GetStateType()) {
        case kEventStarted:
            emit SignalSearchStart(idCamera);
            break;
        case kEventInterrupted:
            m_bSearching = false;
            emit SignalSearchInterrupt(idCamera);
            emit SignalSearchComplete(idCamera);
            break;
        case kEventFailed:
            m_bSearching = false;
            emit SignalSearchFailed(idCamera);
            emit SignalSearchComplete(idCamera);
            break;
        case kEventSucceeded:
            m_bSearching = false;
            emit SignalSearchSucc(idCamera);
            emit SignalSearchComplete(idCamera);
            break;
        default:
            return;
    }
    // The managers waiting for this controller look again at once.
    CReportSearchWait::Wake();
    if (eventSearch.GetStateType() == kEventFailed)
        ShowSearchFailed(eventSearch);
}

void CAbstractSearchIntelligentController::ShowSearchFailed(const CSearchIntelligentEvent& eventSearch)
{
    const CPublicClientController* client = ErrorTextSource();
    if (!client)
        return;
    QWidget* parent = eventSearch.IsCounting() ? PeopleCountingParent() : CorvaGUIToolkit::GetParentWindow(this);
    const QString errorText = client->GetErrorInfoByCode(eventSearch.GetErrorModule(), eventSearch.GetErrorCode());
    const QString cameraName = CorvaGUIToolkit::ConvertToUnicode(eventSearch.GetCameraStruct().CameraName);
    CSearchFailureNotice::Show(errorText, cameraName, GetSearchFailedUiInfo(), parent);
}

void CAbstractSearchIntelligentController::ReportRefusedStart(const corvane::CameraStruct& camera)
{
    if (const CPublicClientController* client = ErrorTextSource())
        CSearchFailureNotice::Show(client->GetErrorInfo(), CorvaGUIToolkit::ConvertToUnicode(camera.CameraName),
                                   GetSearchFailedUiInfo(), CorvaGUIToolkit::GetParentWindow(this));
    emit SignalSearchStart(camera.CameraID);
    emit SignalSearchFailed(camera.CameraID);
    emit SignalSearchComplete(camera.CameraID);
}

}  // namespace Corvane
