#pragma once

// The worker that fetches a block of 25 pictures of a multi-camera picture
// search in the background while the page shows the current block: one
// synchronous library search per run over all the cameras given. Parameters
// are set and results read only while it is not running.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <QThread>

#include "Featrix/PictureSearchDescriptions.h"
#include "Rewindcore/PictureRecords.h"

class QImage;

namespace corvane {
class ICamera;
struct LoginParam;
}  // namespace corvane

namespace Corvane {

class CSearchThread : public QThread
{
    Q_OBJECT

public:
    // The kinds of search; any other ends a run at once without results.
    enum SearchType : int
    {
        kFaceComparison = 1,
        kHuman = 2,
        kVehicle = 3,
        kFaceCapture = 4,
    };

    explicit CSearchThread(QObject* parent = nullptr);
    // Waits for a run under way: its search cannot be called off.
    ~CSearchThread() override;

    // Each stores the cameras, the page (for the caller), the type (the one
    // that belongs to the description) and the description.
    void SetParams(int iType, int iPage, std::vector<corvane::ICamera*> cameras,
                   const Featrix::HumanRecognitionSearchDescriptionXML& description);
    void SetParams(int iType, int iPage, std::vector<corvane::ICamera*> cameras,
                   const Featrix::FCRecognitionSearchDescriptionXML& description);
    void SetParams(int iType, int iPage, std::vector<corvane::ICamera*> cameras,
                   const Featrix::CaptureSearchDescription& description);
    void SetParams(int iType, int iPage, std::vector<corvane::ICamera*> cameras,
                   const Featrix::VehicleRecognitionSearchDescriptionXML& description);
    int GetPage() const { return m_iPage; }

    // Whether the last run stored its results.
    bool IsSuccess() const;
    // The results of the last run of that kind; empty after a failed run or
    // one of another kind.
    void GetSearchFaceData(std::vector<Rewindcore::FCImageInfo>& faces) const;
    void GetSearchHumanData(std::vector<Rewindcore::HumanImageInfo>& humans) const;
    void GetSearchVehicleData(std::vector<Rewindcore::VehicleQVIXImageInfo>& vehicles) const;

    // Neither shortens a run: its search runs to the end and its results
    // are stored; the page decides whether it still takes them.
    void setCancel();
    bool IsCancelled() const;
    bool IsRunEnabled() const;

    // The picture download of the picture search facade, with its time in
    // the debug log.
    static bool DownloadPicture(unsigned char*& data, unsigned int& length, corvane::LoginParam& login,
                                const std::string& url);
    static void FreeCapPicBuffer(unsigned char* data);
    static QImage NewGetSubFaceImage(QImage image, float x, float y, float width, float height);

public slots:
    void StopRun();

signals:
    // From the worker, before the run's finished(): the library search failed.
    void SignalErrorStop(int iType);

protected:
    void run() override;

private:
    // What every SetParams stores besides its description.
    void StoreRun(int iType, int iPage, std::vector<corvane::ICamera*> cameras);

    // Held by a run while it reads the parameters and writes the results, and
    // by their setters and getters: the page sets and reads them once the
    // run's finished() arrives, which Qt hands over under its own lock, out
    // of a thread checker's sight; a standard mutex is in plain view.
    mutable std::mutex m_mutex;
    std::atomic<bool> m_bRun{true};
    std::atomic<bool> m_bSuccess{false};
    std::vector<corvane::ICamera*> m_vecCameras;
    // The thread's own copies of the cameras it was given, where the group
    // manager makes them: a run may outlive the page whose cameras it got.
    std::vector<std::unique_ptr<corvane::ICamera, std::function<void(corvane::ICamera*)>>> m_vecOwnCameras;
    int m_iType = -1;
    int m_iPage = -1;
    Featrix::FCRecognitionSearchDescriptionXML m_fcDescription;
    Featrix::CaptureSearchDescription m_captureDescription;
    Featrix::HumanRecognitionSearchDescriptionXML m_humanDescription;
    Featrix::VehicleRecognitionSearchDescriptionXML m_vehicleDescription;
    std::vector<Rewindcore::HumanImageInfo> m_vecHumans;
    // Face comparisons and face captures share it.
    std::vector<Rewindcore::FCImageInfo> m_vecFaces;
    std::vector<Rewindcore::VehicleQVIXImageInfo> m_vecVehicles;
    std::atomic<bool> m_bCancel{false};
};

}  // namespace Corvane
