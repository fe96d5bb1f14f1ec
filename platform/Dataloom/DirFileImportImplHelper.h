#pragma once

class QString;

namespace Dataloom {

// The import step for a file of a folder of the data directory ("map",
// "WidgetLayout"), a base of the import implementations. As the databases
// are, what is imported is gathered into the hand-over the import makes
// (HandOver), under "<folderName>/", and taken into its folder with the rest
// of the hand-over at the next start.
class CDirFileImportImplHelper
{
public:
    // Gathers source, under its own file name, as "<folderName>/<name>" of
    // the hand-over. False, with message set and nothing written, when the
    // folder or file is no plain name, the file is not fit for the folder
    // (IsFitForFolder) or the copy fails; a file is written whole or not at
    // all.
    bool ImportDirFile2x(QString& message, const QString& source, const QString& folderName);

    // Whether source may go into the folder: a map picture must be a sound
    // picture (DBFiles::IsSoundPicture); any other file may.
    static bool IsFitForFolder(const QString& source, const QString& folderName);

protected:
    ~CDirFileImportImplHelper() = default;
};

}  // namespace Dataloom
