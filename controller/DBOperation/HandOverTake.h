#pragma once

#include <functional>
#include <vector>

#include <QString>
#include <QStringList>

namespace Dataloom {
class CDBCheckImplHelper;
}

namespace corvane {

// How far a piece of a hand-over got on its way into use: Refused when what
// it holds cannot be taken by this version, Failed when this client's disk or
// files did not let it (the same hand-over may well be taken later).
enum class HandOverPrepared
{
    Ready,
    Refused,
    Failed,
};

// Converts the handed-over database as the start takes it: into scratch, a
// copy of the database at current into which DBUpdate carries the handed-over
// rows, or a copy of the handed-over file itself where there is no sound
// current one. The import runs it too, into scratch copies of its own, so
// that what the start would refuse is refused before anything is handed
// over. Not Ready: reason says why, and no scratch file is left.
HandOverPrepared ConvertHandedOverDatabase(const Dataloom::CDBCheckImplHelper& converter, const QString& handedOver,
                                           const QString& current, const QString& scratch, QString& reason);

// The start's take of the hand-over (Dataloom::HandOver): the databases, the
// client configuration, the widget layout, the map pictures and the device
// list, all or nothing. Each is first made whole beside its live file under
// a scratch name ("<file>.handover-new"); only then a journal
// ("maintain/handover.journal") lists the moves, and every live file is kept
// aside ("<file>.replaced-<date>") and replaced by its scratch file. A start
// killed before the journal was written leaves scratch files the next start
// removes; one killed after it finishes the moves at the next start, or
// undoes them when one cannot be made. A taken hand-over is renamed
// "handover.taken-<date>" and is never taken again.
class CHandOverTake
{
public:
    enum class Outcome
    {
        Nothing,  // no hand-over
        Taken,
        Refused,   // set aside whole as "handover.refused-<date>"; the client runs as it was
        Deferred,  // left for the next start; the client runs as it was
        Failed,    // an earlier take can be neither finished nor undone: the start cannot go on
    };
    // Makes the merged client configuration: the live one, with the values
    // of the handed-over one the configuration upgrade carries.
    using ProfileMerge =
        std::function<HandOverPrepared(const QString& handedOver, const QString& merged, QString& why)>;

    // Without a merge, a handed-over client configuration replaces the live one whole.
    CHandOverTake(const Dataloom::CDBCheckImplHelper& converter, ProfileMerge merge);

    Outcome Run();
    // What the operator is told of a take that was not made.
    QString Message() const;
    // Whether the last Run took a client configuration.
    bool TookProfile() const;

    // The databases a hand-over takes into use; others it holds stay in it.
    static const QStringList& Databases();

    struct Move
    {
        QString scratch;
        QString target;
        QString aside;  // empty when there was no live file
    };

private:
    HandOverPrepared Prepare(std::vector<Move>& moves, QString& why);
    HandOverPrepared PrepareDatabases(std::vector<Move>& moves, QString& why);
    HandOverPrepared PrepareProfile(std::vector<Move>& moves, QString& why);
    HandOverPrepared PrepareFiles(std::vector<Move>& moves, QString& why);
    HandOverPrepared PrepareDeviceList(std::vector<Move>& moves, QString& why);
    Outcome Recover();
    Outcome Complete(const std::vector<Move>& moves);
    bool Place(const std::vector<Move>& moves);
    Outcome Undo(const std::vector<Move>& moves, const QString& why);
    Outcome Defer(const QString& why);
    Outcome Refuse(const QString& why);
    bool Finish();

    const Dataloom::CDBCheckImplHelper& m_converter;
    ProfileMerge m_merge;
    QString m_strMessage;
    bool m_bTookProfile = false;
};

}  // namespace corvane
