#pragma once

#include <ctime>

#include <QDateTime>
#include <QPointer>

#include "CorvaPlayWindow/ui/Playback/BasePlayDisplayWnd.h"

namespace CorvaPlayWindow {

class CAbstractSyncPlaybackController;
class CBaseCameraPlaybackController;
class CBaseDownloadWidget;
class CPlaybackEditTag;
class CPlaybackMenuManager;
class CPlaybackThermometricData;
struct PlaybackMenuParam;

// The display window of a camera playback: binds a camera playback
// controller to itself (the library renders into its native handle) and to
// the playback context menu, so the controller keeps the menu's actions in
// step with the playback. It zooms digitally, reads temperatures out where
// the operator clicks into a thermal picture, steps frames with the wheel in
// single-frame mode, adds tags and swallows touch input while the panoramic
// view is expanded.
class CBasePlaybackDisplayWnd : public CBasePlayDisplayWnd
{
    Q_OBJECT

public:
    explicit CBasePlaybackDisplayWnd(QWidget* parent = nullptr);
    // Takes the menu first; the form the instant-playback display uses.
    CBasePlaybackDisplayWnd(CPlaybackMenuManager* pMenu, QWidget* parent = nullptr);
    ~CBasePlaybackDisplayWnd() override;

    // Binds the controller to this window and to the playback menu when it
    // is a camera playback controller.
    void SetDisplayController(CAbstractPlaybackController* pController) override;
    // A null menu changes nothing; the menu's requests are carried out here.
    virtual void SetPlaybackMenu(CPlaybackMenuManager* pMenu);
    virtual void SetSyncPlaybackController(CAbstractSyncPlaybackController* pController);
    CPlaybackMenuManager* GetPlaybackMenu() const;
    void SetAbstractDownloadWidget(CBaseDownloadWidget* pWidget);
    CBaseDownloadWidget* GetAbstractDownloadWidget() const;

    bool IsSupportFishEyeAndVantixFuc() const;
    // Through the synchronised playback while it runs, else this playback.
    void SetPrecisePosition(const QDateTime& dateTime);
    void DeleteEditTagWidget();
    CPlaybackEditTag* GetEditTagWidget() const;
    void OpenVantixWindow();
    void CloseVantixWindow();

public slots:
    void OnPlaybackDisplayWndSizeChanged();
    void OnPlaybackVantixStateChanged(bool bState);

protected:
    // The display controller as a camera playback controller, or null.
    CBaseCameraPlaybackController* GetCameraPlaybackController() const;

    bool event(QEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    // Lets a playing controller refresh its picture before the frame paints.
    void paintEvent(QPaintEvent* pEvent) override;

private slots:
    // The playback requests of the menu and of the tool bars linked to its
    // actions, carried out on the camera playback controller.
    void OnBasePlaybackDisplayMenu(const CorvaPlayWindow::PlaybackMenuParam& struPlaybackMenuParam);
    void OnEditTagActionChanged();
    void OnAddCustomTag(const QString& strTagTime, const QString& strTagName);
    void OnSetPlaybackTime(time_t tmTime);

private:
    void CreateZoomDelegate();
    // The temperature under the click, shown as a tooltip or hidden; true
    // when a read-out is shown.
    bool ShowTemperatureAt(CBaseCameraPlaybackController& controller, QPoint point, int width, int height);
    // False when synchronised playback runs on and this camera cannot join it.
    bool LeaveSyncPlaybackIfNeeded(CBaseCameraPlaybackController& controller);
    void AddCustomTag(CBaseCameraPlaybackController& controller);
    void ShowEditTag(CBaseCameraPlaybackController& controller);
    void PrintSnapshot(CBaseCameraPlaybackController& controller);
    void EmailSnapshot(CBaseCameraPlaybackController& controller);
    // Expands or restores the panorama, or warns that this window cannot.
    void TogglePanoramicView(CBaseCameraPlaybackController& controller);

    QPointer<CPlaybackMenuManager> m_pPlaybackMenu;
    QPointer<CPlaybackEditTag> m_pEditTag;
    QPointer<CBaseDownloadWidget> m_pDownloadWidget;
    QPointer<CAbstractSyncPlaybackController> m_pSyncController;
    CPlaybackThermometricData* m_pThermometricData = nullptr;
    bool m_bVantixExpand = false;
};

}  // namespace CorvaPlayWindow
