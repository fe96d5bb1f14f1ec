#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <utility>

#include <QEvent>

#include "logical/PublicInterface/CameraStruct.h"

namespace CorvaPlayWindow {

// What both download records copy out of the playback library's notice: the
// state, the camera, the file downloaded with its time span, and the error.
// Each record adds its own progress members and registers its own type.
class CDownloadEventRecord : public QEvent
{
public:
    std::int32_t GetObservableState() const { return m_iState; }
    corvane::CameraStruct GetCameraStruct() const { return m_struCamera; }
    std::string GetVideoFilePath() const { return m_strVideoFilePath; }
    std::time_t GetVideoFileBeginTime() const { return m_tmVideoBegin; }
    std::time_t GetVideoFileEndTime() const { return m_tmVideoEnd; }
    std::string GetPictureFilePath() const { return m_strPictureFilePath; }
    std::int32_t GetErrorModule() const { return m_iErrorModule; }
    std::int32_t GetErrorCode() const { return m_iErrorCode; }

protected:
    CDownloadEventRecord() : QEvent(QEvent::User) {}

    // The notice's own members; the picture path is given apart since not
    // every notice has one.
    template <typename Param>
    CDownloadEventRecord(std::int32_t state, const Param& param, std::string pictureFilePath)
        : QEvent(QEvent::User), m_iState(state), m_struCamera(param.struCamera),
          m_strVideoFilePath(param.strVideoFilePath), m_tmVideoBegin(param.tmVideoBegin),
          m_tmVideoEnd(param.tmVideoEnd), m_strPictureFilePath(std::move(pictureFilePath)),
          m_iErrorModule(param.iErrorModule), m_iErrorCode(param.iErrorCode)
    {
    }

    CDownloadEventRecord(const CDownloadEventRecord& other) = default;
    CDownloadEventRecord& operator=(const CDownloadEventRecord& other) = default;

private:
    std::int32_t m_iState = 0;
    corvane::CameraStruct m_struCamera;
    std::string m_strVideoFilePath;
    std::time_t m_tmVideoBegin = -1;
    std::time_t m_tmVideoEnd = -1;
    std::string m_strPictureFilePath;
    std::int32_t m_iErrorModule = 0;
    std::int32_t m_iErrorCode = 0;
};

}  // namespace CorvaPlayWindow
