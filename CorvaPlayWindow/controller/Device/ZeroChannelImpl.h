#pragma once

#include <cstdint>

namespace CorvaPlayWindow {

// The zoom state of a recorder's zero channel (its composition of several
// cameras into one picture), read and written through the device SDK.
class CZeroChannelImpl
{
public:
    CZeroChannelImpl(int userID, unsigned int zeroChannelNo);

    // first: the composition shows one pane (zoomed, or a one-pane layout);
    // second: the layout itself has one pane. False when the read fails.
    bool GetZeroState(float& x, float& y, bool& first, bool& second);
    // Zooms into the pane at (x, y) (state true) or back out. False with the
    // SDK's error code when the read or the write fails.
    bool SetZeroState(float x, float y, bool state, unsigned int& errorCode);

private:
    int m_iUserID = -1;
    unsigned int m_uZeroChannelNo = 0;
};

}  // namespace CorvaPlayWindow
