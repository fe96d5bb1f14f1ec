// The picture search controllers: thin wrappers of the library's picture
// searches. Starts that drop the earlier results Clear first; every start
// stores whether the library accepted it as the searching flag.
#include "CorvaPlayWindow/controller/Playback/SearchPlaybackFileController.h"

#include "Featrix/PictureSearchDescriptions.h"
#include "Rewindcore/PictureSearchParams.h"

namespace CorvaPlayWindow {

CBaseSearchPlaybackFileController::~CBaseSearchPlaybackFileController()
{
    m_pSearchFile->SyncUnregisterObserver(&m_relay);
}

void CBaseSearchPlaybackFileController::Interrupt()
{
    m_pSearchFile->InterruptSearch();
}

void CBaseSearchPlaybackFileController::ClearFiles()
{
    m_pSearchFile->ClearFiles();
}

bool CBaseSearchPlaybackFileController::GetFiles(std::vector<Rewindcore::CPlaybackFile*>& files)
{
    files.clear();
    if (IsSearching())
        return false;
    return m_pSearchFile->GetFiles(files);
}

void CBaseSearchPlaybackFileController::Clear()
{
    Interrupt();
    emit SignalAboutToClearSearch();
    ClearFiles();
    emit SignalClearSearch();
}

std::uint64_t CBaseSearchPlaybackFileController::CalculateTotalSizeByTime(std::time_t, std::time_t)
{
    return 0;
}

QString CBaseSearchPlaybackFileController::GetSearchFailedUiInfo()
{
    return tr("Failed to search VCA picture.");
}

unsigned int CBaseSearchPlaybackFileController::GetMatchCount() const
{
    return SearchAs<Rewindcore::CPictureSearchFile>().GetMatchCount();
}

bool CBaseSearchPlaybackFileController::BeginPictureSearch(bool bAccepted)
{
    if (AcceptSearch(bAccepted))
        return true;
    emit SignalSearchFileStart();
    emit SignalSearchFileFailed();
    return false;
}

// Vehicles through the device SDK.

CSearchVehicleImageFileController::CSearchVehicleImageFileController(QObject* parent)
    : CBaseSearchPlaybackFileController(std::make_unique<Rewindcore::CSearchVehicleImageFile>(), parent)
{
}

Rewindcore::CSearchVehicleImageFile& CSearchVehicleImageFileController::Search() const
{
    return SearchAs<Rewindcore::CSearchVehicleImageFile>();
}

bool CSearchVehicleImageFileController::SearchVehicleImages(const corvane::ICamera* pCamera,
                                                            const Rewindcore::SearchVehicleImageParam& param)
{
    Clear();
    m_pCamera = pCamera;
    return BeginPictureSearch(Search().SearchVehicleImages(pCamera, param));
}

bool CSearchVehicleImageFileController::SearchVehicleImagesByIndex(const corvane::ICamera* pCamera, unsigned int first,
                                                                   unsigned int last)
{
    m_pCamera = pCamera;
    return BeginPictureSearch(Search().SearchVehicleImagesByIndex(pCamera, first, last));
}

std::vector<Rewindcore::VehiclePictureInfo> CSearchVehicleImageFileController::GetAllSubVehicles(
    unsigned int first, unsigned int last) const
{
    return Search().GetAllSubVehicles(first, last);
}

// Behaviour-analysis pictures.

CSearchBehaviorImageFileController::CSearchBehaviorImageFileController(QObject* parent)
    : CBaseSearchPlaybackFileController(std::make_unique<Rewindcore::CSearchBehaviorImageFile>(), parent)
{
}

Rewindcore::CSearchBehaviorImageFile& CSearchBehaviorImageFileController::Search() const
{
    return SearchAs<Rewindcore::CSearchBehaviorImageFile>();
}

bool CSearchBehaviorImageFileController::SearchBehaviorImages(const corvane::ICamera* pCamera,
                                                              const Rewindcore::SearchBehaviorImageParam& param)
{
    Clear();
    m_pCamera = pCamera;
    return BeginPictureSearch(Search().SearchBehaviorImages(pCamera, param));
}

bool CSearchBehaviorImageFileController::SearchBehaviorImagesByIndex(const corvane::ICamera* pCamera,
                                                                     unsigned int first, unsigned int last)
{
    m_pCamera = pCamera;
    return BeginPictureSearch(Search().SearchBehaviorImagesByIndex(pCamera, first, last));
}

std::vector<Rewindcore::BehaviorPictureInfo> CSearchBehaviorImageFileController::GetAllSubBehaviors(
    unsigned int first, unsigned int last) const
{
    return Search().GetAllSubBehaviors(first, last);
}

// Faces through the device SDK.

CSearchFaceImageFileController::CSearchFaceImageFileController(QObject* parent)
    : CBaseSearchPlaybackFileController(std::make_unique<Rewindcore::CSearchFaceImageFile>(), parent)
{
}

Rewindcore::CSearchFaceImageFile& CSearchFaceImageFileController::Search() const
{
    return SearchAs<Rewindcore::CSearchFaceImageFile>();
}

bool CSearchFaceImageFileController::SearchFaceImagesBySubImage(const corvane::ICamera* pCamera,
                                                                const Rewindcore::SearchFaceImageParam& param)
{
    Clear();
    m_pCamera = pCamera;
    return BeginPictureSearch(Search().SearchFaceImagesBySubImage(pCamera, param));
}

bool CSearchFaceImageFileController::SearchFaceImagesByFeature(const corvane::ICamera* pCamera,
                                                               const Rewindcore::SearchFaceImageByFeatureParam& param)
{
    Clear();
    m_pCamera = pCamera;
    return BeginPictureSearch(Search().SearchFaceImagesByFeature(pCamera, param));
}

bool CSearchFaceImageFileController::SearchFaceImagseByIndex(const corvane::ICamera* pCamera, unsigned int first,
                                                             unsigned int last)
{
    m_pCamera = pCamera;
    return BeginPictureSearch(Search().SearchFaceImagseByIndex(pCamera, first, last));
}

bool CSearchFaceImageFileController::GetFaceImagesByLocalImage(const corvane::ICamera* pCamera,
                                                               std::vector<Rewindcore::FaceImageInfo>& faces,
                                                               const Rewindcore::ImageParam& image)
{
    m_pCamera = pCamera;
    return BeginPictureSearch(Search().GetFaceImagesByLocalImage(pCamera, faces, image));
}

std::vector<Rewindcore::FacePictureInfo> CSearchFaceImageFileController::GetAllSubFaces(unsigned int first,
                                                                                        unsigned int last) const
{
    return Search().GetAllSubFaces(first, last);
}

// Faces over the device HTTP API.

CSearchFaceImageFileByQVIXController::CSearchFaceImageFileByQVIXController(QObject* parent)
    : CBaseSearchPlaybackFileController(std::make_unique<Rewindcore::CSearchFaceImageFileByQVIX>(), parent)
{
}

Rewindcore::CSearchFaceImageFileByQVIX& CSearchFaceImageFileByQVIXController::Search() const
{
    return SearchAs<Rewindcore::CSearchFaceImageFileByQVIX>();
}

bool CSearchFaceImageFileByQVIXController::SearchFaceImagesBySubImageByQVIX(
    std::vector<corvane::ICamera*> cameras, Featrix::FCRecognitionSearchDescriptionXML& description)
{
    Clear();
    m_pCamera = cameras.empty() ? nullptr : cameras.front();
    return BeginPictureSearch(Search().SearchFaceImages(std::move(cameras), description));
}

bool CSearchFaceImageFileByQVIXController::GetFaceImagesByLocalImageByQVIX(Rewindcore::FCSubImageInfo& info,
                                                                           const corvane::ICamera* pCamera, char* data,
                                                                           unsigned int length)
{
    Clear();
    m_pCamera = pCamera;
    AcceptSearch(false);
    return Search().GetFaceImagesByLocalImageByQVIX(info, pCamera, data, length);
}

std::vector<Rewindcore::FCImageInfo> CSearchFaceImageFileByQVIXController::GetAllSubFaces(unsigned int first,
                                                                                          unsigned int last) const
{
    return Search().GetAllSubFaces(first, last);
}

// Human bodies over the device HTTP API.

CSearchHumanImageFileController::CSearchHumanImageFileController(QObject* parent)
    : CBaseSearchPlaybackFileController(std::make_unique<Rewindcore::CSearchFaceHumanFile>(), parent)
{
}

Rewindcore::CSearchFaceHumanFile& CSearchHumanImageFileController::Search() const
{
    return SearchAs<Rewindcore::CSearchFaceHumanFile>();
}

bool CSearchHumanImageFileController::SearchHumanImages(std::vector<corvane::ICamera*> cameras,
                                                        Featrix::HumanRecognitionSearchDescriptionXML& description)
{
    return BeginPictureSearch(Search().SearchHumanImages(std::move(cameras), description));
}

std::vector<Rewindcore::HumanImageInfo> CSearchHumanImageFileController::GetAllSubHumans(unsigned int first,
                                                                                         unsigned int last) const
{
    return Search().GetAllSubHumans(first, last);
}

// Vehicles over the device HTTP API.

CSearchVehicleImageFileByQVIXController::CSearchVehicleImageFileByQVIXController(QObject* parent)
    : CBaseSearchPlaybackFileController(std::make_unique<Rewindcore::CSearchVehicleQVIXFile>(), parent)
{
}

Rewindcore::CSearchVehicleQVIXFile& CSearchVehicleImageFileByQVIXController::Search() const
{
    return SearchAs<Rewindcore::CSearchVehicleQVIXFile>();
}

bool CSearchVehicleImageFileByQVIXController::SearchVehicleQVIXImages(
    std::vector<corvane::ICamera*> cameras, Featrix::VehicleRecognitionSearchDescriptionXML& description)
{
    return BeginPictureSearch(Search().SearchVehicleQVIXImages(std::move(cameras), description));
}

std::vector<Rewindcore::VehicleQVIXImageInfo> CSearchVehicleImageFileByQVIXController::GetAllSubVehicleQVIX(
    unsigned int first, unsigned int last) const
{
    return Search().GetAllSubVehicleQVIX(first, last);
}

// The persons of a device's face library.

CSearchFaceLibImageFileController::CSearchFaceLibImageFileController(QObject* parent)
    : CBaseSearchPlaybackFileController(std::make_unique<Rewindcore::CSearchFaceLibFile>(), parent)
{
}

Rewindcore::CSearchFaceLibFile& CSearchFaceLibImageFileController::Search() const
{
    return SearchAs<Rewindcore::CSearchFaceLibFile>();
}

bool CSearchFaceLibImageFileController::SearchFaceLibImages(const corvane::ICamera* pCamera,
                                                            Featrix::FaceDataSearchCond& condition)
{
    return BeginPictureSearch(Search().SearchFaceLibImages(pCamera, condition));
}

std::vector<Rewindcore::FaceLibImageInfo> CSearchFaceLibImageFileController::GetAllSubFaceLibImages() const
{
    return Search().GetAllSubFaceLib();
}

// Face captures by a structured (JSON) request.

CSearchFaceImageFileByJsonController::CSearchFaceImageFileByJsonController(QObject* parent)
    : CBaseSearchPlaybackFileController(std::make_unique<Rewindcore::CSearchFaceImageFileByJson>(), parent)
{
}

Rewindcore::CSearchFaceImageFileByJson& CSearchFaceImageFileByJsonController::Search() const
{
    return SearchAs<Rewindcore::CSearchFaceImageFileByJson>();
}

bool CSearchFaceImageFileByJsonController::SearchFaceImagesByJson(std::vector<corvane::ICamera*> cameras,
                                                                  Featrix::CaptureSearchDescription& description)
{
    return BeginPictureSearch(Search().SearchFaceImagesByJson(std::move(cameras), description));
}

std::vector<Rewindcore::FCImageInfo> CSearchFaceImageFileByJsonController::GetAllSubFaceImagesByJson(
    unsigned int first, unsigned int last) const
{
    return Search().GetAllSubFacesByJson(first, last);
}

}  // namespace CorvaPlayWindow
