// One run: one library search over all the cameras, then the first 25
// records it gathered. The search object goes with the run; the records
// share what they point to, so they outlive it.
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SearchThread.h"

#include <chrono>

#include <QImage>

#include "Rewindcore/PictureSearchFiles.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Singleton.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/IGroupManager.h"
#include "libFoundry/Log.h"
#include "logical/Alarm/AlarmPictrueHelper.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureCuts.h"

namespace Corvane {

namespace search_thread {

constexpr char kLogger[] = "SmartPicture";
// The block a run fetches: results 1 to 25 of its window.
constexpr unsigned int kBlockSize = 25;

// One synchronous library search over the cameras, then the first block of
// what it gathered; the records are left alone when the search fails.
template <typename Search, typename Description, typename Record>
bool RunBlock(bool (Search::*searchOnce)(std::vector<corvane::ICamera*>, const Description&),
              std::vector<Record> (Search::*fetch)(unsigned int, unsigned int) const,
              const std::vector<corvane::ICamera*>& cameras, const Description& description,
              std::vector<Record>& records)
{
    Search search;
    if (!(search.*searchOnce)(cameras, description))
        return false;
    records = (search.*fetch)(1, kBlockSize);
    return true;
}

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

void CSearchThread::StoreRun(int iType, int iPage, std::vector<corvane::ICamera*> cameras)
{
    m_iType = iType;
    m_iPage = iPage;
    m_vecOwnCameras.clear();
    corvane::IGroupManager* groups = Foundry::CSingleton<corvane::CPluginManager>::Instance()->GetIGroupManager();
    for (corvane::ICamera*& camera : cameras) {
        corvane::ICamera* copy = groups && camera ? groups->CreateCameraCopy(camera->GetCameraID()) : nullptr;
        if (!copy)
            continue;
        m_vecOwnCameras.emplace_back(copy, [groups](corvane::ICamera* own) { groups->DestroyCameraCopy(own); });
        camera = copy;
    }
    m_vecCameras = std::move(cameras);
}

void CSearchThread::SetParams(int iType, int iPage, std::vector<corvane::ICamera*> cameras,
                              const Featrix::HumanRecognitionSearchDescriptionXML& description)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    StoreRun(iType, iPage, std::move(cameras));
    m_humanDescription = description;
}

void CSearchThread::SetParams(int iType, int iPage, std::vector<corvane::ICamera*> cameras,
                              const Featrix::FCRecognitionSearchDescriptionXML& description)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    StoreRun(iType, iPage, std::move(cameras));
    m_fcDescription = description;
}

void CSearchThread::SetParams(int iType, int iPage, std::vector<corvane::ICamera*> cameras,
                              const Featrix::CaptureSearchDescription& description)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    StoreRun(iType, iPage, std::move(cameras));
    m_captureDescription = description;
}

void CSearchThread::SetParams(int iType, int iPage, std::vector<corvane::ICamera*> cameras,
                              const Featrix::VehicleRecognitionSearchDescriptionXML& description)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    StoreRun(iType, iPage, std::move(cameras));
    m_vehicleDescription = description;
}

bool CSearchThread::IsSuccess() const
{
    return m_bSuccess;
}

void CSearchThread::GetSearchFaceData(std::vector<Rewindcore::FCImageInfo>& faces) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    faces = m_vecFaces;
}

void CSearchThread::GetSearchHumanData(std::vector<Rewindcore::HumanImageInfo>& humans) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    humans = m_vecHumans;
}

void CSearchThread::GetSearchVehicleData(std::vector<Rewindcore::VehicleQVIXImageInfo>& vehicles) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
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
    std::unique_lock<std::mutex> lock(m_mutex);
    const int type = m_iType;
    m_vecHumans.clear();
    m_vecFaces.clear();
    m_vecVehicles.clear();
    bool bFound = false;
    switch (m_iType) {
        case kFaceComparison:
            bFound = search_thread::RunBlock(&Rewindcore::CSearchFaceImageFileByQVIX::SearchFCImageOnce,
                                             &Rewindcore::CSearchFaceImageFileByQVIX::GetAllSubFaces, m_vecCameras,
                                             m_fcDescription, m_vecFaces);
            break;
        case kHuman:
            bFound = search_thread::RunBlock(&Rewindcore::CSearchFaceHumanFile::SearchHumanImageOnce,
                                             &Rewindcore::CSearchFaceHumanFile::GetAllSubHumans, m_vecCameras,
                                             m_humanDescription, m_vecHumans);
            break;
        case kVehicle:
            bFound = search_thread::RunBlock(&Rewindcore::CSearchVehicleQVIXFile::SearchVehicleQVIXImageOnce,
                                             &Rewindcore::CSearchVehicleQVIXFile::GetAllSubVehicleQVIX, m_vecCameras,
                                             m_vehicleDescription, m_vecVehicles);
            break;
        case kFaceCapture:
            bFound = search_thread::RunBlock(&Rewindcore::CSearchFaceImageFileByJson::SearchFCImageOnce,
                                             &Rewindcore::CSearchFaceImageFileByJson::GetAllSubFacesByJson,
                                             m_vecCameras, m_captureDescription, m_vecFaces);
            break;
        default:
            return;
    }
    lock.unlock();
    if (!bFound) {
        emit SignalErrorStop(type);
        return;
    }
    m_bSuccess = true;
}

}  // namespace Corvane
