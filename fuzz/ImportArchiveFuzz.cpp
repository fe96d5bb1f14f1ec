// A configuration archive the operator picked for the import, looked at
// before anything is extracted (CDBImportImpl::CheckArchive). An archive the
// check lets through is then extracted as the import extracts it: what it
// writes must stay inside its folder and within the room it was given.

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStringList>

#include <vector>

#include "FuzzSupport.h"
#include "controller/DBOperation/ArchiveTool.h"
#include "controller/DBOperation/DBImportImpl.h"

namespace {

// Far below the archive bound, so that a bomb shows within the replay's
// limits.
constexpr qint64 kFuzzRoom = qint64(64) << 20;
const char kFuzzArchive[] = "archive.zip";

// The bytes of the files below the folder, links not followed; -1 when a link is there.
qint64 FuzzExtractedBytes(const QString& folder)
{
    qint64 bytes = 0;
    QDirIterator walk(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        walk.next();
        if (walk.fileInfo().isSymLink())
            return -1;
        if (walk.fileInfo().isFile())
            bytes += walk.fileInfo().size();
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    corvane_fuzz::PutInput(QLatin1String(kFuzzArchive), data, size);
    const QString scratch = corvane_fuzz::ScratchDir();
    std::vector<corvane::ArchiveTool::Member> members;
    if (corvane::CDBImportImpl::CheckArchive(scratch, QLatin1String(kFuzzArchive), kFuzzRoom, &members) !=
        corvane::ImportArchiveVerdict::Fits)
        return 0;
    const QString out = scratch + QStringLiteral("/out");
    if (!corvane::ArchiveTool::MakeWorkFolder(out))
        corvane_fuzz::Fail(QStringLiteral("the extraction folder cannot be made"));
    // A member that does not unpack as listed is refused by the extraction:
    // only what it wrote before that counts.
    corvane::ArchiveTool::Extract(scratch, QLatin1String(kFuzzArchive), members, out);
    const QStringList entries = QDir(scratch).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (entries != QStringList{QLatin1String(kFuzzArchive), QStringLiteral("out")})
        corvane_fuzz::Fail(QStringLiteral("an archive that fits wrote outside its folder: ") +
                           entries.join(QLatin1Char(' ')));
    const qint64 bytes = FuzzExtractedBytes(out);
    if (bytes < 0)
        corvane_fuzz::Fail(QStringLiteral("an archive that fits extracted a link"));
    if (bytes > kFuzzRoom)
        corvane_fuzz::Fail(QStringLiteral("an archive that fits unpacked to %1 bytes").arg(bytes));
    return 0;
}
