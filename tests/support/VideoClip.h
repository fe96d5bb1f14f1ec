#pragma once

#include <cstdint>
#include <string>

#include <QSize>

namespace corvane::test {

// 2020-03-04 05:06:07 in the local time of the test run.
std::int64_t ClipStartMs();

// Writes a clip as the client records them (a frame file of the simulated
// site, whatever its suffix): count pictures of the size, intervalMs apart,
// the first at startMs. False when the file exists or cannot be written.
bool WriteVideoClip(const std::string& path, int count, int intervalMs, std::int64_t startMs = ClipStartMs(),
                    QSize size = QSize(352, 288));

}  // namespace corvane::test
