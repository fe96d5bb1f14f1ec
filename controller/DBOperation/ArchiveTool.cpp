#include "controller/DBOperation/ArchiveTool.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include "libFoundry/FileUtil.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "logical/Common/PrivateFiles.h"

namespace corvane::ArchiveTool {

namespace {

bool ArchiveStart(QProcess& process, const QString& program, const QStringList& arguments, const QString& workingFolder,
                  bool readOutput)
{
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!readOutput)
        process.setStandardOutputFile(QProcess::nullDevice());
    process.start();
    if (process.waitForStarted())
        return true;
    FOUNDRY_LOG_ERROR(loggers::kDBTransfer, "%s cannot be run: %s", qUtf8Printable(program),
                      qUtf8Printable(process.errorString()));
    return false;
}

void ArchiveStop(QProcess& process, const QString& program, const char* why)
{
    process.kill();
    process.waitForFinished();
    FOUNDRY_LOG_ERROR(loggers::kDBTransfer, "%s was stopped: %s", qUtf8Printable(program), why);
}

// Whether the program, which has finished, ended by itself with status 0.
bool ArchiveEndedWell(QProcess& process, const QString& program)
{
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    FOUNDRY_LOG_ERROR(loggers::kDBTransfer, "%s ended with status %d: %s", qUtf8Printable(program), process.exitCode(),
                      process.readAllStandardError().trimmed().constData());
    return false;
}

// Whether the program, whose output has ended, ends by itself with status 0
// before the deadline (its output may end before it does).
bool ArchiveFinish(QProcess& process, const QString& program, const QDeadlineTimer& deadline)
{
    if (process.state() != QProcess::NotRunning &&
        !process.waitForFinished(static_cast<int>(deadline.remainingTime()))) {
        ArchiveStop(process, program, "it ran too long");
        return false;
    }
    return ArchiveEndedWell(process, program);
}

// What a listing of count members takes at most: a line of a name of
// kMaxNameBytes and what zipinfo writes beside it per member, and the lines
// before and after them.
qint64 ArchiveListingBound(qint64 count)
{
    constexpr qint64 kLineBytes = kMaxNameBytes + 256;
    constexpr qint64 kFrameLines = 3;
    return (qMax<qint64>(count, 0) + kFrameLines) * kLineBytes;
}

// The count of "number of entries: n" on the second line of a zipinfo
// header; -1 when the line says none.
qint64 ArchiveStatedCount(const QList<QByteArray>& lines)
{
    static const QRegularExpression entries(QStringLiteral("number of entries: (\\d+)"));
    const QRegularExpressionMatch count = entries.match(QString::fromUtf8(lines.value(1)));
    return count.hasMatch() ? count.captured(1).toLongLong() : -1;
}

// The member lines of "unzip -Z -s": after "Archive:" and the size line, one
// per member in the order of "unzip -Z1": mode, version, system, unpacked
// size, then kind, method, date, time and the name. A link's mode opens
// with "l".
bool ArchiveReadListing(const QByteArray& listing, std::vector<Member>& members)
{
    const QList<QByteArray> lines = listing.split('\n');
    const int listed = static_cast<int>(members.size());
    if (ArchiveStatedCount(lines) != listed || lines.size() < listed + 2)
        return false;
    for (int i = 0; i < listed; ++i) {
        const QList<QByteArray> fields = lines[i + 2].simplified().split(' ');
        bool ok = fields.size() > 3;
        members[i].size = ok ? fields[3].toLongLong(&ok) : 0;
        if (!ok || members[i].size < 0)
            return false;
        members[i].link = lines[i + 2].startsWith('l');
    }
    return true;
}

// The standard output of a started program, read as it comes until the
// program ends or the deadline passes.
class COutputStream
{
public:
    COutputStream(QProcess& process, const QDeadlineTimer& deadline) : m_process(process), m_deadline(deadline) {}

    // Up to max bytes into chunk; 0 once the output has ended or the time is up.
    qint64 Read(char* chunk, qint64 max)
    {
        while (m_process.bytesAvailable() == 0) {
            if (m_process.state() == QProcess::NotRunning || m_deadline.hasExpired())
                return 0;
            m_process.waitForReadyRead(static_cast<int>(m_deadline.remainingTime()));
        }
        return m_process.read(chunk, max);
    }

    bool TimedOut() const { return m_deadline.hasExpired(); }

private:
    QProcess& m_process;
    const QDeadlineTimer& m_deadline;
};

// The next bytes of the stream into the file at path, or thrown away when
// path names a file already there; false when the stream ends before or the
// file cannot be written.
bool ArchiveWriteMember(COutputStream& stream, const QString& path, qint64 bytes)
{
    QFile file(path);
    const bool keep = !QFileInfo::exists(path);
    // Its owner's alone, as what it was unpacked from was.
    if (keep && (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
                 !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))) {
        FOUNDRY_LOG_ERROR(loggers::kDBTransfer, "%s cannot be written: %s", qUtf8Printable(path),
                          qUtf8Printable(file.errorString()));
        return false;
    }
    char chunk[1 << 16];
    for (qint64 left = bytes; left > 0;) {
        const qint64 read = stream.Read(chunk, qMin<qint64>(left, sizeof chunk));
        if (read <= 0)
            return false;
        if (keep && file.write(chunk, read) != read) {
            FOUNDRY_LOG_ERROR(loggers::kDBTransfer, "%s cannot be written: %s", qUtf8Printable(path),
                              qUtf8Printable(file.errorString()));
            return false;
        }
        left -= read;
    }
    return !keep || file.flush();
}

