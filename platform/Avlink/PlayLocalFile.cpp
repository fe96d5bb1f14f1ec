#include "Avlink/PlayLocalFile.h"

#include "SiteFrames/FrameFile.h"
#include "SiteFrames/PictureFile.h"
#include "libFoundry/Error.h"

#include <QImage>

namespace Avlink {

namespace {

void SetPlayerError(std::int32_t code)
{
    Foundry::Error::SetLastError({kErrorModuleSDK, code});
}

}  // namespace

const char* AvlinkLibVersion()
{
    return "Avlink 1.0 Linux64";
}

CPlayLocalFile::CPlayLocalFile() = default;

CPlayLocalFile::~CPlayLocalFile() = default;

bool CPlayLocalFile::StartPlay(const std::string& path, void* /*window*/, const std::string& /*text*/)
{
    StopPlay();
    auto reader = std::make_unique<simsite::CFrameFileReader>();
    if (!reader->Open(path) || reader->Frames().empty()) {
        SetPlayerError(kErrorFileOpen);
        return false;
    }
    m_reader = std::move(reader);
    m_nPosition = 0;
    return true;
}

bool CPlayLocalFile::StopPlay()
{
    const bool playing = m_reader != nullptr;
    m_reader.reset();
    return playing;
}

bool CPlayLocalFile::IsPlay() const
{
    return m_reader != nullptr;
}

bool CPlayLocalFile::GetFileTime(std::time_t& begin, std::time_t& end) const
{
    if (!m_reader) {
        SetPlayerError(kErrorNotPlaying);
        return false;
    }
    begin = static_cast<std::time_t>(m_reader->BeginMs() / 1000);
    end = static_cast<std::time_t>(m_reader->EndMs() / 1000);
    return true;
}

std::time_t CPlayLocalFile::GetOSDTime() const
{
    return m_reader ? static_cast<std::time_t>(m_reader->Frames()[m_nPosition].timeMs / 1000) : -1;
}

bool CPlayLocalFile::Snapshot(const std::string& path, SnapshotType type)
{
    if (!m_reader) {
        SetPlayerError(kErrorNotPlaying);
        return false;
    }
    const QImage picture = m_reader->ReadFrame(m_nPosition);
    if (picture.isNull() || !simsite::SavePicture(picture, path, type == kSnapshotBMP ? "BMP" : "JPG")) {
        SetPlayerError(kErrorFileWrite);
        return false;
    }
    m_strLastSnapshotPath = path;
    return true;
}

bool CPlayLocalFile::SnapshotByCBFunc(const std::string& path, int type)
{
    return Snapshot(path, type == kSnapshotBMP ? kSnapshotBMP : kSnapshotJPEG);
}

std::string CPlayLocalFile::GetLastSnapshotPath() const
{
    return m_strLastSnapshotPath;
}

}  // namespace Avlink
