#include "controller/DBOperation/HandOverTake.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <sqlite3.h>

#include "CorvaGUIToolkit/TargetPath.h"
#include "Dataloom/DBCheckImplHelper.h"
#include "Dataloom/DBFiles.h"
#include "Dataloom/DirFileImportImplHelper.h"
#include "Dataloom/HandOver.h"
#include "SimulatedSite/DeviceList.h"
#include "SimulatedSite/StateStore.h"
#include "controller/DBOperation/DBOnlineCopy.h"
#include "libFoundry/Log.h"
#include "libFoundry/SaveFile.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Common/Loggers.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/PublicInterface/EventLinkageDB.h"

namespace corvane {

namespace {

using corvane::loggers::kUpkeep;
using Dataloom::HandOver::Rename;
using Dataloom::HandOver::Step;

const char kScratchSuffix[] = ".handover-new";
const char kProfile[] = "Setup.xml";
// Taken as files into the folder of the same relative name.
const char* const kTakenFolders[] = {"WidgetLayout", "map"};
// The folders of the data directory the scratch files lie in.
const char* const kScratchFolders[] = {"", "WidgetLayout", "map"};

QString TakeTr(const char* text)
{
    return QCoreApplication::translate("CHandOverTake", text);
}

QString DataFile(const QString& name)
{
    return CorvaGUIToolkit::GetTargetPathFile(name);
}

QString TakingFolder()
{
    return DataFile(QStringLiteral("maintain/handover.taking"));
}

QString Taking(const QString& name)
{
    return TakingFolder() + QLatin1Char('/') + name;
}

QString JournalFile()
{
    return DataFile(QStringLiteral("maintain/handover.journal"));
}

// What SQLite says of a disk or file it could not use, as against rows it refuses.
bool IsDiskFault(const QString& message)
{
    for (const int code : {SQLITE_FULL, SQLITE_IOERR, SQLITE_READONLY, SQLITE_CANTOPEN, SQLITE_NOMEM, SQLITE_BUSY,
                           SQLITE_LOCKED, SQLITE_PERM, SQLITE_NOLFS}) {
        if (message.contains(QLatin1String(sqlite3_errstr(code)), Qt::CaseInsensitive))
            return true;
    }
    for (const char* part : {"cannot be opened", "cannot begin its transaction", "cannot be committed"}) {
        if (message.contains(QLatin1String(part)))
            return true;
    }
    return false;
}

void RemoveScratchFiles()
{
    for (const char* folder : kScratchFolders) {
        QDirIterator files(DataFile(QLatin1String(folder)), {QStringLiteral("*") + kScratchSuffix + '*'},
                           QDir::Files | QDir::Hidden);
        while (files.hasNext()) {
            const QString scratch = files.next();
            if (!QFile::remove(scratch))
                FOUNDRY_LOG_ERROR(kUpkeep, "The scratch file %s cannot be removed.", qUtf8Printable(scratch));
        }
    }
}

// Copied through the disk, so that a full one fails here and not at the move.
HandOverPrepared CopyScratch(const QString& source, const QString& scratch, QString& why)
{
    QFile::remove(scratch);
    QDir().mkpath(QFileInfo(scratch).absolutePath());
    if (QFile::copy(source, scratch))
        return HandOverPrepared::Ready;
    why = TakeTr("%1 cannot be written").arg(scratch);
    return HandOverPrepared::Failed;
}

CHandOverTake::Move MoveFor(const QString& target)
{
    return {target + QLatin1String(kScratchSuffix), target,
            QFileInfo::exists(target) ? Dataloom::DBFiles::AsideName(target, QStringLiteral("replaced")) : QString()};
}

QString Relative(const QString& path)
{
    return QDir(CorvaGUIToolkit::GetTargetPath()).relativeFilePath(path);
}

bool WriteJournal(const std::vector<CHandOverTake::Move>& moves, bool forward)
{
    QJsonArray list;
    for (const CHandOverTake::Move& move : moves)
        list.append(QJsonObject{{QStringLiteral("scratch"), Relative(move.scratch)},
                                {QStringLiteral("target"), Relative(move.target)},
                                {QStringLiteral("aside"), move.aside.isEmpty() ? QString() : Relative(move.aside)}});
    const QJsonObject journal{{QStringLiteral("direction"), forward ? "forward" : "back"},
                              {QStringLiteral("moves"), list}};
    QSaveFile file(JournalFile());
    if (file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(journal).toJson()) >= 0 &&
        Foundry::CommitWhole(file)) {
        Dataloom::HandOver::SyncFolder(QFileInfo(JournalFile()).absolutePath());
        return true;
    }
    FOUNDRY_LOG_ERROR(kUpkeep, "The journal %s cannot be written: %s", qUtf8Printable(JournalFile()),
                      qUtf8Printable(file.errorString()));
    return false;
}

bool ReadJournal(std::vector<CHandOverTake::Move>& moves, bool& forward)
{
    QFile file(JournalFile());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonObject journal = QJsonDocument::fromJson(file.readAll()).object();
    forward = journal.value(QStringLiteral("direction")).toString() == QLatin1String("forward");
    for (const QJsonValue& value : journal.value(QStringLiteral("moves")).toArray()) {
        const QJsonObject move = value.toObject();
        const QString aside = move.value(QStringLiteral("aside")).toString();
        moves.push_back({DataFile(move.value(QStringLiteral("scratch")).toString()),
                         DataFile(move.value(QStringLiteral("target")).toString()),
                         aside.isEmpty() ? QString() : DataFile(aside)});
    }
    return !moves.empty() || journal.contains(QStringLiteral("moves"));
}

void SyncMoves(const std::vector<CHandOverTake::Move>& moves)
{
    QStringList folders;
    for (const CHandOverTake::Move& move : moves) {
        Dataloom::HandOver::SyncFolder(move.scratch);
        folders.append(QFileInfo(move.target).absolutePath());
    }
    folders.removeDuplicates();
    for (const QString& folder : folders)
        Dataloom::HandOver::SyncFolder(folder);
}

// A take a killed start left before its journal: claimed, never placed.
void Unclaim()
{
    if (!QFileInfo(TakingFolder()).isDir())
        return;
    if (Dataloom::HandOver::IsPending())
        Dataloom::HandOver::RenameDated(TakingFolder(), DataFile(QStringLiteral("maintain/handover.superseded")));
    else
        Rename(TakingFolder(), Dataloom::HandOver::Folder());
}

}  // namespace

