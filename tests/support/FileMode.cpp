#include "support/FileMode.h"

#include <QFile>

namespace corvane::test {

QFileDevice::Permissions FileMode(const QString& path)
{
    const QFileDevice::Permissions modeBits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                              QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return QFile::permissions(path) & modeBits;
}

}  // namespace corvane::test
