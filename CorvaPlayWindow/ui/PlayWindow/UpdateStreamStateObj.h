#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include <QObject>
#include <QString>

#include "CorvaPlayWindow/controller/LiveView/LiveViewEvent.h"

// The camera-state dialog's worker: asks the camera's device for its work
// state on the worker's own thread and hands the camera's channel state back
// as a copied queued signal. Only the current camera ID is shared with the
// GUI thread.
class CUpdateStreamStateObj : public QObject
{
    Q_OBJECT

public:
    CUpdateStreamStateObj();
    ~CUpdateStreamStateObj() override;

    // The camera the dialog shows; requests and replies for any other are dropped.
    void SetCameraInfo(unsigned int cameraID) { m_uCameraID = cameraID; }
    // Fills the worker's channel record from the device's work state: the
    // record of the channel with that number, or zeros when none matches.
    // False, after SignalUpdateStreamStateFailed, when the device refuses.
    bool GetChannelState(int idUser, unsigned int idCamera, unsigned int nChannel, unsigned int nStartChan,
                         QString strCameraName);

public slots:
    void OnStartUpdate(int idUser, ID idCamera, uint nChannel, uint nStartChan, QString strCameraName);

signals:
    void SignalUpdateStreamStateFinish(ID idCamera, int iRecordState, int iSignalState, int iHardwareState,
                                       int iLinkNum, int iIPLinkNum, int iBiteRate, QString strIP);
    void SignalUpdateStreamStateFailed(QString strCameraName, uint uErrorCode);

private:
    // The addresses of the linked clients, '#' between them.
    QString ClientAddresses() const;

    std::atomic<unsigned int> m_uCameraID{0xFFFFFFFF};
    // Touched on the worker's thread only.
    std::vector<std::uint8_t> m_vecRecord;
};
