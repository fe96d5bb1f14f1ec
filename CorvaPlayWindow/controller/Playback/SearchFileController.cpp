// The base of the search controllers: the library's notices cross to the
// controller's thread as CSearchFileEvent copies and become plain signals.
#include "CorvaPlayWindow/controller/Playback/SearchFileController.h"

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"

namespace CorvaPlayWindow {

namespace {

CPublicClientController* SearchClientController()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

}  // namespace

QString CAbstractSearchFileController::LastErrorText()
{
    CPublicClientController* controller = SearchClientController();
    return controller ? controller->GetErrorInfo() : QString();
}

CAbstractSearchFileController::CAbstractSearchFileController(QObject* parent) : QObject(parent) {}

CAbstractSearchFileController::~CAbstractSearchFileController() = default;

bool CAbstractSearchFileController::IsSearching() const
{
    return m_bSearching.load();
}

void CAbstractSearchFileController::UpdateSearchState(const Rewindcore::CSearchObserver::Param& param)
{
    m_notices.Post(CSearchFileEvent(param));
}

bool CAbstractSearchFileController::AcceptSearch(bool bAccepted)
{
    // Whatever the library still has to tell of earlier searches is of no
    // interest to this one.
    m_startNotices.Abandon();
    m_endNotices.Abandon();
    m_bSearching = bAccepted;
    if (bAccepted) {
        m_startNotices.Expect();
        m_endNotices.Expect();
    }
    return bAccepted;
}

bool CAbstractSearchFileController::BeginSearch(bool bAccepted, const std::string& strCameraName)
{
    if (AcceptSearch(bAccepted))
        return true;
    ShowSearchError(LastErrorText(), strCameraName);
    emit SignalSearchFileStart();
    emit SignalSearchFileFailed();
    emit SignalSearchFileComplete();
    return false;
}

void CAbstractSearchFileController::ShowSearchError(const QString& strError, const std::string& strCameraName)
{
    ShowSearchNotice(strError, strCameraName, GetSearchFailedUiInfo());
}

void CAbstractSearchFileController::ShowSearchError(std::int32_t iErrorModule, std::int32_t iErrorCode,
                                                    const std::string& strCameraName)
{
    ShowSearchError(ErrorText(iErrorModule, iErrorCode), strCameraName);
}

void CAbstractSearchFileController::ShowSearchNotice(const QString& strError, const std::string& strCameraName,
                                                     const QString& strWhatFailed)
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowLastErrorInfo(
        strError, CorvaGUIToolkit::ConvertToUnicode(strCameraName), strWhatFailed,
        CorvaGUIToolkit::GetParentWindow(this));
}

QString CAbstractSearchFileController::ErrorText(std::int32_t iErrorModule, std::int32_t iErrorCode)
{
    const CPublicClientController* controller = SearchClientController();
    return controller ? controller->GetErrorInfoByCode(iErrorModule, iErrorCode) : QString();
}

void CAbstractSearchFileController::OnSearchFileEvent(const CSearchFileEvent& eventSearch)
{
    switch (eventSearch.GetStateType()) {
        case CSearchFileEvent::SearchStarted:
            if (m_startNotices.Take())
                emit SignalSearchFileStart();
            break;
        case CSearchFileEvent::SearchInterrupted:
        case CSearchFileEvent::SearchFailed:
        case CSearchFileEvent::SearchSucceeded:
            if (m_endNotices.Take())
                OnSearchEnded(eventSearch);
            break;
        case CSearchFileEvent::SkyletPlayException:
            emit SignalSkyletPlay(0, eventSearch.GetErrorModule(), eventSearch.GetErrorCode());
            break;
        case CSearchFileEvent::SkyletPlayNotice:
            emit SignalSkyletPlay(1, 0, 0);
            break;
        case CSearchFileEvent::SkyletPlaySecondNotice:
            emit SignalSkyletPlay(2, 0, 0);
            break;
        default:
            break;
    }
}

void CAbstractSearchFileController::OnSearchEnded(const CSearchFileEvent& eventSearch)
{
    m_bSearching = false;
    switch (eventSearch.GetStateType()) {
        case CSearchFileEvent::SearchInterrupted:
            emit SignalSearchFileInterrupt();
            emit SignalSearchFileComplete();
            break;
        case CSearchFileEvent::SearchFailed:
            emit SignalSearchFileFailed();
            emit SignalSearchFileComplete();
            ShowSearchError(eventSearch.GetErrorModule(), eventSearch.GetErrorCode(),
                            eventSearch.GetCameraStruct().CameraName);
            break;
        default:
            emit SignalSearchFileSucc();
            emit SignalSearchFileComplete();
            break;
    }
}

void CAbstractSearchFileController::CNoticeCount::Abandon()
{
    m_iStale += m_iExpected;
    m_iExpected = 0;
}

void CAbstractSearchFileController::CNoticeCount::Expect()
{
    ++m_iExpected;
}

bool CAbstractSearchFileController::CNoticeCount::Take()
{
    if (m_iStale > 0) {
        --m_iStale;
        return false;
    }
    if (m_iExpected > 0)
        --m_iExpected;
    return true;
}

}  // namespace CorvaPlayWindow