HandOverPrepared ConvertHandedOverDatabase(const Dataloom::CDBCheckImplHelper& converter, const QString& handedOver,
                                           const QString& current, const QString& scratch, QString& reason)
{
    const QString name = QFileInfo(current).fileName();
    if (QFileInfo::exists(current) && !QFileInfo(current).isFile()) {
        reason = TakeTr("%1 is no file").arg(current);
        return HandOverPrepared::Failed;
    }
    QString cause;
    const Dataloom::DBFiles::DatabaseLook look = QFileInfo::exists(current)
                                                     ? Dataloom::DBFiles::LookAtDatabase(current, &cause)
                                                     : Dataloom::DBFiles::DatabaseLook::Unsound;
    if (look == Dataloom::DBFiles::DatabaseLook::Held) {
        reason = Dataloom::CDBCheckImplHelper::HeldMessage(name, current);
        return HandOverPrepared::Failed;
    }
    if (look == Dataloom::DBFiles::DatabaseLook::Unreadable) {
        reason = Dataloom::CDBCheckImplHelper::UnreadableMessage(name, current, cause);
        return HandOverPrepared::Failed;
    }
    if (!Dataloom::DBFiles::IsSoundDatabase(handedOver)) {
        reason = TakeTr("the database %1 is damaged or is no database").arg(name);
        return HandOverPrepared::Refused;
    }
    Dataloom::DBFiles::RemoveTemporary(scratch);
    QDir().mkpath(QFileInfo(scratch).absolutePath());
    const bool merge = look == Dataloom::DBFiles::DatabaseLook::Sound;
    HandOverPrepared prepared = HandOverPrepared::Ready;
    QString message;
    if (!DBOnlineCopy::CopyChecked(merge ? current : handedOver, scratch)) {
        reason = TakeTr("the database %1 cannot be copied into %2").arg(name, scratch);
        prepared = HandOverPrepared::Failed;
    } else if (merge && !converter.DBUpdate(message, handedOver.toStdString(), scratch.toStdString())) {
        reason = TakeTr("the database %1 cannot be converted for this version: %2").arg(name, message);
        prepared = IsDiskFault(message) ? HandOverPrepared::Failed : HandOverPrepared::Refused;
    } else if (!Dataloom::DBFiles::IsSoundDatabase(scratch)) {
        reason = TakeTr("the converted database %1 does not pass its check").arg(name);
        prepared = HandOverPrepared::Failed;
    }
    if (prepared != HandOverPrepared::Ready) {
        FOUNDRY_LOG_ERROR(kUpkeep, "The handed-over %s cannot be taken: %s", qUtf8Printable(handedOver),
                          qUtf8Printable(reason));
        Dataloom::DBFiles::RemoveTemporary(scratch);
    }
    return prepared;
}

