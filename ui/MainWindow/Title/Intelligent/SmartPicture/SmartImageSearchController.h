#pragma once

// The one object through which a picture-search page searches the pictures
// devices stored: one picture search controller per kind, a wait behind a
// modal "Searching..." dialog (bounded, and called off by its Cancel) until
// the controller started last reports the end, and the download of a picture
// by its URL.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include <QObject>

#include "CorvaGUIToolkit/WaitWatcher.h"
#include "Rewindcore/FaceLibImageInfo.h"
#include "Rewindcore/PictureRecords.h"
#include "ui/MainWindow/Title/Intelligent/SearchWaitBound.h"

namespace corvane {
class ICamera;
struct LoginParam;
}  // namespace corvane

namespace Featrix {
class CaptureSearchDescription;
class FaceDataSearchCond;
class FCRecognitionSearchDescriptionXML;
class HumanRecognitionSearchDescriptionXML;
class VehicleRecognitionSearchDescriptionXML;
}  // namespace Featrix

namespace Rewindcore {
struct SearchBehaviorImageParam;
struct SearchFaceImageByFeatureParam;
struct SearchFaceImageParam;
struct SearchVehicleImageParam;
}  // namespace Rewindcore

namespace CorvaPlayWindow {
class CBaseSearchPlaybackFileController;
class CSearchBehaviorImageFileController;
class CSearchFaceImageFileByJsonController;
class CSearchFaceImageFileByQVIXController;
class CSearchFaceImageFileController;
class CSearchFaceLibImageFileController;
class CSearchHumanImageFileController;
class CSearchVehicleImageFileByQVIXController;
class CSearchVehicleImageFileController;
}  // namespace CorvaPlayWindow

namespace corvane {

class CSmartImageSearchController : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDefaultPollMs = 500;
    static constexpr std::chrono::milliseconds kDefaultWaitLimit{std::chrono::seconds(60)};

    explicit CSmartImageSearchController(QObject* parent = nullptr);
    // A wait under way is called off and its poll returns first: nothing of
    // the facade is touched after it has gone.
    ~CSmartImageSearchController() override;

    // How often a wait looks at the search, and how long it waits at most
    // before it interrupts the search.
    void SetPollInterval(int milliseconds);
    void SetWaitLimit(std::chrono::milliseconds limit);

    // Searches. Each returns when the search has ended, was cancelled or
    // ran out of time, except the two index searches of behaviours and
    // vehicles, which return at once.
    void SearchFaceImagesBySubImage(const ICamera* pCamera, const Rewindcore::SearchFaceImageParam& param);
    void SearchFaceImagesByFeature(const ICamera* pCamera, const Rewindcore::SearchFaceImageByFeatureParam& param);
    void SearchFaceImagseByIndex(const ICamera* pCamera, unsigned int first, unsigned int last);
    void GetFaceImagesByLocalImage(const ICamera* pCamera, std::vector<Rewindcore::FaceImageInfo>& faces,
                                   const Rewindcore::ImageParam& image);
    void SearchBehaviorImages(const ICamera* pCamera, const Rewindcore::SearchBehaviorImageParam& param);
    void SearchBehaviorImagesByIndex(const ICamera* pCamera, unsigned int first, unsigned int last);
    // Waits in place, without a dialog.
    void SearchVehicleImages(const ICamera* pCamera, const Rewindcore::SearchVehicleImageParam& param);
    void SearchVehicleImagesByIndex(const ICamera* pCamera, unsigned int first, unsigned int last);
    void SearchHumanImages(std::vector<ICamera*> cameras, Featrix::HumanRecognitionSearchDescriptionXML& description);
    void SearchFaceImagesBySubImageByQVIX(std::vector<ICamera*> cameras,
                                          Featrix::FCRecognitionSearchDescriptionXML& description);
    void GetFaceImagesByLocalImageByQVIX(Rewindcore::FCSubImageInfo& info, const ICamera* pCamera, char* data,
                                         unsigned int length);
    void SearchVehicleQVIXImages(std::vector<ICamera*> cameras,
                                 Featrix::VehicleRecognitionSearchDescriptionXML& description);
    // Emits nothing: the caller reads the records once it returns.
    void SearchFaceLibImages(const ICamera* pCamera, Featrix::FaceDataSearchCond& condition);
    void SearchFaceImagesByJson(std::vector<ICamera*> cameras, Featrix::CaptureSearchDescription& description);

