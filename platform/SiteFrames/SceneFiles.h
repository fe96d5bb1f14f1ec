#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "SimulatedSite/PictureSearchSite.h"

class QByteArray;

// The scenes of found pictures as JPEG files, painted ahead: a device that
// has just answered a search paints the scenes of its answer side by side on
// threads of its own, while the client is still busy with the records, and
// hands out the painted bytes when the scene is asked for. The bytes are
// always those of JpegOf(SearchSceneFrame(...)); a scene whose picture or
// camera name has changed since is painted again. Any thread.
namespace simsite {

// What a scene is painted from.
struct SceneSource
{
    SitePicture picture;
    std::string cameraName;
};

// Starts painting the scenes not painted or being painted already, in their
// order. Without a running GUI application (no fonts to paint with), or once
// its end has begun (SiteFrames/PaintingThreads.h), nothing starts, and
// SceneFile paints when asked.
void PaintScenesAhead(const std::vector<SceneSource>& scenes);
// Returns once every scene started painting ahead is painted: a process
// whose application is torn down by its exit handlers must not have a
// painting running then.
void WaitScenesPainted();

// The scene's JPEG file painted now, whatever was painted ahead.
QByteArray PaintScene(const SceneSource& scene);

// The scene's JPEG file: the one painted ahead (waited for when it is still
// being painted; the same bytes each time it is asked for), else painted here.
QByteArray SceneFile(const SceneSource& scene);

// Painted scenes kept at most; the oldest make room for new ones.
inline constexpr std::size_t kMostScenesAhead = 200;

}  // namespace simsite
