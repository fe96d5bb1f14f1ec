#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include <QEvent>
#include <QMetaType>

#include "Rewindcore/DownloaderObserver.h"
#include "logical/PublicInterface/CameraStruct.h"

namespace CorvaPlayWindow {

// One change of a record-file download, copied out of the playback library's
// notice. Part of the module's exported records; the client itself neither
// makes nor reads one.
class CPlaybackDownloadEvent : public QEvent
{
public:
    CPlaybackDownloadEvent();
    explicit CPlaybackDownloadEvent(const Rewindcore::CDownloaderObserver::Param& param);
    CPlaybackDownloadEvent(const CPlaybackDownloadEvent& other) = default;
    CPlaybackDownloadEvent& operator=(const CPlaybackDownloadEvent& other) = default;

    // States 0 to 6 pass unchanged, any other gives 0.
    static std::int32_t SwitchPlaybackDownloadStateType(Rewindcore::CDownloaderObserver::StateType state);

    std::int32_t GetObservableState() const { return m_iState; }
    corvane::CameraStruct GetCameraStruct() const { return m_struCamera; }
    std::int32_t GetDownloadFileIndex() const { return m_iDownloadFileIndex; }
    std::int32_t GetDownloadPercent() const { return m_iDownloadPercent; }
    // Empty in a record made from the library's notice, which has no such member.
    std::string GetVideoFileName() const { return m_strVideoFileName; }
    std::string GetVideoFilePath() const { return m_strVideoFilePath; }
    std::time_t GetVideoFileBeginTime() const { return m_tmVideoBegin; }
    std::time_t GetVideoFileEndTime() const { return m_tmVideoEnd; }
    std::string GetPictureFileName() const { return m_strPictureFileName; }
    std::string GetPictureFilePath() const { return m_strPictureFilePath; }
    std::int32_t GetErrorModule() const { return m_iErrorModule; }
    std::int32_t GetErrorCode() const { return m_iErrorCode; }

private:
    std::int32_t m_iState = 0;
    corvane::CameraStruct m_struCamera;
    std::int32_t m_iDownloadFileIndex = -1;
    std::int32_t m_iDownloadPercent = -1;
    std::string m_strVideoFileName;
    std::string m_strVideoFilePath;
    std::time_t m_tmVideoBegin = -1;
    std::time_t m_tmVideoEnd = -1;
    std::string m_strPictureFileName;
    std::string m_strPictureFilePath;
    std::int32_t m_iErrorModule = 0;
    std::int32_t m_iErrorCode = 0;
};

}  // namespace CorvaPlayWindow

Q_DECLARE_METATYPE(CorvaPlayWindow::CPlaybackDownloadEvent)
