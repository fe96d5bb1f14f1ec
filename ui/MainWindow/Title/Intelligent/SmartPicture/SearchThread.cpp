// One run: one library search over all the cameras, then the first 25
// records it gathered. The search object goes with the run; the records
// share what they point to, so they outlive it.
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SearchThread.h"

#include <chrono>

#include <QImage>

#include "Rewindcore/PictureSearchFiles.h"
#include "libFoundry/Log.h"
#include "logical/Alarm/AlarmPictrueHelper.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureCuts.h"

namespace Corvane {

namespace search_thread {

constexpr char kLogger[] = "SmartPicture";
// The block a run fetches: results 1 to 25 of its window.
constexpr unsigned int kBlockSize = 25;

}  // namespace search_thread

CSearchThread::CSearchThread(QObject* parent)
    : QThread(parent), m_fcDescription(std::string()), m_captureDescription(std::string()),
      m_humanDescription(std::string()), m_vehicleDescription(std::string())
{
}

CSearchThread::~CSearchThread()
{
    wait();
}

void CSearchThread::SetParams(int iType, int iPage, std::vector<corvane::ICamera*> cameras,
                              const Featrix::HumanRecognitionSearchDescriptionXML& description)
{
    m_iType = iType;
    m_iPage = iPage;
    m_vecCameras = std::move(cameras);
    m_humanDescription = description;
}

void CSearchThread::SetParams(int iType, int iPage, std::vector<corvane::ICamera*> cameras,
                              const Featrix::FCRecognitionSearchDescriptionXML& description)
{
    m_iType = iType;
    m_iPage = iPage;
    m_vecCameras = std::move(cameras);
    m_fcDescription = description;
}

void CSearchThread::SetParams(int iType, int iPage, std::vector<corvane::ICamera*> cameras,
                              const Featrix::CaptureSearchDescription& description)
{
    m_iType = iType;
    m_iPage = iPage;
    m_vecCameras = std::move(cameras);
    m_captureDescription = description;
}

void CSearchThread::SetParams(int iType, int iPage, std::vector<corvane::ICamera*> cameras,
                              const Featrix::VehicleRecognitionSearchDescriptionXML& description)
{
    m_iType = iType;
    m_iPage = iPage;
    m_vecCameras = std::move(cameras);
    m_vehicleDescription = description;
}

bool CSearchThread::IsSuccess() const
{
    return m_bSuccess;
}

void CSearchThread::GetSearchFaceData(std::vector<Rewindcore::FCImageInfo>& faces) const
{
    faces = m_vecFaces;
}

void CSearchThread::GetSearchHumanData(std::vector<Rewindcore::HumanImageInfo>& humans) const
{
    humans = m_vecHumans;
}

void CSearchThread::GetSearchVehicleData(std::vector<Rewindcore::VehicleQVIXImageInfo>& vehicles) const
{
    vehicles = m_vecVehicles;
}

void CSearchThread::setCancel()
{
    m_bCancel = true;
}

bool CSearchThread::IsCancelled() const
{
    return m_bCancel;
}

bool CSearchThread::IsRunEnabled() const
{
    return m_bRun;
}

void CSearchThread::StopRun()
{
    m_bRun = false;
}

bool CSearchThread::DownloadPicture(unsigned char*& data, unsigned int& length, corvane::LoginParam& login,
                                    const std::string& url)
{
    const auto begin = std::chrono::steady_clock::now();
    if (!corvane::CSmartImageSearchController::DownloadPicture(data, length, login, url))
        return false;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
    FOUNDRY_LOG_DEBUG(search_thread::kLogger, "Picture downloaded in %.3fs", elapsed.count());
    return true;
}

void CSearchThread::FreeCapPicBuffer(unsigned char* data)
{
    corvane::AlarmPictrueHelper::FreePicFromDeviceBuffer(data);
}

QImage CSearchThread::NewGetSubFaceImage(QImage image, float x, float y, float width, float height)
{
    return SmartPictureCuts::NewGetSubFaceImage(image, x, y, width, height);
}

void CSearchThread::run()
{
    m_bSuccess = false;
    m_vecHumans.clear();
    m_vecFaces.clear();
    m_vecVehicles.clear();
    bool bFound = false;
    switch (m_iType) {
        case kFaceComparison:
            bFound = RunFaceComparison();
            break;
        case kHuman:
            bFound = RunHuman();
            break;
        case kVehicle:
            bFound = RunVehicle();
            break;
        case kFaceCapture:
            bFound = RunFaceCapture();
            break;
        default:
            return;
    }
    if (!bFound) {
        emit SignalErrorStop(m_iType);
        return;
    }
    m_bSuccess = true;
}

bool CSearchThread::RunFaceComparison()
{
    Rewindcore::CSearchFaceImageFileByQVIX search;
    if (!search.SearchFCImageOnce(m_vecCameras, m_fcDescription))
        return false;
    m_vecFaces = search.GetAllSubFaces(1, search_thread::kBlockSize);
    return true;
}

bool CSearchThread::RunHuman()
{
    Rewindcore::CSearchFaceHumanFile search;
    if (!search.SearchHumanImageOnce(m_vecCameras, m_humanDescription))
        return false;
    m_vecHumans = search.GetAllSubHumans(1, search_thread::kBlockSize);
    return true;
}

bool CSearchThread::RunVehicle()
{
    Rewindcore::CSearchVehicleQVIXFile search;
    if (!search.SearchVehicleQVIXImageOnce(m_vecCameras, m_vehicleDescription))
        return false;
    m_vecVehicles = search.GetAllSubVehicleQVIX(1, search_thread::kBlockSize);
    return true;
}

bool CSearchThread::RunFaceCapture()
{
    Rewindcore::CSearchFaceImageFileByJson search;
    if (!search.SearchFCImageOnce(m_vecCameras, m_captureDescription))
        return false;
    m_vecFaces = search.GetAllSubFacesByJson(1, search_thread::kBlockSize);
    return true;
}

}  // namespace Corvane
