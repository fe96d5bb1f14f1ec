#pragma once

#include <vector>

#include <QString>

#include "Dataloom/BaseDBImportImpl.h"
#include "Dataloom/DBImportImplHelper.h"
#include "Dataloom/DirFileImportImplHelper.h"
#include "Dataloom/ProfileImportImplHelper.h"

class QStringList;

namespace corvane {

namespace ArchiveTool {
struct Member;
}

// What looking at an archive before it is extracted finds.
enum class ImportArchiveVerdict
{
    Fits,
    Unreadable,  // unzip cannot list or unpack it
    Unsafe,      // a member could land outside the extraction folder
    TooLarge,    // more than an import takes, or than there is room for
};

// Brings databases and configuration in from a file the operator picked: a
// zip archive (as the export writes it, or the earlier client) or an earlier
// client's database (".db"); a legacy camera database (".mdb") is refused,
// as it is never read and so carries nothing. Nothing running is replaced:
// the files are gathered into a hand-over (Dataloom::HandOver) that the next
// start takes whole. The hand-over is made by one rename, and only once each
// of its databases converted as the next start converts it (into a scratch
// copy of the current one): a failed or refused import hands over nothing.
//
// An archive is outside input: it is refused whole before anything is
// extracted when a member could reach outside the extraction folder (an
// absolute name, a ".." step, a link) or it is too large (CheckArchive), and
// after extraction when any database, profile, map picture or device list in
// it is damaged, or an encrypted value of its databases or of its Setup.xml
// cannot be read with the encryption settings it holds (whatever their key;
// the key check the export writes beside them must hold too), so that a bad
// archive hands nothing over. The encrypted values are handed over
// encrypted again under this client's settings; which devices were added
// (the site's device list) comes with the groups that hold their cameras.
// Run by Dataloom::CDBImportOperation on the thread pool behind the System
// menu's wait.
class CDBImportImpl : public Dataloom::CBaseDBImportImpl,
                      public Dataloom::CDBImportImplHelper,
                      public Dataloom::CProfileImportImplHelper,
                      public Dataloom::CDirFileImportImplHelper
{
public:
    CDBImportImpl();
    ~CDBImportImpl() override;

    // An export holds a few databases and profiles, the widget layout, the
    // map pictures and the event databases: far fewer members than this, and
    // years of events fit in the bytes.
    static constexpr int kMaxArchiveMembers = 10000;
    static constexpr qint64 kMaxArchiveBytes = qint64(8) << 30;
    // Left free on the disks an archive is extracted and handed over on.
    static constexpr qint64 kFreeSpaceMargin = qint64(256) << 20;

    // Looks at every member of the archive named archive in folder, where
    // unzip runs, as the archive lists it. TooLarge, before any member is
    // listed, when the archive states more than kMaxArchiveMembers members;
    // Unreadable when its listings are longer than that many names of
    // ArchiveTool::kMaxNameBytes take or a name is longer (ArchiveTool::List);
    // Unsafe when a member's name is absolute or steps up through "..", or it
    // is a link; TooLarge when a map picture lists more than
    // DBFiles::kMaxPictureBytes or all members list more than
    // kMaxArchiveBytes or room. Logged when it is not Fits; nothing is
    // written. The members, when given, get the listing. The extraction
    // (ArchiveTool::Extract) then writes no more than they list.
    static ImportArchiveVerdict CheckArchive(const QString& folder, const QString& archive, qint64 room,
                                             std::vector<ArchiveTool::Member>* members = nullptr);

    void SetImportedFile(const QString& path) override;
    bool Import() override;
    QString GetLastErrorMsg() const override;
    // What the operator is told beside the menu's own text after the last
    // Import: what was refused and why, or what an imported archive did not
    // bring. Empty when there is nothing more to tell.
    QString GetAnswer() const;

    // One extracted database file: 1 imported, 0 failed, -1 no database of
    // that name.
    int ImportDB2x(const QString& file);
    // Replaces "maintain/StorageSvr.db" of the data directory with source,
    // whole or not at all. The client itself does not call it.
    bool ImporteStorageSvrDB(const QString& source);

private:
    struct DB2xTarget;

    bool Gather();
    bool RefuseWhatTheStartRefuses();
    bool RefuseLegacyCameraDatabase();
    bool ImportArchive();
    bool ExtractArchive(const QString& folder);
    bool ImportExtracted(const QStringList& files);
    // False when an encrypted value of the extracted databases or client
    // configuration does not decrypt with the archive's encryption settings,
    // the archive's key check is not of them, or a database cannot be
    // written on the disk.
    bool CarryEncryptedValues(const QStringList& files);
    static bool RefuseEncryptedValues();
    bool HandOverDeviceList(const QString& file);
    // 1 imported, 0 failed, -1 skipped.
    int ImportFile(const QString& file);
    // Null when the file is fit for its import step (a database opens and
    // passes its check, a profile reads as XML, a map picture decodes, a
    // device list is sound), else the refusal the operator is told.
    QString ProblemForImport(const QString& file) const;
    // The file's name inside the archive.
    QString MemberName(const QString& file) const;
    DB2xTarget FindDB2xTarget(const QString& file) const;

    QString m_strImportedFile;
    QString m_strErrorMsg;
    QString m_strAnswer;
    // While an archive is imported: where it was extracted.
    QString m_strExtractFolder;
};

}  // namespace corvane
