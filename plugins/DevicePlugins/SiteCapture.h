#pragma once

#include <string>

class QImage;

namespace simsite {
class CSite;
struct ElementView;
}  // namespace simsite

namespace DevicePlugins {

// Channel captures of the site: a still picture of the channel, painted by
// the site's frame painter as live view shows it, kept as a JPEG file in the
// data directory's "ChannelCapture" folder under the channel's GUID.

// Where the channel's capture is (or will be) written.
std::string CapturePathOf(const std::string& channelGUID);
// Paints the channel's present picture and writes it over the channel's
// last capture; false, logged and the last capture kept, when it cannot be
// written or the channel is offline.
bool WriteCapture(simsite::CSite& site, const simsite::ElementView& channel);
// The channel's last capture; a null image when it has none.
QImage CaptureOf(const std::string& channelGUID);

}  // namespace DevicePlugins
