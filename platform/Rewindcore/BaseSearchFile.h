#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Rewindcore {

class CPlaybackFile;
class CSearchCore;
class CSearchObserver;

// A file search of the playback library. A search call starts the search and
// returns; the observers are told its start, then its success, failure or
// interruption, on the library's thread. The results stay the search's: the
// pointers GetFiles hands out live until the next search, ClearFiles or the
// search's destruction. Deleting a search interrupts it silently.
class CBaseSearchFile
{
public:
    virtual ~CBaseSearchFile();
    CBaseSearchFile(const CBaseSearchFile&) = delete;
    CBaseSearchFile& operator=(const CBaseSearchFile&) = delete;

    // False for null or an observer already registered.
    bool RegisterObserver(CSearchObserver* observer);
    // Returns once no call of the observer runs; false when not registered.
    bool SyncUnregisterObserver(CSearchObserver* observer);

    // Empties files first; false, leaving it empty, while a search runs.
    bool GetFiles(std::vector<CPlaybackFile*>& files) const;
    // The observers are told the interruption; false when no search runs.
    bool InterruptSearch();
    void ClearFiles();
    bool IsSearching() const;

    // The cloud playback session handed out by the last search of a cloud
    // camera; empty for other cameras and after FreeSession.
    std::string GetSkyletSession() const;
    void FreeSession();

protected:
    CBaseSearchFile();

    const std::shared_ptr<CSearchCore> m_pCore;
};

}  // namespace Rewindcore