CHandOverTake::CHandOverTake(const Dataloom::CDBCheckImplHelper& converter, ProfileMerge merge)
    : m_converter(converter), m_merge(std::move(merge))
{
}

const QStringList& CHandOverTake::Databases()
{
    static const QStringList names{QLatin1String(kEntityDBName), QLatin1String(kSystemDBName),
                                   QLatin1String(kLocalDBName), QLatin1String(kEventLinkageDBName)};
    return names;
}

QString CHandOverTake::Message() const
{
    return m_strMessage;
}

bool CHandOverTake::TookProfile() const
{
    return m_bTookProfile;
}

CHandOverTake::Outcome CHandOverTake::Run()
{
    m_strMessage.clear();
    m_bTookProfile = false;
    const Outcome recovered = Recover();
    if (recovered != Outcome::Nothing)
        return recovered;
    RemoveScratchFiles();
    Unclaim();
    Dataloom::HandOver::Settle();
    if (!Dataloom::HandOver::IsPending())
        return Outcome::Nothing;
    Step(QStringLiteral("claim"));
    if (!Rename(Dataloom::HandOver::Folder(), TakingFolder()))
        return Defer(TakeTr("the folder %1 cannot be renamed").arg(Dataloom::HandOver::Folder()));
    std::vector<Move> moves;
    QString why;
    const HandOverPrepared prepared = Prepare(moves, why);
    if (prepared == HandOverPrepared::Refused)
        return Refuse(why);
    if (prepared == HandOverPrepared::Failed)
        return Defer(why);
    SyncMoves(moves);
    Step(QStringLiteral("journal"));
    if (!WriteJournal(moves, true))
        return Defer(TakeTr("its journal %1 cannot be written").arg(JournalFile()));
    return Complete(moves);
}

// A journal is left by a start that ended while it placed the files: the
// moves are finished, or undone in the direction it gives.
CHandOverTake::Outcome CHandOverTake::Recover()
{
    if (!QFileInfo::exists(JournalFile()))
        return Outcome::Nothing;
    std::vector<Move> moves;
    bool forward = true;
    if (!ReadJournal(moves, forward)) {
        m_strMessage = TakeTr("The journal %1 of the last start's take of an imported configuration cannot be read.")
                           .arg(JournalFile());
        return Outcome::Failed;
    }
    FOUNDRY_LOG_WARN(kUpkeep, "The last start ended while it took the imported configuration; it is %s.",
                     forward ? "finished" : "undone");
    return forward ? Complete(moves) : Undo(moves, TakeTr("a file of the data folder could not be replaced"));
}

CHandOverTake::Outcome CHandOverTake::Complete(const std::vector<Move>& moves)
{
    if (!Place(moves))
        return Undo(moves, TakeTr("a file of the data folder cannot be replaced"));
    m_bTookProfile = std::any_of(moves.begin(), moves.end(), [](const Move& move) {
        return QFileInfo(move.target).fileName() == QLatin1String(kProfile);
    });
    if (!Finish()) {
        m_strMessage = TakeTr(
                           "The imported configuration was taken into use, but its folder %1 cannot be renamed; "
                           "no other is taken until it can.")
                           .arg(TakingFolder());
        return Outcome::Deferred;
    }
    FOUNDRY_LOG_INFO(kUpkeep, "The handed-over configuration was taken into use.");
    return Outcome::Taken;
}

