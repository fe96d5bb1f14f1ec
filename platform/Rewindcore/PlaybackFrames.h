#pragma once

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

#include "Rewindcore/PlaybackCore.h"
#include "SimulatedSite/ChannelMedia.h"
#include "SiteFrames/FrameFile.h"

// Inside the playback library only: the records a playback's pictures pass
// through, shared by the playing and the painting half of the core.
namespace Rewindcore {

struct CPlaybackCore::ClipRun
{
    simsite::CFrameFileWriter writer;
    QImage cover;
    std::int64_t firstMs = -1;
    std::int64_t lastMs = -1;

    void Took(std::int64_t timeMs)
    {
        firstMs = firstMs < 0 ? timeMs : std::min(firstMs, timeMs);
        lastMs = std::max(lastMs, timeMs);
    }
};

struct CPlaybackCore::FrameJob
{
    simsite::FrameInfo info;  // at the stream's picture size
    int iRotate = -1;
    DrawFun draw = nullptr;
    void* drawUser = nullptr;
    ThermometryFun thermometry = nullptr;
    void* thermometryUser = nullptr;
    bool bShowRegions = false;
    std::string strChannelGUID;
    int iPort = -1;
    bool bClip = false;
    std::vector<Surface> surfaces;  // the window's first
};

}  // namespace Rewindcore
