#pragma once

#include <QList>

#include "CorvaGUIToolkit/UiSingleton.h"

namespace corvane {
struct CameraStruct;
}  // namespace corvane

namespace Rewindcore {
class CBasePlayback;
}  // namespace Rewindcore

namespace CorvaPlayWindow {

// The process-wide list of playbacks running in reverse (at most one in the
// whole client), and two questions about a camera's playback. GUI thread.
class CPlaybackAbilityManager : public CorvaGUIToolkit::CUiSingleton<CPlaybackAbilityManager>
{
public:
    virtual ~CPlaybackAbilityManager() = default;

    // Each playback is listed once.
    void AddReversePlayback(Rewindcore::CBasePlayback* playback);
    void RemReversePlayback(Rewindcore::CBasePlayback* playback);
    // True while any playback runs in reverse.
    bool IsMaxReversePlayback() const;
    // Synchronised playback: every device but those of company type 2.
    bool IsSupportSysPlayback(const corvane::CameraStruct& camera) const;
    // Panoramic plus PTZ playback, as the channel information tells.
    bool iSSupportVantixPlayback(const corvane::CameraStruct& camera) const;

private:
    friend class CorvaGUIToolkit::CUiSingleton<CPlaybackAbilityManager>;
    CPlaybackAbilityManager() = default;

    QList<Rewindcore::CBasePlayback*> m_listReversePlayback;
};

}  // namespace CorvaPlayWindow
