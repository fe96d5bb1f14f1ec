#include "ui/MainWindow/Title/Intelligent/SmartPicture/DownloadThread.h"

#include <QFileInfo>

#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"

namespace Corvane {

DownloadThread::DownloadThread() = default;

DownloadThread::~DownloadThread()
{
    stop();
    wait();
    // A stop from another thread may still hold the lock it woke the run with.
    std::lock_guard<std::mutex> lock(m_mutex);
}

void DownloadThread::SetDownloadParma(int iStart, int iEnd, const corvane::ICamera* pCamera, QString strPath)
{
    if (!pCamera)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_iStart = iStart;
    m_iEnd = iEnd;
    m_pCamera = pCamera;
    m_strFilePath = std::move(strPath);
    m_bStop = false;
    m_fResult = 0.0F;
}

void DownloadThread::stop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bStop = true;
    m_stopped.notify_all();
}

float DownloadThread::GetDownloadResult() const
{
    return m_fResult;
}

bool DownloadThread::DownloadPicture()
{
    QString path;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        path = m_strFilePath;
    }
    return ReadExcel(path);
}

bool DownloadThread::ReadExcel(QString strPath)
{
    const QFileInfo package(strPath);
    return package.isFile() && package.size() > 0;
}

bool DownloadThread::DownloadPicture(unsigned char*& data, unsigned int& length, corvane::LoginParam& login,
                                     const std::string& url)
{
    return corvane::CSmartImageSearchController::DownloadPicture(data, length, login, url);
}

void DownloadThread::FreeCapPicBuffer(unsigned char* data)
{
    delete[] data;
}

void DownloadThread::run()
{
    const bool exported = DownloadPicture();
    std::unique_lock<std::mutex> lock(m_mutex);
    m_fResult = m_bStop ? kCancelled : exported ? kExported : 0.0F;
    lock.unlock();
    emit SignalsProcess(100.0F);
    // The result stays readable until the holder is done with this export.
    lock.lock();
    m_stopped.wait(lock, [this] { return m_bStop; });
}

}  // namespace Corvane
