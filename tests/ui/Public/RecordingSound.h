#pragma once

#include <QStringList>

namespace corvane::test {

// For its life the client's sounds go to the recording sound module, which
// plays nothing and keeps what it was asked: "start <file>", "stop <file>".
class RecordingSound
{
public:
    RecordingSound();
    ~RecordingSound();

    RecordingSound(const RecordingSound&) = delete;
    RecordingSound& operator=(const RecordingSound&) = delete;

    // What the module was asked since this object was made.
    QStringList Journal() const;
    static QString ModulePath();

private:
    std::size_t m_start = 0;
};

}  // namespace corvane::test
