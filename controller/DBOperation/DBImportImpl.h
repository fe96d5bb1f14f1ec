#pragma once

#include <QString>

#include "Dataloom/BaseDBImportImpl.h"
#include "Dataloom/DBImportImplHelper.h"
#include "Dataloom/DirFileImportImplHelper.h"
#include "Dataloom/ProfileImportImplHelper.h"

class QStringList;

namespace corvane {

// Brings databases and configuration in from a file the operator picked: a
// zip archive (as the export writes it, or the earlier client), an earlier
// client's database (".db") or a legacy camera database (".mdb"). Nothing
// running is replaced: each file is handed over in "maintain" of the data
// directory and taken into use at the next start.
//
// An archive is outside input: it is refused whole when a member could reach
// outside the extraction folder (an absolute name, a ".." step, a link), and
// when any database or profile in it is damaged, so that a bad archive hands
// nothing over. Run by Dataloom::CDBImportOperation on the GUI thread, which
// it blocks.
class CDBImportImpl : public Dataloom::CBaseDBImportImpl,
                      public Dataloom::CDBImportImplHelper,
                      public Dataloom::CProfileImportImplHelper,
                      public Dataloom::CDirFileImportImplHelper
{
public:
    CDBImportImpl();
    ~CDBImportImpl() override;

    void SetImportedFile(const QString& path) override;
    bool Import() override;
    QString GetLastErrorMsg() const override;

    // One extracted database file: 1 imported, 0 failed, -1 no database of
    // that name.
    int ImportDB2x(const QString& file);
    // Replaces "maintain/StorageSvr.db" of the data directory with source,
    // whole or not at all. The client itself does not call it.
    bool ImporteStorageSvrDB(const QString& source);

private:
    struct DB2xTarget;

    bool ImportArchive();
    bool ExtractArchive(const QString& folder);
    bool ImportExtracted(const QStringList& files);
    // 1 imported, 0 failed, -1 skipped.
    int ImportFile(const QString& file);
    // Whether the file is fit for its import step: a database opens and
    // passes its check, a profile reads as XML.
    bool IsFitForImport(const QString& file) const;
    DB2xTarget FindDB2xTarget(const QString& file) const;

    QString m_strImportedFile;
    QString m_strErrorMsg;
    // While an archive is imported: where it was extracted.
    QString m_strExtractFolder;
};

}  // namespace corvane
