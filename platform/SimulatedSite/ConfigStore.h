#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/StoreFile.h"

namespace simsite {

// The file in which the site keeps the configuration blocks its devices were
// given, so that they outlive the process. A JSON document:
//
//   { "format": "corvane-site-config", "version": 1,
//     "blocks": [ { "device", "command", "channel", "group", "size",
//                   "runs": [ [offset, "hex bytes"], ... ] } ] }
//
// A device GUID that is not UTF-8, which JSON cannot carry, is given as
// "deviceHex": "hex bytes" in place of "device". Bytes outside the runs are
// zero. The file follows the rules of StoreFile.h.
class CConfigStore
{
public:
    using Blocks = std::map<ConfigKey, std::vector<std::uint8_t>>;

    explicit CConfigStore(std::string path);

    // The blocks the file holds; none when there is no file yet. A damaged
    // file (not the store's document, a block of an unknown kind or another
    // size) is logged and renamed aside, and the store starts empty. False
    // when the file is not the store's to read (StoreFile.h) or cannot be
    // renamed aside: no blocks, and every Save fails, so that nothing
    // overwrites it.
    bool Load(Blocks& blocks);
    // False, logged, when the file cannot be written; the old one then stays.
    bool Save(const Blocks& blocks);

private:
    store_file::CFile m_file;
};

}  // namespace simsite
