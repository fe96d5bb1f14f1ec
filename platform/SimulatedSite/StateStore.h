#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include <json/value.h>

#include "SimulatedSite/StoreFile.h"

namespace simsite {

// What the site's devices keep of what the client wrote to them (PTZ
// presets, patterns and patrols, preset names, host linkages, the arming
// switch, cards and persons), so that it outlives the process: a JSON value
// per kind and key, in a file that follows the rules of StoreFile.h:
//
//   { "format": "corvane-site-state", "version": 1,
//     "entries": [ { "kind", "key", "value" } ] }
//
// A key that is not UTF-8 is given as { "hex": "bytes" } (see KeptBytes).
// Each owner checks the values of its kind when it takes them. Thread-safe;
// the owners call it under their own locks, and it never calls them.
class CStateStore
{
public:
    static constexpr char kFileName[] = "SiteDeviceState.json";

    explicit CStateStore(std::string path);

    // Reads the file; none is an empty store. A damaged one is logged and
    // renamed aside and the store starts empty. False when the file is not
    // the store's to read (StoreFile.h) or cannot be renamed aside: the store
    // is then empty and every Put fails, so that nothing overwrites it.
    bool Load();
    // The value kept under the kind and key; null when there is none.
    Json::Value Get(const std::string& kind, const std::string& key) const;
    // Every value of the kind, by key.
    std::map<std::string, Json::Value> Kind(const std::string& kind) const;
    // Keeps the value (null forgets it) and writes the file; false, logged,
    // when the file cannot be written: the store then keeps what it had.
    bool Put(const std::string& kind, const std::string& key, const Json::Value& value);
    // Makes values the only ones of the kind, in one write; false as Put.
    bool ReplaceKind(const std::string& kind, const std::map<std::string, Json::Value>& values);

    // Every value of the kind in the store file at path, looked at as
    // store_file::Peek does: nothing is set aside, told or written.
    static store_file::Found ReadKind(const std::string& path, const std::string& kind,
                                      std::map<std::string, Json::Value>& values, std::string& problem);

private:
    using Entries = std::map<std::pair<std::string, std::string>, Json::Value>;

    bool WriteNTS(const Entries& entries);

    store_file::CFile m_file;  // written under m_mutex
    mutable std::mutex m_mutex;
    Entries m_mapEntries;
};

// Bytes as JSON carries them: the text itself when it is UTF-8, else
// { "hex": "bytes" }.
Json::Value KeptBytes(const std::string& bytes);
// False when the value is neither.
bool ReadKeptBytes(const Json::Value& value, std::string& bytes);

}  // namespace simsite
