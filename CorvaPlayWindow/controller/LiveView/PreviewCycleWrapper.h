#pragma once

// The live-view library's stream cycle with the dwell timer and the pause
// state that the library leaves to its owner. GUI thread only.
#include <vector>

#include <QObject>

#include "Livecore/BasePreview.h"
#include "Livecore/PreviewStreamCycle.h"

class QTimer;

namespace corvane {
class ICamera;
}

namespace CorvaPlayWindow {

class CPreviewCycleWrapper : public QObject
{
    Q_OBJECT

public:
    CPreviewCycleWrapper();
    ~CPreviewCycleWrapper() override;

    bool SetParams(const std::vector<void*>& windows,
                   const std::vector<Livecore::CBasePreview::StreamType>& streamTypes,
                   const std::vector<Livecore::CPreviewICamera*>& previews,
                   const std::vector<corvane::ICamera*>& cameras, unsigned int dwellSeconds);
    void Clear();
    void SetStreamTypes(const std::vector<Livecore::CBasePreview::StreamType>& streamTypes);
    void SetCycleTime(unsigned int seconds);
    unsigned int GetCycleTime() const;
    void GetICameraQue(std::vector<corvane::ICamera*>& cameras) const;
    bool IsInICameraQue(corvane::ICamera* camera) const;
    bool StartCycle();
    void StopCycle();
    bool PauseCycle(bool pause);
    bool IsPauseCycle() const { return m_bPauseCycle; }
    bool IsCycle() const;
    bool PrevCycle();
    bool NextCycle();
    bool InsertCamera(corvane::ICamera* camera, unsigned int index);
    void RemoveCamera(corvane::ICamera* camera);
    bool TemporaryPreview(corvane::ICamera* camera, void* nativeWindow, Livecore::CBasePreview::StreamType streamType);

    // The dwell timer, for a test to fire without waiting.
    QTimer* DwellTimer() const { return m_pTimer; }

signals:
    void SignalCycleTimerOut();

private slots:
    void OnTimer();

private:
    void RestartTimer();

    QTimer* m_pTimer = nullptr;
    Livecore::CPreviewStreamCycle m_previewCycle;
    bool m_bPauseCycle = false;
};

}  // namespace CorvaPlayWindow
