#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDDownloadThread.h"

#include <limits>

#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryFile>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDSearchManager.h"
#include "libFoundry/Log.h"

namespace Corvane {

namespace {

const char kLogger[] = "HFPDExport";

corvane::CHFPDSearchManager* Manager()
{
    return CorvaGUIToolkit::CObjectSingleton<corvane::CHFPDSearchManager>::ExistingInstance();
}

// base.xls, else base0.xls, base1.xls... whichever is no file yet.
QString FreePathFrom(const QString& base)
{
    QString path = base + QStringLiteral(".xls");
    for (int counter = 0; QFileInfo::exists(path); ++counter)
        path = base + QString::number(counter) + QStringLiteral(".xls");
    return path;
}

}  // namespace

CHFPDDownloadThread::CHFPDDownloadThread() = default;

CHFPDDownloadThread::~CHFPDDownloadThread()
{
    stop();
    wait();
}

QString CHFPDDownloadThread::FreeExportPath(const QString& folder, const QString& timeText)
{
    return FreePathFrom(folder + QStringLiteral("/ExportAlarmResult") + timeText);
}

void CHFPDDownloadThread::SetDownloadParma(int first, int last, QString path, Rewindcore::HFPDSearchTask task,
                                           const corvane::ICamera* camera, const corvane::IAbstractDevice* device)
{
    if (!camera && !device)
        return;
    m_iFirst = first;
    m_iLast = last;
    m_strPath = std::move(path);
    m_task = std::move(task);
    m_pCamera = camera;
    m_pDevice = device;
}

bool CHFPDDownloadThread::DeletePackageTaskID()
{
    std::string packageId;
    {
        std::lock_guard<std::mutex> lock(m_packageMutex);
        packageId.swap(m_strPackageId);
    }
    corvane::CHFPDSearchManager* manager = Manager();
    if ((!m_pCamera && !m_pDevice) || !manager || packageId.empty())
        return false;
    return manager->DeleteHFPDTask(packageId, m_pCamera, m_pDevice);
}

void CHFPDDownloadThread::KeepPackageId(const std::string& packageId)
{
    std::lock_guard<std::mutex> lock(m_packageMutex);
    m_strPackageId = packageId;
}

void CHFPDDownloadThread::run()
{
    m_bStop.store(false);
    m_bEnded.store(false);
    m_fResult = 0;
    m_bWriteError = false;
    m_bResourceError = false;
    KeepPackageId(std::string());
    m_strWritten.clear();
    const float result = Export();
    // The device keeps a package task until it is told to drop it; a
    // cancel may have dropped it already.
    DeletePackageTaskID();
    m_fResult = result;
    m_bEnded.store(true, std::memory_order_release);
}

float CHFPDDownloadThread::Export()
{
    corvane::CHFPDSearchManager* manager = Manager();
    if (!manager || (!m_pCamera && !m_pDevice)) {
        FOUNDRY_LOG_ERROR(kLogger, "No search manager or no task owner for the export.");
        return 0;
    }
    std::string packageId;
    if (!manager->CreatHFPDDataPackageTaskID(m_task, packageId, m_pCamera, m_pDevice))
        return 0;
    KeepPackageId(packageId);
    if (!WaitForPackage(packageId))
        return m_bStop.load() ? 2 : 0;
    char* data = nullptr;
    unsigned int length = 0;
    if (!manager->ExportSearchDataPackage(packageId, data, length, m_pCamera, m_pDevice)) {
        delete[] data;
        return 0;
    }
    // A stop during the download keeps the folder as it was.
    if (m_bStop.load()) {
        delete[] data;
        return 2;
    }
    if (!data || length == 0) {
        delete[] data;
        return 1;
    }
    const float result = Save(data, length);
    delete[] data;
    if (result == 1)
        emit SignalsProcess(100.0F);
    return result;
}

bool CHFPDDownloadThread::WaitForPackage(const std::string& packageId)
{
    corvane::CHFPDSearchManager* manager = Manager();
    for (;;) {
        int progress = 0;
        if (!manager->GetHFPDTaskProgress(packageId, progress, m_pCamera, m_pDevice))
            return false;
        // The device's 100 % is the package only: the export reaches it once the file is saved.
        emit SignalsProcess(float(qBound(0, progress, kPackageReadyPercent)));
        if (progress >= 100)
            return true;
        if (m_bStop.load())
            return false;
        if (m_pollPause)
            m_pollPause(kPollMs);
        else
            QThread::msleep(kPollMs);
    }
}

qint64 CHFPDDownloadThread::FreeBytes(const QString& folder) const
{
    if (m_freeSpace)
        return m_freeSpace(folder);
    const QStorageInfo volume(folder);
    return volume.isValid() ? volume.bytesAvailable() : std::numeric_limits<qint64>::max();
}

float CHFPDDownloadThread::Save(const char* data, unsigned int length)
{
    const QFileInfo target(m_strPath);
    const QString folder = target.absolutePath();
    // Checked before anything is written, so that no empty file stays.
    if (FreeBytes(folder) < qint64(length)) {
        FOUNDRY_LOG_ERROR(kLogger, "%u package bytes do not fit on the volume of %s.", length,
                          qPrintable(folder));
        m_bResourceError = true;
        return 0;
    }
    QTemporaryFile part(folder + QStringLiteral("/.ExportAlarmResult-XXXXXX"));
    if (!part.open() || part.write(data, qint64(length)) != qint64(length) || !part.flush()) {
        FOUNDRY_LOG_ERROR(kLogger, "The package could not be written into %s.", qPrintable(folder));
        m_bWriteError = true;
        return 0;
    }
    part.close();
    // A rename never replaces a file: a name taken meanwhile gets a counter.
    const QString path = FreePathFrom(folder + QLatin1Char('/') + target.completeBaseName());
    if (!part.rename(path)) {
        FOUNDRY_LOG_ERROR(kLogger, "The package could not be named %s.", qPrintable(path));
        m_bWriteError = true;
        return 0;
    }
    part.setAutoRemove(false);
    m_strWritten = path;
    return 1;
}

}  // namespace Corvane
