#pragma once

#include <cstdint>
#include <string>

#include <QMetaType>

#include "CorvaPlayWindow/controller/Playback/DownloadEventRecord.h"
#include "Rewindcore/DownloaderObserver.h"

namespace CorvaPlayWindow {

// One change of a record-file download, copied out of the playback library's
// notice. Part of the module's exported records; the client itself neither
// makes nor reads one.
class CPlaybackDownloadEvent : public CDownloadEventRecord
{
public:
    CPlaybackDownloadEvent();
    explicit CPlaybackDownloadEvent(const Rewindcore::CDownloaderObserver::Param& param);
    CPlaybackDownloadEvent(const CPlaybackDownloadEvent& other) = default;
    CPlaybackDownloadEvent& operator=(const CPlaybackDownloadEvent& other) = default;

    // States 0 to 6 pass unchanged, any other gives 0.
    static std::int32_t SwitchPlaybackDownloadStateType(Rewindcore::CDownloaderObserver::StateType state);

    std::int32_t GetDownloadFileIndex() const { return m_iDownloadFileIndex; }
    std::int32_t GetDownloadPercent() const { return m_iDownloadPercent; }
    // Empty in a record made from the library's notice, which has no such member.
    std::string GetVideoFileName() const { return m_strVideoFileName; }
    std::string GetPictureFileName() const { return m_strPictureFileName; }

private:
    std::int32_t m_iDownloadFileIndex = -1;
    std::int32_t m_iDownloadPercent = -1;
    std::string m_strVideoFileName;
    std::string m_strPictureFileName;
};

}  // namespace CorvaPlayWindow

Q_DECLARE_METATYPE(CorvaPlayWindow::CPlaybackDownloadEvent)