bool ArchiveExtractMember(COutputStream& stream, const Member& member, const QString& target)
{
    const QString path = target + QLatin1Char('/') + member.name;
    // A folder's member carries no bytes in unzip's output.
    if (member.name.endsWith(QLatin1Char('/')))
        return QDir().mkpath(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && ArchiveWriteMember(stream, path, member.size);
}

}  // namespace

bool Run(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    QProcess process;
    if (!ArchiveStart(process, program, arguments, workingFolder, false))
        return false;
    if (!process.waitForFinished(kTimeoutMs)) {
        ArchiveStop(process, program, "it ran too long");
        return false;
    }
    return ArchiveEndedWell(process, program);
}

bool RunBounded(const QString& program, const QStringList& arguments, const QString& workingFolder, qint64 outputBound,
                QByteArray* kept)
{
    QProcess process;
    if (!ArchiveStart(process, program, arguments, workingFolder, true))
        return false;
    const QDeadlineTimer deadline(kTimeoutMs);
    qint64 written = 0;
    char chunk[1 << 16];
    while (process.bytesAvailable() > 0 || process.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
        for (qint64 read = 0; written <= outputBound && (read = process.read(chunk, sizeof chunk)) > 0;) {
            written += read;
            if (kept && written <= outputBound)
                kept->append(chunk, static_cast<int>(read));
        }
        if (written > outputBound) {
            const QByteArray why = "it wrote more than the " + QByteArray::number(outputBound) + " bytes it may write";
            ArchiveStop(process, program, why.constData());
            return false;
        }
    }
    return ArchiveFinish(process, program, deadline);
}

bool CountMembers(const QString& folder, const QString& archive, qint64& count)
{
    QByteArray header;
    if (!RunBounded(QStringLiteral("unzip"), {QStringLiteral("-Z"), QStringLiteral("-h"), archive}, folder,
                    ArchiveListingBound(0), &header))
        return false;
    count = ArchiveStatedCount(header.split('\n'));
    if (count >= 0)
        return true;
    FOUNDRY_LOG_ERROR(loggers::kDBTransfer, "The member count of %s cannot be read.", qUtf8Printable(archive));
    return false;
}

bool List(const QString& folder, const QString& archive, qint64 count, std::vector<Member>& members)
{
    const qint64 bound = ArchiveListingBound(count);
    QByteArray names;
    QByteArray listing;
    // -Z (the listing mode) must come first; zipinfo takes its options after it.
    if (!RunBounded(QStringLiteral("unzip"), {QStringLiteral("-Z1"), archive}, folder, bound, &names) ||
        !RunBounded(QStringLiteral("unzip"), {QStringLiteral("-Z"), QStringLiteral("-s"), archive}, folder, bound,
                    &listing)) {
        FOUNDRY_LOG_ERROR(loggers::kDBTransfer, "The member listing of %s cannot be read.", qUtf8Printable(archive));
        return false;
    }
    members.clear();
    for (const QByteArray& name : names.split('\n')) {
        if (name.size() > kMaxNameBytes) {
            FOUNDRY_LOG_ERROR(loggers::kDBTransfer, "%s holds a member name of %d bytes, more than %lld.",
                              qUtf8Printable(archive), name.size(), kMaxNameBytes);
            return false;
        }
        if (!name.isEmpty())
            members.push_back({QString::fromUtf8(name)});
    }
    if (ArchiveReadListing(listing, members))
        return true;
    FOUNDRY_LOG_ERROR(loggers::kDBTransfer, "The member listing of %s cannot be read.", qUtf8Printable(archive));
    return false;
}

bool Extract(const QString& folder, const QString& archive, const std::vector<Member>& members, const QString& target)
{
    const QString program = QStringLiteral("unzip");
    qint64 listed = 0;
    for (const Member& member : members)
        listed += member.name.endsWith(QLatin1Char('/')) ? 0 : member.size;
    QProcess process;
    if (!ArchiveStart(process, program, {QStringLiteral("-p"), archive}, folder, true))
        return false;
    const QDeadlineTimer deadline(kTimeoutMs);
    COutputStream stream(process, deadline);
    bool whole = true;
    for (auto member = members.begin(); whole && member != members.end(); ++member)
        whole = ArchiveExtractMember(stream, *member, target);
    char more = 0;
    if (!whole || stream.Read(&more, 1) > 0 || stream.TimedOut()) {
        const QByteArray why =
            stream.TimedOut() ? QByteArray("it ran too long")
                              : "it does not unpack whole within the " + QByteArray::number(listed) + " bytes it lists";
        ArchiveStop(process, program, why.constData());
        return false;
    }
    return ArchiveFinish(process, program, deadline);
}

bool MakeWorkFolder(const QString& folder)
{
    return PrivateFiles::MakeFolder(folder);
}

void DeleteWorkFolder(const QString& folder)
{
    if (!Foundry::FileUtil::DeleteDir(QFile::encodeName(folder).toStdString()))
        FOUNDRY_LOG_ERROR(loggers::kDBTransfer, "The folder %s could not be deleted.", qUtf8Printable(folder));
}

}  // namespace corvane::ArchiveTool
