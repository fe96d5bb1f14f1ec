#pragma once

// The one way to a device's frequently-appeared-person functions: tasks,
// result runs under a wait, a person's appearances, data packages, picture
// downloads and capability flags. Held by CObjectSingleton<CHFPDSearchManager>
// without a parent, so that it outlives the page that made it; made on the
// GUI thread. The result search and SetParentWidget belong to the GUI
// thread; the forwarding calls may come from any thread (the search guards
// its records).
#include <atomic>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "Rewindcore/HFPDRecords.h"

namespace CorvaPlayWindow {
class CSearchHFPDImageFileController;
}

namespace corvane {

class IAbstractDevice;
class ICamera;
struct LoginParam;

class CHFPDSearchManager : public QObject
{
    Q_OBJECT

public:
    // How long a result search may keep its wait before the manager gives
    // it up, and how often the wait looks at the search.
    static constexpr int kResultSearchLimitMs = 60000;
    static constexpr int kPollMs = 500;

    explicit CHFPDSearchManager(QObject* parent = nullptr);
    ~CHFPDSearchManager() override;

    // One run of a task's results, returning when the search has ended,
    // been cancelled from the wait, or overrun its limit; the results are
    // read with GetSearchTaskHFPDData. Nothing without camera and device.
    void SearchTaskHFPDResult(Rewindcore::HFPDSearchTask task, const corvane::ICamera* camera,
                              const corvane::IAbstractDevice* device);
    std::vector<Rewindcore::SearchTaskHFPDData> GetSearchTaskHFPDData(unsigned int first, unsigned int last) const;
    unsigned int GetSearchTaskHFPDTotal() const;

    // The appearances of the person of a task's results (taskId names the
    // task and the person) over the cameras; returns when the search is
    // done, errorCode set on failure.
    bool SearchHFPDTaskResult(std::vector<corvane::ICamera*> cameras, std::string taskId, unsigned int& errorCode,
                              const corvane::IAbstractDevice* device);
    std::vector<Rewindcore::SearchTaskHFPDDeatilData> GetSearchTaskHFPDDetailData() const;

    bool CreatHFPDSearchTask(const corvane::ICamera* camera, Rewindcore::SearchHFPDSearchTaskParam param,
                             std::string& taskId);
    bool CreatHFPDCollisionTask(Rewindcore::HFPDCollisionInputData input, std::string& taskId,
                                const corvane::ICamera* camera, const corvane::IAbstractDevice* device);
    std::vector<Rewindcore::HFPDCollisionTask> GetHFPDCollisionTask(const corvane::IAbstractDevice* device) const;
    bool GetHFPDTaskProgress(std::string taskId, int& progress, const corvane::ICamera* camera,
                             const corvane::IAbstractDevice* device);
    bool PauseHFPDTask(std::string taskId, const corvane::ICamera* camera, const corvane::IAbstractDevice* device);
    bool ResumeHFPDTask(std::string taskId, const corvane::ICamera* camera, const corvane::IAbstractDevice* device);
    bool DeleteHFPDTask(std::string taskId, const corvane::ICamera* camera, const corvane::IAbstractDevice* device);
    bool CancelHFPDTask(std::string taskId, const corvane::ICamera* camera, const corvane::IAbstractDevice* device);
    bool CreatHFPDDataPackageTaskID(Rewindcore::HFPDSearchTask task, std::string& packageId,
                                    const corvane::ICamera* camera, const corvane::IAbstractDevice* device);
    // The caller frees data with delete[].
    bool ExportSearchDataPackage(std::string packageId, char*& data, unsigned int& length,
                                 const corvane::ICamera* camera, const corvane::IAbstractDevice* device);
    // A picture of the device the login names: fetched from that device's
    // own host only, its size and time bounded; the caller frees data with
    // delete[].
    bool DownLoadDataByurl(unsigned char*& data, unsigned int& length, const corvane::LoginParam& login,
                           const std::string& url);
    // The same into picture, with the camera's device login.
    bool DownloadDetailPicture(const corvane::ICamera& camera, const std::string& url, QByteArray& picture);
    Rewindcore::CPlaybackFile* GetPlaybackFile(std::time_t time, const corvane::ICamera* camera);
    bool SDKChannelToQVIX(const corvane::ICamera* camera, int& channel, bool toQvix);
    bool GetTaskHFPDCap(Rewindcore::HFPDCap& cap, unsigned int& reserved, const corvane::IAbstractDevice* device);

    // Parent of the result search's wait; null keeps the previous one.
    void SetParentWidget(QWidget* parent);
    QWidget* GetParentWidget() const { return m_pParentWidget; }
    bool IsSearching() const { return m_bSearching; }
    const corvane::ICamera* GetLastCamera() const { return m_pLastCamera; }
    const corvane::IAbstractDevice* GetLastDevice() const { return m_pLastDevice; }
    // The result search's Interrupt and Clear; nothing before the first.
    void Interrupt();
    void Clear();

    // What the wait does between two looks at the search (kPollMs), and
    // its limit; tests give their own clock and bound.
    void SetWaitPause(std::function<void(int)> pause) { m_waitPause = std::move(pause); }
    void SetWaitLimit(int ms) { m_iWaitLimitMs = ms; }

signals:
    void SignalSearchFileStart();
    void SignalSearchFileComplete();

public slots:
    // Ends the wait of a running result search at its next look, and the
    // search with it.
    void OnCancelSearch();

private:
    // Returns once the controller stopped searching, or the wait was given up.
    void WaitForImageSearch();

    CorvaPlayWindow::CSearchHFPDImageFileController* m_pController = nullptr;
    CorvaPlayWindow::CSearchHFPDImageFileController* m_pCurrent = nullptr;
    // Shared with the wait's pool task, which may outlive a given-up wait.
    const std::shared_ptr<std::atomic<bool>> m_pCancel = std::make_shared<std::atomic<bool>>(false);
    const corvane::ICamera* m_pLastCamera = nullptr;
    bool m_bSearching = false;
    const corvane::IAbstractDevice* m_pLastDevice = nullptr;
    QPointer<QWidget> m_pParentWidget;
    std::function<void(int)> m_waitPause;
    int m_iWaitLimitMs = kResultSearchLimitMs;
};

}  // namespace corvane
