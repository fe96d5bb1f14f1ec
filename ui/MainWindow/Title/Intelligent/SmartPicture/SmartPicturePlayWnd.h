#pragma once

#include <memory>
#include <vector>

#include <QFrame>
#include <QString>

class QPushButton;
class QTimer;
class Ui_CSmartPicturePlayWnd;

namespace corvane {
class ICamera;
}

namespace Rewindcore {
class CPlaybackFile;
}

namespace CorvaPlayWindow {
class CBaseCameraPlaybackController;
}

// The clip player of the picture-search details: a video surface, a play bar
// and a time label over one camera playback controller. A loaded clip plays
// only when the operator presses Play; the controller tells its own failures,
// the window keeps its bar in step. The maximise button lives on the parent
// widget so it can stand over the window's corner. GUI thread.
class CSmartPicturePlayWnd : public QFrame
{
    Q_OBJECT

public:
    // The parent must not be null: it holds the maximise button.
    explicit CSmartPicturePlayWnd(QWidget* parent);
    ~CSmartPicturePlayWnd() override;

    // No clip: Play disabled, everything stopped.
    void InitControls();
    // Loads the clip; false, changing nothing, without a camera or files;
    // false with Play disabled when the controller refuses the clip.
    bool SetPlaybackParams(const corvane::ICamera* camera, const std::vector<Rewindcore::CPlaybackFile*>& files);
    void InitPlayWnd();
    void StartPlay();
    void SetBtnStatus(bool bEnable);
    // To the controller's playback object, a null one too (camera removed).
    void SetCamera(corvane::ICamera* camera);
    void SetMaxBtnStyle(bool bMaximized);
    // How often the time label follows the playback; 1000 ms unless set.
    void SetRefreshInterval(int milliseconds);

signals:
    void SignalDoubleClicked();
    void SignalMaxBtnClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void OnStartPlay();
    void OnStopPlay();
    void OnFrame();
    void OnNormal();
    void OnPause();
    void OnSpeedSlow(int iPos);
    void OnSpeedFast(int iPos);
    void OnTimeOut();
    void OnVolumeChanged(int iValue);
    void OnOpenVolumeStateChanged(bool bState);

private:
    void ConnectControls();
    void CreateMaxButton();
    // Stopped look: Play and Stop shown, the rest hidden or disabled, speed
    // normal, sound off, label zeroed.
    void ResetBar();
    void ShowPlaying(bool bPlaying);

    std::unique_ptr<Ui_CSmartPicturePlayWnd> m_pUi;
    CorvaPlayWindow::CBaseCameraPlaybackController* m_pController = nullptr;
    QString m_strEndTime;
    QTimer* m_pTimer = nullptr;
    QPushButton* m_pBtnMax = nullptr;
    QWidget* m_pParent = nullptr;
    int m_iRefreshInterval = 1000;
    // The time label's type size as the form gives it.
    int m_iTimePointSize = 0;
};
