#pragma once

// Closes to other users what earlier clients left open in the data
// directory. Its own entries are closed at once, which keeps everything
// below a closed folder from others; the walk over the whole tree, as long
// as none has ended whole, runs on a thread of its own, so the login window
// never waits for the captures and clips of earlier years.

#include <thread>

#include <QString>

namespace corvane {

class CDataDirectoryCloser
{
public:
    explicit CDataDirectoryCloser(const QString& root);
    // Waits for a walk under way: one cut short would start anew next time.
    ~CDataDirectoryCloser();
    CDataDirectoryCloser(const CDataDirectoryCloser&) = delete;
    CDataDirectoryCloser& operator=(const CDataDirectoryCloser&) = delete;

    void Wait();

private:
    std::thread m_walk;
};

}  // namespace corvane
