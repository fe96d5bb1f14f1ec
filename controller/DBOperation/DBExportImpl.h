#pragma once

#include <string>

#include <QString>

#include "Dataloom/BaseDBExportImpl.h"

class QStringList;

namespace corvane {

// The path-length rule of the export and import: at most 260 bytes. A longer
// path is logged and sets the last error (code 52).
bool IsFilePathValid(const std::string& path);

// Packs the client's databases (the plug-ins' own, "Entity", "System", the
// event and face databases; never "Local"), its profiles, its custom widget
// layout and its map pictures into one zip archive, all under one top folder
// named "ClientConfig". Databases are copied through SQLite's online
// backup and checked, so the archive never holds a half-written one. Run by
// Dataloom::CDBExportOperation on the thread that runs it: the timed backup's
// GUI thread, or the thread pool behind the System menu's wait.
class CDBExportImpl : public Dataloom::CBaseDBExportImpl
{
public:
    CDBExportImpl();
    ~CDBExportImpl() override;

    void SetExportedFile(const QString& path) override;
    bool Export() override;
    // Always empty: the export tells its failures through the last error.
    QString GetLastErrorMsg() const override;
    // After a successful Export: false when a source that was there could
    // not be copied and the archive goes without it.
    bool IsComplete() const { return m_nSkippedCopies == 0; }

    // Copies the folder source into destination, sub-folders included, and
    // appends each copied file's destination path to files. The destination
    // is made when missing; a missing source copies nothing. Links are not
    // followed. False when a folder cannot be made or a file not copied.
    static bool CopyDirectoryFiles(QStringList& files, const QString& source, const QString& destination);

private:
    bool CopySources(const QString& work);
    bool Pack(const QString& work) const;
    // Logs the source that could not be copied and counts it.
    void SkipCopy(const QString& source);

    QString m_strExportedFile;
    QString m_strErrorMsg;
    int m_nSkippedCopies = 0;
};

}  // namespace corvane
