#pragma once

class QString;

namespace Dataloom {

// The import step for a file of a folder of the data directory ("map",
// "WidgetLayout"), a base of the import implementations.
class CDirFileImportImplHelper
{
public:
    // Takes source, under its own file name, into the folder folderName of
    // the data directory. The widget layout, which the running client writes
    // itself, is handed over in the "maintain" folder instead and taken over
    // at the next start. False, with message set and nothing written, when
    // the folder is no plain name or the copy fails; a file is replaced whole
    // or not at all.
    bool ImportDirFile2x(QString& message, const QString& source, const QString& folderName);

protected:
    ~CDirFileImportImplHelper() = default;
};

}  // namespace Dataloom
