#pragma once

#include <cstdint>

#include <QMetaType>

#include "CorvaPlayWindow/controller/Playback/DownloadEventRecord.h"
#include "Rewindcore/EventDownloaderObserver.h"

namespace CorvaPlayWindow {

// One change of an event-video download (the videos of every camera linked to
// an event, one after the other), copied out of the playback library's
// notice. Part of the module's exported records; the client itself neither
// makes nor reads one.
class CEventDownloadEvent : public CDownloadEventRecord
{
public:
    CEventDownloadEvent();
    explicit CEventDownloadEvent(const Rewindcore::CEventDownloaderObserver::Param& param);
    CEventDownloadEvent(const CEventDownloadEvent& other) = default;
    CEventDownloadEvent& operator=(const CEventDownloadEvent& other) = default;

    // States 0 to 6 pass unchanged, any other gives 0.
    static std::int32_t SwitchPlaybackDownloadStateType(Rewindcore::CEventDownloaderObserver::StateType state);

    // GetPictureFilePath() stays empty: the library's notice has no such member.
    std::int32_t GetEventDownloadIndex() const { return m_iEventDownloadIndex; }
    std::int32_t GetEventDownloadPercent() const { return m_iEventDownloadPercent; }
    std::int32_t GetCurDownloadLinkCameraIndex() const { return m_iCurLinkCameraIndex; }
    std::int32_t GetCurDownloadLinkCameraCount() const { return m_iLinkCameraCount; }

private:
    std::int32_t m_iEventDownloadIndex = -1;
    std::int32_t m_iEventDownloadPercent = 0;
    std::int32_t m_iCurLinkCameraIndex = 0;
    std::int32_t m_iLinkCameraCount = 0;
};

}  // namespace CorvaPlayWindow

Q_DECLARE_METATYPE(CorvaPlayWindow::CEventDownloadEvent)
