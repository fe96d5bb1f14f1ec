#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace corvane {

// The quick checks of the client's databases, run on a worker from the
// application object's making on, while the start loads its fonts and reads
// its configuration, so that the database step need not run them itself. A check counts only for a file
// found sound that is still the file checked; any other file is checked again
// where the database step opens it, with its log lines, as without the worker.
class CDBCheckAhead
{
public:
    CDBCheckAhead() = default;
    ~CDBCheckAhead();
    CDBCheckAhead(const CDBCheckAhead&) = delete;
    CDBCheckAhead& operator=(const CDBCheckAhead&) = delete;

    // Starts checking the files, once.
    void Start(std::vector<std::string> paths);
    // Whether the file was found sound and has not changed since; counts
    // once. Waits for the worker.
    bool TakeSound(const std::string& path);
    // Waits for the worker.
    void Settle();
    // Waits for the worker and forgets what it found.
    void Drop();

private:
    void Check(const std::vector<std::string>& paths);

    std::mutex m_mutex;
    std::thread m_worker;
    bool m_bStarted = false;
    // The files found sound, each with what identified it as it was checked.
    std::map<std::string, std::string> m_sound;
};

}  // namespace corvane
