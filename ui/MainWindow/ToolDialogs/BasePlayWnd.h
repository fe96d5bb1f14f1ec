#pragma once

#include <atomic>
#include <ctime>
#include <memory>
#include <string>

#include <QMetaType>
#include <QPoint>
#include <QSize>
#include <QTime>

#include "Avlink/PlayLocalFile.h"
#include "CorvaGUIToolkit/BaseDialog.h"

class QTimer;
class Ui_CBasePlayerClass;

namespace CorvaGUIToolkit {
class CToolButton;
}

Q_DECLARE_METATYPE(Avlink::StateType)

// The "Video Player": plays one local clip into its video frame through the
// multimedia library, with pause, single pictures, seven speeds, a position
// slider, sound, snapshots, digital zoom and two window sizes. Always shown
// modeless; closing hides it, stops the clip and forgets it. The library's
// states arrive on its thread and are handled on the GUI thread.
class CBasePlayWnd : public CorvaGUIToolkit::CBaseDialog, public Avlink::CPlayLocalFileObserver
{
    Q_OBJECT

public:
    using StateType = Avlink::StateType;
    enum PlayWndSizeLevel
    {
        kSizeCif = 0,
        kSize4Cif = 1,
    };
    // The longest path the player takes, in bytes of the local encoding.
    static constexpr std::size_t kMaxPathLength = 255;

    // With canOpenFile the operator may pick the file himself.
    CBasePlayWnd(QWidget* parent, bool canOpenFile);
    ~CBasePlayWnd() override;

    // An empty path, or one longer than kMaxPathLength, is ignored.
    void SetPlayFileName(const std::string& path);
    void SetPlayFileNameQStr(const QString& path);
    const std::string& GetPlayFileName() const { return m_strFile; }
    bool CanOpenFile() const { return m_bCanOpenFile; }
    // The picture size of the present size level: 352 x 288 or 704 x 576.
    QSize GetPictureSize() const;
    PlayWndSizeLevel GetSizeLevel() const { return m_eSizeLevel; }
    bool IsDigitalZoomOn() const { return m_bZoomOn; }
    void AdjustPlayWndSize(PlayWndSizeLevel level);

    // The snapshot of a clip: the path less its last "." on, the picture's
    // local time and the processor ticks, ".bmp" or ".jpg".
    static std::string SnapshotPath(const std::string& clipPath, std::time_t pictureTime, long ticks, bool bmp);

    // From the library's thread: only handed on to the GUI thread.
    void UpdateLocalPlaybackState(StateType state) override;

    // The camera that recorded the clip, for the operation log; -1 for none.
    int m_iCameraID = -1;

signals:
    void SignalStateChanged(StateType state);
    void SignalStateStopPlay();
    void SignalFilePlayEnd();

public slots:
    // -1 while no file is set, else 0 (a refused start is told here).
    int OnStartPlay();
    void OnStopPlay();
    void OnPause();
    void OnNormal();
    void OnFrame();
    void OnSlow();
    void OnFast();
    void OnEnableZoom();
    void OnSnapshot();
    void OpenFile();
    void OnCifBtnClicked();
    void On4CifBtnClicked();
    void OnShowMax();
    void OnShowNormal();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void OnSpeedSlow(int steps);
    void OnSpeedFast(int steps);
    void OnVolumeChanged(int value);
    void OnOpenVolumeStateChanged(bool open);
    void SliderChanged(int value);
    void OnStateChanged(StateType state);
    void OnStateStopPlayEvent();
    void OnEZoom(float left, float top, float right, float bottom);
    void OnTimer();

private:
    static void DrawFun(int port, void* context, void* user);
    // False, logged, for a path past kMaxPathLength bytes.
    static bool IsPathTaken(const QString& path);

    void MakeTitleButtons();
    void ConnectControls();
    void SetWindowMaxed(bool maxed);
    void ShowNormalSize();
    void SetSizeButtons(bool cifActive, bool cif4Active);
    void ShowPlayingLook();
    void ShowPlayingStarted();
    void ShowSpeed();
    void ShowTime();
    void WriteCameraLog(int logType, const std::string& picturePath = std::string());
    void SetStopBtnState(bool enabled);
    void SetSpeedBtnState(bool enabled);
    void SetFrameBtnState(bool enabled);
    void SetSnapshotBtnState(bool enabled);
    void SetEZoomBtnState(bool enabled);
    void SetVolumeBtnState(bool enabled);
    void OnFrameResized();

    std::unique_ptr<Ui_CBasePlayerClass> m_pUi;
    Avlink::CPlayLocalFile m_player;
    const bool m_bCanOpenFile;
    std::string m_strFile;
    QTime m_timeTotal;
    CorvaGUIToolkit::CToolButton* m_pBtnCIF = nullptr;
    CorvaGUIToolkit::CToolButton* m_pBtn4CIF = nullptr;
    CorvaGUIToolkit::CToolButton* m_pMaxBtn = nullptr;
    CorvaGUIToolkit::CToolButton* m_pNormalBtn = nullptr;
    PlayWndSizeLevel m_eSizeLevel = kSizeCif;
    QPoint m_ptRemembered;
    QTimer* m_pTimer = nullptr;
    // Read by DrawFun on the library's thread.
    std::atomic<bool> m_bZoomOn{false};
    // A refused whole picture ends the restore it came from.
    bool m_bRestoringZoom = false;
};
