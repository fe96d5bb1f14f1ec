#pragma once

// The package export that the export-range dialog runs for a range and the
// picture-search page for the page on show: the device builds the result
// package of a window of a face search, the client saves its bytes unchanged
// as "ExportAlarmResult<time>.xls" in a folder the operator picks, and a
// progress dialog follows the download thread until the package is read
// back. GUI thread.

#include <QDateTime>
#include <QString>

#include "Featrix/PictureSearchDescriptions.h"

class QWidget;

namespace corvane {
class ICamera;
}

namespace CorvaGUIToolkit {
class CProgress;
}

namespace Corvane {

class DownloadThread;

namespace PackageExport {

// What one export asks and how its caller differs.
struct Request
{
    // The search by facial features (JSON form), else the face comparison (XML).
    bool bByJson = false;
    Featrix::FCRecognitionSearchDescriptionXML fcDescription{std::string()};
    Featrix::CaptureSearchDescription captureDescription{std::string()};
    int iPosition = 0;
    int iCount = 0;
    // The two numbers the download thread is handed.
    int iFirst = 0;
    int iSecond = 0;
    // "Exporting failed." alone when the file cannot be opened.
    bool bPlainOpenFailure = false;
};

// Where the holder keeps its export: the translation context of its texts,
// its thread, progress dialog and path.
struct Holder
{
    QWidget* pWidget;
    const char* szContext;
    DownloadThread& thread;
    CorvaGUIToolkit::CProgress*& pProgress;
    QString& strSavePath;
};

// The folder with one "/" at its end, as the path's folder part.
QString FolderPart(const QString& folder);
// "ExportAlarmResult" and the time, then 0, 1, ... when that file exists.
QString PackagePath(const QString& folderPart, const QDateTime& now);

// Runs one export of the camera's device; returns once its progress dialog
// has closed. The holder's cancel slot is connected to the progress.
void Run(const Holder& holder, const corvane::ICamera* camera, const Request& request, const char* cancelSlot);
// The finishing slot's part: the notice of the thread's result.
void ShowOutcome(const Holder& holder);

}  // namespace PackageExport
}  // namespace Corvane
