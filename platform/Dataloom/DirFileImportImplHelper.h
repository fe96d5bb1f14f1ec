#pragma once

class QString;

namespace Dataloom {

// The import step for a file of a folder of the data directory ("map",
// "WidgetLayout"), a base of the import implementations. As the databases
// are, what is imported is handed over in the "maintain" folder and taken
// into its folder at the next start: the widget layout by the configuration
// upgrade, the map pictures by TakeOverPictures.
class CDirFileImportImplHelper
{
public:
    // Hands source over, under its own file name, in "maintain/<folderName>"
    // of the data directory. False, with message set and nothing written,
    // when the folder or file is no plain name, the file is not fit for the
    // folder (IsFitForFolder) or the copy fails; a file is replaced whole or
    // not at all.
    bool ImportDirFile2x(QString& message, const QString& source, const QString& folderName);

    // Whether source may go into the folder: a map picture must be a sound
    // picture (DBFiles::IsSoundPicture); any other file may.
    static bool IsFitForFolder(const QString& source, const QString& folderName);

    // Run at the start: moves every picture handed over for "map" into it,
    // in place of the picture of its name. One that is no sound picture or
    // cannot be copied stays where it is, logged.
    static void TakeOverPictures();

protected:
    ~CDirFileImportImplHelper() = default;
};

}  // namespace Dataloom