HandOverPrepared CHandOverTake::Prepare(std::vector<Move>& moves, QString& why)
{
    for (auto prepare : {&CHandOverTake::PrepareDatabases, &CHandOverTake::PrepareProfile, &CHandOverTake::PrepareFiles,
                         &CHandOverTake::PrepareDeviceList}) {
        const HandOverPrepared prepared = (this->*prepare)(moves, why);
        if (prepared != HandOverPrepared::Ready)
            return prepared;
    }
    return HandOverPrepared::Ready;
}

HandOverPrepared CHandOverTake::PrepareDatabases(std::vector<Move>& moves, QString& why)
{
    for (const QString& name : Databases()) {
        const QString handedOver = Taking(name);
        if (!QFileInfo(handedOver).isFile())
            continue;
        Step(QStringLiteral("prepare ") + name);
        const Move move = MoveFor(DataFile(name));
        const HandOverPrepared prepared =
            ConvertHandedOverDatabase(m_converter, handedOver, move.target, move.scratch, why);
        if (prepared != HandOverPrepared::Ready)
            return prepared;
        moves.push_back(move);
    }
    return HandOverPrepared::Ready;
}

HandOverPrepared CHandOverTake::PrepareProfile(std::vector<Move>& moves, QString& why)
{
    const QString handedOver = Taking(QLatin1String(kProfile));
    if (!QFileInfo(handedOver).isFile())
        return HandOverPrepared::Ready;
    Step(QStringLiteral("prepare ") + kProfile);
    const Move move = MoveFor(DataFile(QLatin1String(kProfile)));
    QFile::remove(move.scratch);
    const HandOverPrepared prepared =
        m_merge ? m_merge(handedOver, move.scratch, why) : CopyScratch(handedOver, move.scratch, why);
    if (prepared != HandOverPrepared::Ready) {
        QFile::remove(move.scratch);
        return prepared;
    }
    moves.push_back(move);
    return HandOverPrepared::Ready;
}

// The widget layout and the map pictures, each in place of the file of its name.
HandOverPrepared CHandOverTake::PrepareFiles(std::vector<Move>& moves, QString& why)
{
    for (const char* folder : kTakenFolders) {
        const QFileInfoList files = QDir(Taking(QLatin1String(folder)))
                                        .entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
        for (const QFileInfo& file : files) {
            const QString name = QLatin1String(folder) + QLatin1Char('/') + file.fileName();
            Step(QStringLiteral("prepare ") + name);
            if (!Dataloom::CDirFileImportImplHelper::IsFitForFolder(file.filePath(), QLatin1String(folder))) {
                why = TakeTr("its map picture %1 is no sound picture").arg(file.fileName());
                return HandOverPrepared::Refused;
            }
            const Move move = MoveFor(DataFile(name));
            if (CopyScratch(file.filePath(), move.scratch, why) != HandOverPrepared::Ready)
                return HandOverPrepared::Failed;
            moves.push_back(move);
        }
    }
    return HandOverPrepared::Ready;
}

// Laid over a copy of the live store, whose other entries are the devices' own.
HandOverPrepared CHandOverTake::PrepareDeviceList(std::vector<Move>& moves, QString& why)
{
    const QString name = QString::fromLatin1(simsite::CStateStore::kFileName);
    const QString handedOver = Taking(name);
    if (!QFileInfo(handedOver).isFile())
        return HandOverPrepared::Ready;
    Step(QStringLiteral("prepare ") + name);
    const std::string problem = simsite::device_list::Check(handedOver.toStdString());
    if (!problem.empty()) {
        why = TakeTr("its device list is damaged: %1").arg(QString::fromStdString(problem));
        return HandOverPrepared::Refused;
    }
    const Move move = MoveFor(DataFile(name));
    const QString list = move.scratch + QStringLiteral("-list");
    const bool laid =
        (!QFileInfo::exists(move.target) || CopyScratch(move.target, move.scratch, why) == HandOverPrepared::Ready) &&
        CopyScratch(handedOver, list, why) == HandOverPrepared::Ready &&
        simsite::device_list::TakeOver(list.toStdString(), move.scratch.toStdString());
    QFile::remove(list);
    if (!laid) {
        why = TakeTr("the device list cannot be laid over %1").arg(move.target);
        return HandOverPrepared::Failed;
    }
    moves.push_back(move);
    return HandOverPrepared::Ready;
}

