#include "ui/Stornix/TesselImport.h"

#include <algorithm>

#include <QCoreApplication>
#include <QTextCodec>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "libFoundry/Log.h"
#include "ui/Stornix/ImportCameraThread.h"

namespace TesselImport {

namespace {

QString PageText(const char* source)
{
    return QCoreApplication::translate("Corvane::CCameraImportWidget", source);
}

}  // namespace

QList<ImportDeviceInfo> PairRows(const std::vector<DeviceRow>& devices, const std::vector<CameraRow>& cameras)
{
    QList<ImportDeviceInfo> paired;
    for (const DeviceRow& device : devices) {
        const auto camera = std::find_if(cameras.begin(), cameras.end(),
                                         [&device](const CameraRow& c) { return c.deviceID == device.id; });
        if (camera != cameras.end()) {
            paired.append({device.id, device.startCamera + camera->cameraIndex, device.address, device.userName,
                           device.password, device.port});
        }
    }
    return paired;
}

QString ReadNotice(ReadResult result)
{
    switch (result) {
    case ReadResult::OpenFailed:
        return PageText("Database open failed");
    case ReadResult::QueryFailed:
        return PageText("Database query failed.");
    case ReadResult::Invalid:
        return PageText("Database invaild.");
    case ReadResult::Read:
        break;
    }
    return QString();
}

std::string LocalPath(const QString& path)
{
    QTextCodec* codec = QTextCodec::codecForName("system");
    const QByteArray bytes = codec ? codec->fromUnicode(path) : path.toUtf8();
    return std::string(bytes.constData());  // up to the first NUL
}

ImportEnd RunImport(const QList<ImportDeviceInfo>& devices, tagNVX_IPPARACFG_V40* record, int login,
                    CorvaGUIToolkit::CChaseDialog& wait, QList<tagAddedChannInfo>& added)
{
    if (!record) {
        FOUNDRY_LOG_ERROR("Stornix", "No copy of the recorder's IP channels: the legacy import does not start.");
        return ImportEnd::NoRecord;
    }
    RegisterAddedChannInfoList();
    ImportCameraThread thread(devices, *record, login);
    ImportEnd end = ImportEnd::Cancelled;
    // Results reach this call only while it waits: what the thread posts
    // later goes to the receiver, which is gone by then.
    QObject receiver;
    QObject::connect(&thread, &ImportCameraThread::importComplete, &receiver,
                     [&](const QList<tagAddedChannInfo>& list) {
                         added = list;
                         end = ImportEnd::Taken;
                         wait.OnStopChaseByAccept();
                     });
    QObject::connect(&thread, &ImportCameraThread::SignalRefused, &receiver, [&] {
        end = ImportEnd::Refused;
        wait.OnImmediatelyStopChase();
    });
    QObject::connect(&wait, &CorvaGUIToolkit::CChaseDialog::SignalCancel, &receiver, [&] {
        thread.stopThread();
        wait.OnImmediatelyStopChase();
    });
    thread.start(QThread::InheritPriority);
    wait.exec();
    if (end == ImportEnd::Taken) {
        thread.wait();
        *record = thread.Record();
    }
    return end;
}

}  // namespace TesselImport
