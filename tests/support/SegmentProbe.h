#pragma once

// Whether a shared segment exists under a key, seen from outside its holder,
// without its lock: a look through the lock would make the lock itself when
// nobody holds it, and a lock a killed process left shut under the same
// system key would hold the look forever. A segment nobody else is attached
// to goes with the probe.
#include <QSharedMemory>
#include <QString>

namespace corvane::test {

inline bool SegmentExists(const QString& key)
{
    QSharedMemory probe;
    probe.setNativeKey(QSharedMemory(key).nativeKey());
    return probe.attach(QSharedMemory::ReadOnly);
}

}  // namespace corvane::test