// Every live file kept aside, then its scratch file in its place; what a
// killed start placed already is passed over.
bool CHandOverTake::Place(const std::vector<Move>& moves)
{
    for (const Move& move : moves) {
        if (!QFileInfo::exists(move.scratch))
            continue;
        Step(QStringLiteral("place ") + Relative(move.target));
        // A live file is only ever replaced once kept aside.
        if (QFileInfo::exists(move.target) && (move.aside.isEmpty() || QFileInfo::exists(move.aside) ||
                                               !Dataloom::DBFiles::Move(move.target, move.aside)))
            return false;
        Step(QStringLiteral("put ") + Relative(move.target));
        if (!Dataloom::DBFiles::Move(move.scratch, move.target))
            return false;
    }
    return true;
}

// Every placed file back to its scratch name and every kept one back in
// place, last first; the hand-over is then left for the next start.
CHandOverTake::Outcome CHandOverTake::Undo(const std::vector<Move>& moves, const QString& why)
{
    if (!WriteJournal(moves, false)) {
        m_strMessage = TakeTr(
                           "The imported configuration was taken in part and cannot be put back: %1 cannot be "
                           "written. Nothing more is changed; see to the data folder, then start again.")
                           .arg(JournalFile());
        return Outcome::Failed;
    }
    for (auto move = moves.rbegin(); move != moves.rend(); ++move) {
        Step(QStringLiteral("undo ") + Relative(move->target));
        const bool placed = !QFileInfo::exists(move->scratch);
        const bool undone = (!placed || Dataloom::DBFiles::Move(move->target, move->scratch)) &&
                            (move->aside.isEmpty() || !QFileInfo::exists(move->aside) ||
                             QFileInfo::exists(move->target) || Dataloom::DBFiles::Move(move->aside, move->target));
        if (!undone) {
            m_strMessage = TakeTr(
                               "The imported configuration was taken in part and cannot be put back: %1 cannot "
                               "be moved. The next start tries again.")
                               .arg(move->target);
            return Outcome::Failed;
        }
    }
    RemoveScratchFiles();
    Unclaim();
    QFile::remove(JournalFile());
    return Defer(why);
}

CHandOverTake::Outcome CHandOverTake::Defer(const QString& why)
{
    Step(QStringLiteral("defer"));
    RemoveScratchFiles();
    Unclaim();
    m_strMessage = TakeTr(
                       "The imported configuration could not be taken into use at this start: %1.\nNothing of it "
                       "was taken: the client starts with its own configuration as it was, and the next start "
                       "tries again.")
                       .arg(why);
    FOUNDRY_LOG_ERROR(kUpkeep, "The hand-over is left for the next start: %s", qUtf8Printable(why));
    return Outcome::Deferred;
}

CHandOverTake::Outcome CHandOverTake::Refuse(const QString& why)
{
    RemoveScratchFiles();
    Step(QStringLiteral("refuse"));
    const QString aside =
        Dataloom::HandOver::RenameDated(TakingFolder(), DataFile(QStringLiteral("maintain/handover.refused")));
    m_strMessage = TakeTr(
                       "The imported configuration cannot be taken into use: %1.\nNothing of it was taken: the "
                       "client starts with its own configuration as it was.")
                       .arg(why);
    if (!aside.isEmpty())
        m_strMessage += TakeTr(" The imported files were set aside as\n%1").arg(aside);
    else
        Unclaim();
    FOUNDRY_LOG_ERROR(kUpkeep, "The hand-over is refused: %s", qUtf8Printable(why));
    return Outcome::Refused;
}

// The rename to its taken name ends it: never taken again. Until then the
// journal stays, so that no start takes it again or takes another.
bool CHandOverTake::Finish()
{
    Step(QStringLiteral("taken"));
    if (QFileInfo(TakingFolder()).isDir() &&
        Dataloom::HandOver::RenameDated(TakingFolder(), DataFile(QStringLiteral("maintain/handover.taken"))).isEmpty())
        return false;
    Step(QStringLiteral("done"));
    if (!QFile::remove(JournalFile()))
        FOUNDRY_LOG_ERROR(kUpkeep, "The journal %s cannot be removed.", qUtf8Printable(JournalFile()));
    return true;
}

}  // namespace corvane
