#include "ui/MainWindow/Title/Intelligent/SmartPicture/PackageExport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "CorvaGUIToolkit/FileDialogs.h"
#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/Progress.h"
#include "Dataloom/PublicClientController.h"
#include "Featrix/JsonConfigApp.h"
#include "Featrix/PictureSearchCapability.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/DownloadThread.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"

namespace Corvane::PackageExport {

namespace {

constexpr char kLogger[] = "SmartPicture";

QString Text(const Holder& holder, const char* text)
{
    return QCoreApplication::translate(holder.szContext, text);
}

void Notice(const Holder& holder, const QString& text)
{
    CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(text, holder.pWidget, false, false, false);
}

QString LastDeviceError()
{
    const CPublicClientController* client =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    return client ? client->GetErrorInfo() : QString();
}

// The device's package of the request's window; false when it refuses.
bool AskPackage(const Request& request, int loginID, NVX_XML_CONFIG_OUTPUT& output)
{
    unsigned int status = ~0u;
    if (request.bByJson) {
        Featrix::CaptureSearchDescription description = request.captureDescription;
        description.iSearchResultPosition = request.iPosition;
        description.iMaxResults = request.iCount;
        return Featrix::JsonConfigApp::GetFCDataPackageByJson(description, output, status, loginID);
    }
    Featrix::FCRecognitionSearchDescriptionXML description = request.fcDescription;
    description.iSearchResultPosition = request.iPosition;
    description.iMaxResults = request.iCount;
    return Featrix::ConfigCapXML::GetFCDataPackage(description, output, status, loginID);
}

// The package's bytes into a new file at path; false, told, when they are not
// all written. An existing file is never replaced.
bool SavePackage(const Holder& holder, const Request& request, const QString& path, const char* bytes,
                 std::uint32_t length)
{
    if (!CSmartPictureWnd::CheckdiskResource(QFileInfo(path).absolutePath(), length)) {
        Notice(holder, Text(holder, "Exporting failed.Hard disk space is not enough."));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        FOUNDRY_LOG_WARN(kLogger, "Cannot create the package %s: %s", qUtf8Printable(path),
                         qUtf8Printable(file.errorString()));
        Notice(holder, request.bPlainOpenFailure
                           ? Text(holder, "Exporting failed.")
                           : Text(holder, "Exporting failed.No right to write data into the path."));
        return false;
    }
    if (file.write(bytes, length) != static_cast<qint64>(length) || !file.flush()) {
        FOUNDRY_LOG_WARN(kLogger, "The package %s was not written whole: %s", qUtf8Printable(path),
                         qUtf8Printable(file.errorString()));
        file.remove();
        return false;
    }
    return true;
}

}  // namespace

QString FolderPart(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString PackagePath(const QString& folderPart, const QDateTime& now)
{
    const QString name =
        folderPart + QStringLiteral("ExportAlarmResult") + now.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss"));
    QString path = name + QStringLiteral(".xls");
    for (int k = 0; QFileInfo(path).exists(); ++k)
        path = name + QString::number(k) + QStringLiteral(".xls");
    return path;
}

void Run(const Holder& holder, const corvane::ICamera* camera, const Request& request, const char* cancelSlot)
{
    if (!camera)
        return;
    const QString folder =
        CorvaGUIToolkit::FileDialogs::GetExistingDirectory(holder.pWidget, Text(holder, "Export Pictures"));
    if (folder.isEmpty())
        return;
    const QString path = PackagePath(FolderPart(folder), QDateTime::currentDateTime());
    holder.strSavePath = path;
    NVX_XML_CONFIG_OUTPUT output{};
    if (!AskPackage(request, camera->GetUserID(), output)) {
        Notice(holder, Text(holder, "Exporting failed.") + LastDeviceError());
        return;
    }
    if (output.lpOutBuffer) {
        const char* bytes = static_cast<const char*>(output.lpOutBuffer);
        const bool saved = SavePackage(holder, request, path, bytes, output.dwReturnedXMLSize);
        delete[] bytes;
        if (!saved)
            return;
    }
    delete holder.pProgress;
    holder.pProgress = new CorvaGUIToolkit::CProgress(holder.pWidget);
    QObject::connect(&holder.thread, &DownloadThread::SignalsProcess, holder.pProgress,
                     &CorvaGUIToolkit::CProgress::OnProgressChanged);
    QObject::connect(holder.pProgress, SIGNAL(SignalCancel()), holder.pWidget, cancelSlot);
    if (holder.thread.isRunning())
        return;
    holder.thread.SetDownloadParma(request.iFirst, request.iSecond, camera, path);
    holder.thread.start(QThread::InheritPriority);
    holder.pProgress->exec();
    // The thread keeps its result until told: it ends now, and its
    // finished() brings the notice.
    holder.thread.stop();
    holder.thread.wait();
}

void ShowOutcome(const Holder& holder)
{
    const int result = static_cast<int>(holder.thread.GetDownloadResult());
    if (result == 1) {
        Notice(holder, Text(holder, "Exported."));
        return;
    }
    if (result == 2) {
        Notice(holder, Text(holder, "Cancelled."));
        return;
    }
    if (holder.pProgress)
        holder.pProgress->close();
    Notice(holder, Text(holder, "Exporting failed."));
}

}  // namespace Corvane::PackageExport
