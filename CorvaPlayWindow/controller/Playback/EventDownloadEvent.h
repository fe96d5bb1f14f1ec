#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include <QEvent>
#include <QMetaType>

#include "Rewindcore/EventDownloaderObserver.h"
#include "logical/PublicInterface/CameraStruct.h"

namespace CorvaPlayWindow {

// One change of an event-video download (the videos of every camera linked to
// an event, one after the other), copied out of the playback library's
// notice. Part of the module's exported records; the client itself neither
// makes nor reads one.
class CEventDownloadEvent : public QEvent
{
public:
    CEventDownloadEvent();
    explicit CEventDownloadEvent(const Rewindcore::CEventDownloaderObserver::Param& param);
    CEventDownloadEvent(const CEventDownloadEvent& other) = default;
    CEventDownloadEvent& operator=(const CEventDownloadEvent& other) = default;

    // States 0 to 6 pass unchanged, any other gives 0.
    static std::int32_t SwitchPlaybackDownloadStateType(Rewindcore::CEventDownloaderObserver::StateType state);

    std::int32_t GetObservableState() const { return m_iState; }
    corvane::CameraStruct GetCameraStruct() const { return m_struCamera; }
    std::int32_t GetEventDownloadIndex() const { return m_iEventDownloadIndex; }
    std::int32_t GetEventDownloadPercent() const { return m_iEventDownloadPercent; }
    std::int32_t GetCurDownloadLinkCameraIndex() const { return m_iCurLinkCameraIndex; }
    std::int32_t GetCurDownloadLinkCameraCount() const { return m_iLinkCameraCount; }
    std::string GetVideoFilePath() const { return m_strVideoFilePath; }
    std::time_t GetVideoFileBeginTime() const { return m_tmVideoBegin; }
    std::time_t GetVideoFileEndTime() const { return m_tmVideoEnd; }
    // Empty in a record made from the library's notice, which has no such member.
    std::string GetPictureFilePath() const { return m_strPictureFilePath; }
    std::int32_t GetErrorModule() const { return m_iErrorModule; }
    std::int32_t GetErrorCode() const { return m_iErrorCode; }

private:
    std::int32_t m_iState = 0;
    corvane::CameraStruct m_struCamera;
    std::int32_t m_iEventDownloadIndex = -1;
    std::int32_t m_iEventDownloadPercent = 0;
    std::int32_t m_iCurLinkCameraIndex = 0;
    std::int32_t m_iLinkCameraCount = 0;
    std::string m_strVideoFilePath;
    std::time_t m_tmVideoBegin = -1;
    std::time_t m_tmVideoEnd = -1;
    std::string m_strPictureFilePath;
    std::int32_t m_iErrorModule = 0;
    std::int32_t m_iErrorCode = 0;
};

}  // namespace CorvaPlayWindow

Q_DECLARE_METATYPE(CorvaPlayWindow::CEventDownloadEvent)
