#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInDownloadThread.h"

#include <QFile>

#include "libFoundry/Log.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSearchManager.h"

namespace Corvane {

namespace {

constexpr char kDownloadLogger[] = "FaceCheckIn";

}  // namespace

CFaceCheckInDownloadThread::CFaceCheckInDownloadThread(CFaceCheckInSearchManager* manager) : m_pManager(manager) {}

CFaceCheckInDownloadThread::~CFaceCheckInDownloadThread()
{
    stop();
    wait();
}

void CFaceCheckInDownloadThread::SetDownloadParma(int iFirst, int iSecond, const corvane::ICamera* camera,
                                                  QString path)
{
    if (!camera)
        return;
    m_iFirst = iFirst;
    m_iSecond = iSecond;
    m_pCamera = camera;
    m_strPath = std::move(path);
    m_bStop = false;
}

void CFaceCheckInDownloadThread::stop()
{
    m_bStop = true;
}

float CFaceCheckInDownloadThread::GetDownloadResult() const
{
    return m_fProgress;
}

void CFaceCheckInDownloadThread::run()
{
    DownloadPicture();
}

bool CFaceCheckInDownloadThread::DownloadPicture()
{
    return ReadExcel(m_strPath);
}

bool CFaceCheckInDownloadThread::ReadExcel(QString path)
{
    m_fProgress = 0.0F;
    if (!m_pCamera || !m_pManager)
        return false;
    corvane::AbstractMarbDeviceStruct device;
    corvane::CInterfaceSet::Instance()->GetAbstractDeviceStructByDeviceGUID(device, m_pCamera->GetDeviceGUID());
    SearchFaceCheckInInfo everything;
    std::string url;
    if (!m_pManager->ExportSearchDataPackage(m_pCamera, everything, url, [this] { return m_bStop.load(); }))
        return false;
    unsigned char* data = nullptr;
    unsigned int length = 0;
    if (!m_pManager->DownLoadDataByurl(data, length, device.LoginParam, url) || !data || length == 0) {
        delete[] data;
        return false;
    }
    QFile file(path);
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    const bool saved = opened &&
                       file.write(reinterpret_cast<const char*>(data), length) == static_cast<qint64>(length) &&
                       file.flush();
    delete[] data;
    if (!saved) {
        FOUNDRY_LOG_WARN(kDownloadLogger, "The check-in package could not be saved as %s: %s", qUtf8Printable(path),
                         qUtf8Printable(file.errorString()));
        // Only a file of this download goes.
        if (opened)
            file.remove();
        return false;
    }
    m_fProgress = 100.0F;
    return true;
}

}  // namespace Corvane
