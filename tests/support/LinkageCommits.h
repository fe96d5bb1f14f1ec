#pragma once

#include <cstdint>

#include <QByteArray>
#include <QFile>

#include "CorvaGUIToolkit/TargetPath.h"
#include "logical/PublicInterface/EventLinkageDB.h"

namespace corvane::test {

// The commits the devices' linkage file in the data directory took so far:
// its header's change counter, which every write transaction moves on by one.
inline std::uint32_t LinkageCommits()
{
    QFile file(CorvaGUIToolkit::GetTargetPathFile(QString::fromLatin1(kEventLinkageDBName)));
    const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(28) : QByteArray();
    if (header.size() < 28)
        return 0;
    const auto byte = [&header](int at) { return static_cast<std::uint32_t>(static_cast<unsigned char>(header[at])); };
    return byte(24) << 24 | byte(25) << 16 | byte(26) << 8 | byte(27);
}

}  // namespace corvane::test
