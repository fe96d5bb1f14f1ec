#pragma once

#include <QFileDevice>

class QString;

namespace corvane::test {

// The owner, group and other bits of the file's mode, as QFile reports them,
// without Qt's view of what the current user may do.
QFileDevice::Permissions FileMode(const QString& path);

inline constexpr QFileDevice::Permissions kOwnerReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

}  // namespace corvane::test
