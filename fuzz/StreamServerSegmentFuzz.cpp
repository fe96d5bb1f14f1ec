// The stream-server program's shared segment, as the client reads it and
// writes its exit request into it: the input is the whole segment, of the
// size the other program gave it, so any read past it is a finding.

#include <cstring>
#include <vector>

#include "FuzzSupport.h"
#include "ui/CorvaApplication/StreamServer/StreamServerSegment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace Segment = Corvane::StreamServerSegment;
    // A copy of exactly the input's size, so that the sanitizer sees its end.
    std::vector<uint8_t> segment(data, data + size);
    const bool ready = Segment::IsReady(segment.data(), segment.size());
    if (ready && std::memcmp(segment.data(), Segment::kReadyText, sizeof(Segment::kReadyText)) != 0)
        corvane_fuzz::Fail(QStringLiteral("a segment without the ready text counts as ready"));
    if (const auto port = Segment::ReadPort(segment.data(), segment.size())) {
        const uint32_t usable = Segment::UsablePort(*port);
        if (usable != 0 && usable < Segment::kLowestPort)
            corvane_fuzz::Fail(QStringLiteral("a port below 20000 is reported"));
    } else if (size >= Segment::kPortOffset + 4) {
        corvane_fuzz::Fail(QStringLiteral("a segment long enough gives no port"));
    }
    if (Segment::WriteExitRequest(segment.data(), segment.size()) && Segment::IsReady(segment.data(), segment.size()))
        corvane_fuzz::Fail(QStringLiteral("the exit request leaves the segment ready"));
    return 0;
}
