// The picture search facade. A search starts on its controller (which drops
// its earlier results itself where the search starts over) and is waited for
// on a pool thread while the GUI thread sits in the modal dialog; the wait
// ends with the controller's end, the dialog's Cancel or the time limit.
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"

#include <QPointer>
#include <QString>

#include "CorvaGUIToolkit/Wait.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "CorvaPlayWindow/controller/Playback/SearchPlaybackFileController.h"
#include "logical/Alarm/AlarmPictrueHelper.h"
#include "ui/Public/WaitAnimation.h"

namespace corvane {

namespace smart_image_search {

constexpr char kLogger[] = "SmartPicture";

// The facade relays the start and the end of every search but those of the
// face library, whose caller reads the records itself after the wait.
void RelaySearchSignals(CorvaPlayWindow::CAbstractSearchFileController* controller, CSmartImageSearchController* facade)
{
    QObject::connect(controller, &CorvaPlayWindow::CAbstractSearchFileController::SignalSearchFileStart, facade,
                     &CSmartImageSearchController::SignalSearchFileStart);
    QObject::connect(controller, &CorvaPlayWindow::CAbstractSearchFileController::SignalSearchFileComplete, facade,
                     &CSmartImageSearchController::SignalSearchFileComplete);
}

}  // namespace smart_image_search

CSmartImageSearchController::CSmartImageSearchController(QObject* parent)
    : QObject(parent), m_pFaceController(new CorvaPlayWindow::CSearchFaceImageFileController(this)),
      m_pBehaviorController(new CorvaPlayWindow::CSearchBehaviorImageFileController(this)),
      m_pVehicleController(new CorvaPlayWindow::CSearchVehicleImageFileController(this)),
      m_pHumanController(new CorvaPlayWindow::CSearchHumanImageFileController(this)),
      m_pFaceQvixController(new CorvaPlayWindow::CSearchFaceImageFileByQVIXController(this)),
      m_pVehicleQvixController(new CorvaPlayWindow::CSearchVehicleImageFileByQVIXController(this)),
      m_pFaceLibController(new CorvaPlayWindow::CSearchFaceLibImageFileController(this)),
      m_pFaceJsonController(new CorvaPlayWindow::CSearchFaceImageFileByJsonController(this)),
      m_bound(smart_image_search::kLogger, "picture search")
{
    for (CorvaPlayWindow::CAbstractSearchFileController* controller :
         {static_cast<CorvaPlayWindow::CAbstractSearchFileController*>(m_pFaceController),
          static_cast<CorvaPlayWindow::CAbstractSearchFileController*>(m_pBehaviorController),
          static_cast<CorvaPlayWindow::CAbstractSearchFileController*>(m_pVehicleController),
          static_cast<CorvaPlayWindow::CAbstractSearchFileController*>(m_pHumanController),
          static_cast<CorvaPlayWindow::CAbstractSearchFileController*>(m_pFaceQvixController),
          static_cast<CorvaPlayWindow::CAbstractSearchFileController*>(m_pVehicleQvixController),
          static_cast<CorvaPlayWindow::CAbstractSearchFileController*>(m_pFaceJsonController)})
        smart_image_search::RelaySearchSignals(controller, this);
}

// The pool thread polls the controllers, which die with the facade: it is
// called off and waited for first.
CSmartImageSearchController::~CSmartImageSearchController()
{
    m_bound.Cancel();
    std::unique_lock<std::mutex> lock(m_waitMutex);
    m_waitEnded.wait(lock, [this] { return !m_bWaitRunning; });
}

void CSmartImageSearchController::SetPollInterval(int milliseconds)
{
    m_iPollMs = milliseconds > 0 ? milliseconds : 1;
}

void CSmartImageSearchController::SetWaitLimit(std::chrono::milliseconds limit)
{
    m_waitLimit = limit;
}

void CSmartImageSearchController::BeginOperation(CorvaPlayWindow::CBaseSearchPlaybackFileController* controller)
{
    m_pCurrentController = controller;
    m_bSearching = true;
}

void CSmartImageSearchController::WaitModally()
{
    {
        std::lock_guard<std::mutex> lock(m_waitMutex);
        m_bWaitRunning = true;
    }
    m_bound.Start(m_waitLimit);
    const QPointer<CSmartImageSearchController> guard(this);
    m_wait.Run(
        CorvaGUIToolkit::GetParentWindow(this), QString::fromLatin1(Corvane::kWaitAnimationPath),
        tr("Searching..."), [this] { WaitForImageSearch(); },
        [guard] {
            if (guard)
                guard->OnCancelSearch();
        });
    if (guard)
        m_bSearching = false;
}

void CSmartImageSearchController::WaitForImageSearch()
{
    m_bound.WaitWhileSearching(*m_pCurrentController, [this] {
        CorvaGUIToolkit::qWait(m_iPollMs);
        return true;
    });
    m_bound.Lower();
    std::lock_guard<std::mutex> lock(m_waitMutex);
    m_bWaitRunning = false;
    m_waitEnded.notify_all();
}

void CSmartImageSearchController::WaitInPlace()
{
    m_bound.Start(m_waitLimit);
    const QPointer<CSmartImageSearchController> guard(this);
    const int pollMs = m_iPollMs;
    m_bound.WaitWhileSearching(*m_pCurrentController, [&guard, pollMs] {
        CorvaGUIToolkit::qWait(pollMs);
        return !guard.isNull();
    });
    if (!guard)
        return;
    m_bSearching = false;
    m_bound.Lower();
}

void CSmartImageSearchController::OnCancelSearch()
{
    m_bound.Cancel();
}

void CSmartImageSearchController::SearchFaceImagesBySubImage(const ICamera* pCamera,
                                                             const Rewindcore::SearchFaceImageParam& param)
{
    BeginOperation(m_pFaceController);
    m_pFaceController->SearchFaceImagesBySubImage(pCamera, param);
    WaitModally();
}

void CSmartImageSearchController::SearchFaceImagesByFeature(const ICamera* pCamera,
                                                            const Rewindcore::SearchFaceImageByFeatureParam& param)
{
    BeginOperation(m_pFaceController);
    m_pFaceController->SearchFaceImagesByFeature(pCamera, param);
    WaitModally();
}

void CSmartImageSearchController::SearchFaceImagseByIndex(const ICamera* pCamera, unsigned int first, unsigned int last)
{
    BeginOperation(m_pFaceController);
    m_pFaceController->SearchFaceImagseByIndex(pCamera, first, last);
    WaitModally();
}

void CSmartImageSearchController::GetFaceImagesByLocalImage(const ICamera* pCamera,
                                                            std::vector<Rewindcore::FaceImageInfo>& faces,
                                                            const Rewindcore::ImageParam& image)
{
    BeginOperation(m_pFaceController);
    m_pFaceController->GetFaceImagesByLocalImage(pCamera, faces, image);
    WaitModally();
}

void CSmartImageSearchController::SearchBehaviorImages(const ICamera* pCamera,
                                                       const Rewindcore::SearchBehaviorImageParam& param)
{
    BeginOperation(m_pBehaviorController);
    m_pBehaviorController->SearchBehaviorImages(pCamera, param);
    WaitModally();
}

// The completion arrives later, as SignalSearchFileComplete.
void CSmartImageSearchController::SearchBehaviorImagesByIndex(const ICamera* pCamera, unsigned int first,
                                                              unsigned int last)
{
    BeginOperation(m_pBehaviorController);
    m_pBehaviorController->SearchBehaviorImagesByIndex(pCamera, first, last);
    m_bSearching = false;
}

void CSmartImageSearchController::SearchVehicleImages(const ICamera* pCamera,
                                                      const Rewindcore::SearchVehicleImageParam& param)
{
    BeginOperation(m_pVehicleController);
    m_pVehicleController->SearchVehicleImages(pCamera, param);
    WaitInPlace();
}

void CSmartImageSearchController::SearchVehicleImagesByIndex(const ICamera* pCamera, unsigned int first,
                                                             unsigned int last)
{
    BeginOperation(m_pVehicleController);
    m_pVehicleController->SearchVehicleImagesByIndex(pCamera, first, last);
    m_bSearching = false;
}

void CSmartImageSearchController::SearchHumanImages(std::vector<ICamera*> cameras,
                                                    Featrix::HumanRecognitionSearchDescriptionXML& description)
{
    BeginOperation(m_pHumanController);
    m_pHumanController->SearchHumanImages(std::move(cameras), description);
    WaitModally();
}

void CSmartImageSearchController::SearchFaceImagesBySubImageByQVIX(
    std::vector<ICamera*> cameras, Featrix::FCRecognitionSearchDescriptionXML& description)
{
    BeginOperation(m_pFaceQvixController);
    m_pFaceQvixController->SearchFaceImagesBySubImageByQVIX(std::move(cameras), description);
    WaitModally();
}

void CSmartImageSearchController::GetFaceImagesByLocalImageByQVIX(Rewindcore::FCSubImageInfo& info,
                                                                  const ICamera* pCamera, char* data,
                                                                  unsigned int length)
{
    BeginOperation(m_pFaceQvixController);
    m_pFaceQvixController->GetFaceImagesByLocalImageByQVIX(info, pCamera, data, length);
    WaitModally();
}

void CSmartImageSearchController::SearchVehicleQVIXImages(std::vector<ICamera*> cameras,
                                                          Featrix::VehicleRecognitionSearchDescriptionXML& description)
{
    BeginOperation(m_pVehicleQvixController);
    m_pVehicleQvixController->SearchVehicleQVIXImages(std::move(cameras), description);
    WaitModally();
}

void CSmartImageSearchController::SearchFaceLibImages(const ICamera* pCamera, Featrix::FaceDataSearchCond& condition)
{
    BeginOperation(m_pFaceLibController);
    m_pFaceLibController->SearchFaceLibImages(pCamera, condition);
    WaitModally();
}

void CSmartImageSearchController::SearchFaceImagesByJson(std::vector<ICamera*> cameras,
                                                         Featrix::CaptureSearchDescription& description)
{
    BeginOperation(m_pFaceJsonController);
    m_pFaceJsonController->SearchFaceImagesByJson(std::move(cameras), description);
    WaitModally();
}

std::vector<Rewindcore::FacePictureInfo> CSmartImageSearchController::GetAllSubFaces(unsigned int first,
                                                                                     unsigned int last) const
{
    return m_pFaceController->GetAllSubFaces(first, last);
}

std::vector<Rewindcore::BehaviorPictureInfo> CSmartImageSearchController::GetAllSubBehaviors(unsigned int first,
                                                                                             unsigned int last) const
{
    return m_pBehaviorController->GetAllSubBehaviors(first, last);
}

std::vector<Rewindcore::VehiclePictureInfo> CSmartImageSearchController::GetAllSubVehicles(unsigned int first,
                                                                                           unsigned int last) const
{
    return m_pVehicleController->GetAllSubVehicles(first, last);
}

std::vector<Rewindcore::HumanImageInfo> CSmartImageSearchController::GetAllSubHumans(unsigned int first,
                                                                                     unsigned int last) const
{
    return m_pHumanController->GetAllSubHumans(first, last);
}

std::vector<Rewindcore::FCImageInfo> CSmartImageSearchController::GetAllSubFacesByQVIX(unsigned int first,
                                                                                       unsigned int last) const
{
    return m_pFaceQvixController->GetAllSubFaces(first, last);
}

std::vector<Rewindcore::VehicleQVIXImageInfo> CSmartImageSearchController::GetAllSubVehicleQVIX(unsigned int first,
                                                                                                unsigned int last) const
{
    return m_pVehicleQvixController->GetAllSubVehicleQVIX(first, last);
}

std::vector<Rewindcore::FCImageInfo> CSmartImageSearchController::GetAllSubFaceImagesByJson(unsigned int first,
                                                                                            unsigned int last) const
{
    return m_pFaceJsonController->GetAllSubFaceImagesByJson(first, last);
}

std::vector<Rewindcore::FaceLibImageInfo> CSmartImageSearchController::GetAllSubFaceLibImages() const
{
    return m_pFaceLibController->GetAllSubFaceLibImages();
}

bool CSmartImageSearchController::IsSearching() const
{
    return m_bSearching;
}

void CSmartImageSearchController::Interrupt()
{
    if (m_pCurrentController)
        m_pCurrentController->Interrupt();
}

void CSmartImageSearchController::Clear()
{
    if (m_pCurrentController)
        m_pCurrentController->Clear();
}

unsigned int CSmartImageSearchController::GetMatchCount() const
{
    return m_pCurrentController ? m_pCurrentController->GetMatchCount() : 0;
}

bool CSmartImageSearchController::DownloadPicture(unsigned char*& data, unsigned int& length, const LoginParam& login,
                                                  const std::string& url)
{
    return AlarmPictrueHelper::DownloadPictureFromDevice(data, length, login, url);
}

}  // namespace corvane
