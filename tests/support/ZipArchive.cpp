#include "support/ZipArchive.h"

#include <cstdint>

#include <QFile>
#include <QProcess>

namespace corvane::test {

namespace {

std::uint32_t ZipCrc32(const QByteArray& data)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : data) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void ZipPut16(QByteArray& out, std::uint32_t value)
{
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

void ZipPut32(QByteArray& out, std::uint32_t value)
{
    ZipPut16(out, value & 0xFFFF);
    ZipPut16(out, value >> 16);
}

// Version 2.0, stored, no flags, 1980-01-01 00:00, then CRC, the stored and
// the unpacked size.
void ZipPutCommon(QByteArray& out, const ZipMember& member)
{
    ZipPut16(out, 20);
    ZipPut16(out, 0);
    ZipPut16(out, 0);
    ZipPut16(out, 0);
    ZipPut16(out, 0x21);
    ZipPut32(out, ZipCrc32(member.content));
    ZipPut32(out, member.content.size());
    ZipPut32(out, static_cast<std::uint32_t>(member.listedSize < 0 ? member.content.size() : member.listedSize));
    ZipPut16(out, member.name.size());
    ZipPut16(out, 0);
}

}  // namespace

bool WriteZipArchive(const QString& path, const std::vector<ZipMember>& members)
{
    QByteArray archive;
    QByteArray directory;
    for (const ZipMember& member : members) {
        const std::uint32_t offset = archive.size();
        ZipPut32(archive, 0x04034b50);
        ZipPutCommon(archive, member);
        archive.append(member.name).append(member.content);

        ZipPut32(directory, 0x02014b50);
        ZipPut16(directory, (3 << 8) | 20);  // made on Unix
        ZipPutCommon(directory, member);
        ZipPut16(directory, 0);  // comment
        ZipPut16(directory, 0);  // disk
        ZipPut16(directory, 0);  // internal attributes
        const std::uint32_t mode = member.link ? 0120777 : 0100644;
        ZipPut32(directory, mode << 16);
        ZipPut32(directory, offset);
        directory.append(member.name);
    }
    const std::uint32_t directoryOffset = archive.size();
    archive.append(directory);
    ZipPut32(archive, 0x06054b50);
    ZipPut16(archive, 0);
    ZipPut16(archive, 0);
    ZipPut16(archive, members.size());
    ZipPut16(archive, members.size());
    ZipPut32(archive, directory.size());
    ZipPut32(archive, directoryOffset);
    ZipPut16(archive, 0);

    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(archive) == archive.size();
}

namespace {

// What unzip writes to its output for the arguments; null when it fails.
QByteArray UnzipOutput(const QStringList& arguments)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), arguments);
    if (!unzip.waitForFinished() || unzip.exitStatus() != QProcess::NormalExit || unzip.exitCode() != 0)
        return QByteArray();
    const QByteArray output = unzip.readAllStandardOutput();
    return output.isNull() ? QByteArray("") : output;
}

}  // namespace

QByteArray MemberOf(const QString& archive, const QString& member)
{
    return UnzipOutput({QStringLiteral("-p"), archive, member});
}

bool RewriteZipArchive(const QString& from, const QString& to,
                       const std::map<QByteArray, std::optional<QByteArray>>& changed)
{
    const QByteArray listing = UnzipOutput({QStringLiteral("-Z1"), from});
    if (listing.isNull())
        return false;
    std::vector<ZipMember> members;
    for (const QByteArray& name : listing.split('\n')) {
        if (name.isEmpty())
            continue;
        const auto replaced = changed.find(name.mid(name.lastIndexOf('/') + 1));
        if (replaced != changed.end()) {
            if (replaced->second)
                members.push_back({name, *replaced->second});
            continue;
        }
        const QByteArray content = UnzipOutput({QStringLiteral("-p"), from, QString::fromUtf8(name)});
        if (content.isNull())
            return false;
        members.push_back({name, content});
    }
    return WriteZipArchive(to, members);
}

}  // namespace corvane::test