    // Result pages, numbered from 1, both ends included.
    std::vector<Rewindcore::FacePictureInfo> GetAllSubFaces(unsigned int first, unsigned int last) const;
    std::vector<Rewindcore::BehaviorPictureInfo> GetAllSubBehaviors(unsigned int first, unsigned int last) const;
    std::vector<Rewindcore::VehiclePictureInfo> GetAllSubVehicles(unsigned int first, unsigned int last) const;
    std::vector<Rewindcore::HumanImageInfo> GetAllSubHumans(unsigned int first, unsigned int last) const;
    std::vector<Rewindcore::FCImageInfo> GetAllSubFacesByQVIX(unsigned int first, unsigned int last) const;
    std::vector<Rewindcore::VehicleQVIXImageInfo> GetAllSubVehicleQVIX(unsigned int first, unsigned int last) const;
    std::vector<Rewindcore::FCImageInfo> GetAllSubFaceImagesByJson(unsigned int first, unsigned int last) const;
    std::vector<Rewindcore::FaceLibImageInfo> GetAllSubFaceLibImages() const;

    bool IsSearching() const;
    // Both act on the controller of the operation started last; nothing
    // before the first.
    void Interrupt();
    void Clear();
    // The matches of the search that ended last (the pager's size); 0
    // before the first.
    unsigned int GetMatchCount() const;

    // The picture at url on the device of login, with the device's
    // credentials, which go to that device only. On success data is a new
    // array the caller deletes (array delete), length its size; on failure
    // both stay as they were.
    static bool DownloadPicture(unsigned char*& data, unsigned int& length, const LoginParam& login,
                                const std::string& url);

signals:
    void SignalSearchFileStart();
    void SignalSearchFileComplete();

private slots:
    void OnCancelSearch();

private:
    // Makes controller the current one and marks the facade searching.
    void BeginOperation(CorvaPlayWindow::CBaseSearchPlaybackFileController* controller);
    // Waits behind the dialog, then the facade no longer searches. Every wait
    // starts with the cancel flag down and the whole limit.
    void WaitModally();
    // The same loop on the calling thread, without a dialog.
    void WaitInPlace();
    // Pool thread: polls the current controller until it ends.
    void WaitForImageSearch();

    CorvaPlayWindow::CSearchFaceImageFileController* m_pFaceController = nullptr;
    CorvaPlayWindow::CSearchBehaviorImageFileController* m_pBehaviorController = nullptr;
    CorvaPlayWindow::CSearchVehicleImageFileController* m_pVehicleController = nullptr;
    CorvaPlayWindow::CBaseSearchPlaybackFileController* m_pCurrentController = nullptr;
    CorvaPlayWindow::CSearchHumanImageFileController* m_pHumanController = nullptr;
    CorvaPlayWindow::CSearchFaceImageFileByQVIXController* m_pFaceQvixController = nullptr;
    CorvaPlayWindow::CSearchVehicleImageFileByQVIXController* m_pVehicleQvixController = nullptr;
    CorvaPlayWindow::CSearchFaceLibImageFileController* m_pFaceLibController = nullptr;
    CorvaPlayWindow::CSearchFaceImageFileByJsonController* m_pFaceJsonController = nullptr;
    std::atomic<bool> m_bSearching{false};
    // The cancel flag and the time limit of the waits.
    Corvane::CSearchWaitBound m_bound;
    std::atomic<int> m_iPollMs{kDefaultPollMs};
    // The waits' dialog, built at the first and shown again for the next.
    CorvaGUIToolkit::CKeptChaseWait m_wait;
    std::chrono::milliseconds m_waitLimit{kDefaultWaitLimit};
    // Whether the pool thread runs a wait; the destructor waits until not.
    std::mutex m_waitMutex;
    std::condition_variable m_waitEnded;
    bool m_bWaitRunning = false;
};

}  // namespace corvane
