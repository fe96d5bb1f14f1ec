#pragma once

#include <memory>

#include <QString>

#include "CorvaGUIToolkit/BaseDialog.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewEvent.h"

class QThread;
class QTimer;
class Ui_CCameraStateWindow;
class CUpdateStreamStateObj;

namespace corvane {
class ICamera;
}

// The working state of one camera's channel as its device reports it, a row
// per sample (newest first, at most ten), refreshed every ten seconds by a
// worker on its own thread; the addresses of the computers linked to the
// channel in a tool tip.
class CCameraStateWindow : public CorvaGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int kRefreshMs = 10000;
    // How long a device query may take before the SDK gives it up.
    static constexpr int kQueryTimeoutMs = 5000;

    explicit CCameraStateWindow(QWidget* parent);
    ~CCameraStateWindow() override;

    // A host's "Camera State" for the camera with that ID, found through the
    // client controller: in the host's dialog, made at first use with the host
    // as parent; nothing when no camera has the ID.
    static void ShowForCamera(CCameraStateWindow*& window, QWidget* host, ID cameraID);

    // Another camera, or none, stops the refresh and empties the table.
    void SetCamera(corvane::ICamera* pCamera);
    corvane::ICamera* GetCamera() const { return m_pCamera; }
    // The shown camera's ID, kept so that a host can tell it without asking
    // a camera that may be leaving; 0xFFFFFFFF without a camera.
    ID GetCameraID() const { return m_idCamera; }
    // False without a camera and for a zero channel, which is never asked.
    bool StartUpdate();
    // Waits for a query in progress at most the query time-out; a query that
    // takes longer finishes on its own, and its answer is dropped.
    void StopUpdate();
    void CloseCameraStateWindow();
    void ClearStreamInfo();
    void InsertData(int record, int signal, int hardware, int linkNum, int ipLinkNum, int bitRate);
    // For tests: a shorter wait for a hanging query.
    void SetQueryTimeoutMs(int milliseconds) { m_iQueryTimeoutMs = milliseconds; }
    QTimer* GetRefreshTimer() const { return m_pTimer; }

signals:
    void SignalStartUpdate(int idUser, ID idCamera, uint nChannel, uint nStartChan, QString strCameraName);

public slots:
    void OnClickedCloseBtn();
    void OnTimerUpdateStreamState();
    void OnUpdateFinish(ID idCamera, int iRecordState, int iSignalState, int iHardwareState, int iLinkNum,
                       int iIPLinkNum, int iBiteRate, QString strIP);
    void OnUpdateFailed(QString strCameraName, uint uErrorCode);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A worker and its thread, made when none is there.
    void MakeWorker();
    void StopWorker();

    std::unique_ptr<Ui_CCameraStateWindow> m_pUi;
    corvane::ICamera* m_pCamera = nullptr;
    ID m_idCamera = 0xFFFFFFFF;
    int m_iMaxRows = 10;
    QTimer* m_pTimer = nullptr;
    QThread* m_pThread = nullptr;
    CUpdateStreamStateObj* m_pWorker = nullptr;
    QString m_strIP;
    int m_iQueryTimeoutMs = kQueryTimeoutMs;
};
