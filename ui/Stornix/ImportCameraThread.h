#pragma once

#include <condition_variable>
#include <mutex>

#include <QList>
#include <QThread>

#include "NuvexSDK/NuvexSDK.h"
#include "ui/Stornix/AddedChannInfo.h"
#include "ui/Stornix/ImportDeviceInfo.h"

// Writes the devices of the older product's database into its own copy of
// the recorder's IP-channel record and sets that record on the recorder. A
// device goes to the stream slot its legacy ID names; one whose slot is out
// of the table or taken, or that finds no device entry, is left out. The
// results reach the owner only through queued signals: importComplete when
// the recorder took the record (the copy is then the recorder's table),
// SignalRefused when it did not (the owner reads the recorder again).
class ImportCameraThread : public QThread
{
    Q_OBJECT

public:
    ImportCameraThread(const QList<ImportDeviceInfo>& devices, const tagNVX_IPPARACFG_V40& record, int login);
    // Waits for run() without limit.
    ~ImportCameraThread() override;

    // The index of the first enabled IP-device entry that stands for the device, or -1.
    int FindIPDevice(const ImportDeviceInfo& device) const;
    // What run() set on the recorder, once it has; the record given before.
    tagNVX_IPPARACFG_V40 Record() const;

    void stop();
    void startNow();

public slots:
    // A running import is not called off: the record is set whole or not at all.
    void stopThread();

signals:
    void importComplete(QList<ADDED_CHANN_INFO> listDevChannel);
    void SignalRefused();
    void SignalOver();

protected:
    void run() override;

private:
    // Writes the device into the record; false (logged) when it is left out.
    bool ImportDevice(const ImportDeviceInfo& device);
    // Hands the result to the owner's thread.
    void PostResult(bool accepted);
    void Wake();

    const QList<ImportDeviceInfo> m_listDevices;
    QList<tagAddedChannInfo> m_listAddedChann;
    // Standard ones, so that the thread checker sees run() end before Record() reads.
    mutable std::mutex m_mutex;
    std::condition_variable m_condition;
    tagNVX_IPPARACFG_V40 m_struRecord;
    const int m_iLogin;
};
