// A configuration archive the operator picked, imported past the look before
// extraction: the input is the archive's members, each a name length byte,
// the name, a four-byte little-endian length and the bytes, written into a
// stored zip archive as the export writes one, and the whole import runs on
// it (CDBImportImpl::Import). Whatever the members hold, the import writes
// only into its hand-over, "maintain/handover/" of the data directory,
// removes its extraction folder, and hands over no database, profile or map
// picture that is damaged.

#include <array>
#include <cstring>
#include <set>

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFileInfo>

#include "CorvaGUIToolkit/XmlFile.h"
#include "Dataloom/DBFiles.h"
#include "FuzzFixtures.h"
#include "FuzzSupport.h"
#include "controller/DBOperation/DBImportImpl.h"

namespace {

const char kArchive[] = "in/archive.zip";

std::uint32_t Crc32(const QByteArray& bytes)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t value = i;
            for (int bit = 0; bit < 8; ++bit)
                value = value & 1 ? 0xEDB88320u ^ (value >> 1) : value >> 1;
            entries[i] = value;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void Put16(QByteArray& out, std::uint32_t value)
{
    out.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
}

void Put32(QByteArray& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

struct Member
{
    QByteArray name;
    QByteArray bytes;
};

std::vector<Member> ReadMembers(const uint8_t* data, size_t size)
{
    std::vector<Member> members;
    std::size_t at = 0;
    while (at < size) {
        const std::size_t stated = data[at++];
        const std::size_t nameLength = std::min(stated, size - at);
        Member member{QByteArray(reinterpret_cast<const char*>(data + at), int(nameLength)), QByteArray()};
        at += nameLength;
        std::uint32_t length = 0;
        for (int i = 0; i < 4 && at < size; ++i)
            length |= std::uint32_t(data[at++]) << (8 * i);
        const std::size_t taken = std::min<std::size_t>(length, size - at);
        member.bytes = QByteArray(reinterpret_cast<const char*>(data + at), int(taken));
        at += taken;
        members.push_back(member);
    }
    return members;
}

// The members stored as they are, dated 1980-01-01.
QByteArray StoredZip(const std::vector<Member>& members)
{
    QByteArray archive;
    QByteArray directory;
    for (const Member& member : members) {
        const std::uint32_t offset = std::uint32_t(archive.size());
        const std::uint32_t crc = Crc32(member.bytes);
        QByteArray common;
        Put16(common, 20);  // version needed
        Put16(common, 0);   // flags
        Put16(common, 0);   // stored
        Put16(common, 0);   // time
        Put16(common, 0x21);
        Put32(common, crc);
        Put32(common, std::uint32_t(member.bytes.size()));
        Put32(common, std::uint32_t(member.bytes.size()));
        Put16(common, std::uint32_t(member.name.size()));
        Put16(common, 0);  // extra
        Put32(archive, 0x04034b50);
        archive.append(common).append(member.name).append(member.bytes);
        Put32(directory, 0x02014b50);
        Put16(directory, 20);  // made by
        directory.append(common);
        Put16(directory, 0);  // comment
        Put16(directory, 0);  // disk
        Put16(directory, 0);  // internal attributes
        Put32(directory, 0);  // external attributes
        Put32(directory, offset);
        directory.append(member.name);
    }
    const std::uint32_t directoryOffset = std::uint32_t(archive.size());
    archive.append(directory);
    Put32(archive, 0x06054b50);
    Put16(archive, 0);
    Put16(archive, 0);
    Put16(archive, std::uint32_t(members.size()));
    Put16(archive, std::uint32_t(members.size()));
    Put32(archive, std::uint32_t(directory.size()));
    Put32(archive, directoryOffset);
    Put16(archive, 0);
    return archive;
}

// Every file below the scratch folder but the archive, links included.
std::set<QString> Files()
{
    std::set<QString> files;
    QDirIterator walk(corvane_fuzz::ScratchDir(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        if (!walk.fileInfo().isDir() || walk.fileInfo().isSymLink())
            files.insert(path);
    }
    return files;
}

// What lies in the hand-over: map pictures, the two profiles, the widget
// layout (taken as it is) and databases.
void CheckHandedOver(const QString& handedOver, const QString& path)
{
    const QString name = path.mid(handedOver.size());
    if (QFileInfo(path).isSymLink())
        corvane_fuzz::Fail(QStringLiteral("the import handed over a link: ") + name);
    if (name.startsWith(QLatin1String("map/"))) {
        if (!Dataloom::DBFiles::IsSoundPicture(path))
            corvane_fuzz::Fail(QStringLiteral("the import handed over a damaged picture: ") + name);
    } else if (name == QLatin1String("Setup.xml") || name == QLatin1String("DESetup.xml")) {
        QDomDocument document;
        QString reason;
        if (!CorvaGUIToolkit::XmlFile::Read(path, document, reason))
            corvane_fuzz::Fail(QStringLiteral("the import handed over a damaged profile: ") + name);
    } else if (!name.startsWith(QLatin1String("WidgetLayout/")) && !Dataloom::DBFiles::IsSoundDatabase(path)) {
        corvane_fuzz::Fail(QStringLiteral("the import handed over a damaged database: ") + name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = (corvane_fuzz::UseBuiltBenchmarks(), true);
    static_cast<void>(ready);
    const std::vector<Member> members = ReadMembers(data, size);
    if (members.size() > 64)
        return 0;
    const QString archive = corvane_fuzz::PutInput(QLatin1String(kArchive), nullptr, 0);
    corvane_fuzz::PutFile(QLatin1String(kArchive), StoredZip(members));
    const std::set<QString> before = Files();
    corvane::CDBImportImpl import;
    import.SetImportedFile(archive);
    import.Import();
    const QString handedOver = corvane_fuzz::ScratchDir() + QStringLiteral("/maintain/handover/");
    for (const QString& path : Files()) {
        if (before.count(path) != 0)
            continue;
        if (!path.startsWith(handedOver))
            corvane_fuzz::Fail(QStringLiteral("the import left a file outside its hand-over: ") + path);
        CheckHandedOver(handedOver, path);
    }
    return 0;
}
