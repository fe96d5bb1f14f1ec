#pragma once

#include <optional>
#include <string>

// Inside the playback library only: the stream handles of running playbacks,
// by which a tag is set on the recording being played.
namespace Rewindcore {

// A new handle (from 1 up) for a playback of the channel.
int OpenStreamHandle(const std::string& channelGUID);
void CloseStreamHandle(int handle);
// The channel played under the handle; none for a closed or unknown one.
std::optional<std::string> ChannelOfStream(int handle);

}  // namespace Rewindcore
