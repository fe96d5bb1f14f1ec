#pragma once

#include <ctime>
#include <vector>

#include "CorvaPlayWindow/controller/Playback/BaseCameraWithSearchController.h"

class QWidget;

namespace corvane {
class ICamera;
}  // namespace corvane

namespace Rewindcore {
class CPlaybackFile;
}  // namespace Rewindcore

namespace CorvaPlayWindow {

class CPlaybackMenuManager;

// Instant playback inside a live video window: searches the camera's record
// files over a range with its own record search, then sets them as the
// playback's files and plays forward from the start position. GUI thread;
// the library's notices arrive queued.
class CInstantPlaybackController : public CBaseCameraWithSearchController
{
    Q_OBJECT

public:
    CInstantPlaybackController(CPlaybackMenuManager* pMenu, QObject* parent = nullptr);
    // Stops the instant playback first.
    ~CInstantPlaybackController() override;

    // Binds the window and searches [tmBegin, tmEnd]; playback starts at
    // tmStart once the search succeeds. False when the search did not start
    // (already reported by a signal).
    bool StartInstantPlayback(QWidget* pWindow, corvane::ICamera* pCamera, std::time_t tmBegin, std::time_t tmEnd,
                              std::time_t tmStart);
    // Stops a running playback, forgets the previous search and files, reads
    // the camera's abilities and starts the search.
    bool SearchRecordFiles(corvane::ICamera* pCamera, std::time_t tmBegin, std::time_t tmEnd, QWidget* pWindow);
    // Stops, clears, and frees the cloud session of a cloud camera.
    void StopInstantPlayback();
    bool IsInstantPlayback() const;
    bool IsSearching() const;
    bool SetInstantPlaybackTime(std::time_t tmTime);

    using CBaseCameraWithSearchController::Clear;
    // Clears the record search, then the playback.
    void Clear() override;

    // The files of the last successful search; unchanged without a search.
    void GetPlaybackCameraFiles(std::vector<Rewindcore::CPlaybackFile*>& files);
    // The tag search's files; an instant playback has none, so files stay.
    void GetPlaybackTagFiles(std::vector<Rewindcore::CPlaybackFile*>& files);

signals:
    void SignalSearchCameraFileFailed();
    void SignalSignalStartPlaybackFailed();
    void SignalSearchFileSucc();

private slots:
    void OnSearchFileSucc();
    void OnCameraSkyletPlay(int iType, int iErrorModule, int iErrorCode);

private:
    std::time_t m_tmStartPosition = 0;
};

}  // namespace CorvaPlayWindow
