#pragma once

#include <cstdint>

namespace corvane::PermissionStornix {

// A right of a recorder account in the PC-based recorder edition, read from
// the account's entry in the recorder's user configuration. Values below 100
// are local rights, from 100 remote ones. A channel right holds per channel
// (1 to 64), any other byte than 0 granting it; a flag right holds for the
// whole recorder, and only a byte of 1 grants it. What each right allows is
// the recorder edition's plug-ins' to say.
enum Type : std::int32_t
{
    LocalChannelRight0 = 0,
    LocalChannelRight1 = 1,
    LocalChannelRight2 = 2,
    LocalFlagRight3 = 3,
    LocalFlagRight4 = 4,
    LocalFlagRight5 = 5,
    LocalFlagRight6 = 6,
    LocalFlagRight7 = 7,
    LocalChannelRight8 = 8,
    LocalFlagRight9 = 9,
    RemoteChannelRight100 = 100,
    RemoteChannelRight101 = 101,
    RemoteChannelRight102 = 102,
    RemoteFlagRight103 = 103,
    RemoteFlagRight104 = 104,
    RemoteFlagRight105 = 105,
    RemoteFlagRight106 = 106,
    RemoteChannelRight107 = 107,
    RemoteFlagRight108 = 108,
    RemoteFlagRight109 = 109,
    RemoteFlagRight110 = 110,
    RemoteFlagRight111 = 111,
    RemoteFlagRight112 = 112,
    RemoteFlagRight113 = 113,
};

}  // namespace corvane::PermissionStornix
