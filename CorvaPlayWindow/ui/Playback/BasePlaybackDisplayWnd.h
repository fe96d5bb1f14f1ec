#pragma once

#include <QPointer>

#include "CorvaPlayWindow/ui/Playback/BasePlayDisplayWnd.h"

namespace CorvaPlayWindow {

class CBaseCameraPlaybackController;
class CPlaybackMenuManager;
struct PlaybackMenuParam;

// The display window of a camera playback: binds a camera playback
// controller to itself (the library renders into its native handle) and to
// the playback context menu, so the controller keeps the menu's actions in
// step with the playback.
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
    CPlaybackMenuManager* GetPlaybackMenu() const;

protected:
    // The display controller as a camera playback controller, or null.
    CBaseCameraPlaybackController* GetCameraPlaybackController() const;

    // Lets a playing controller refresh its picture before the frame paints.
    void paintEvent(QPaintEvent* pEvent) override;

private slots:
    // The playback requests of the menu and of the tool bars linked to its
    // actions, carried out on the camera playback controller.
    void OnBasePlaybackDisplayMenu(const CorvaPlayWindow::PlaybackMenuParam& struPlaybackMenuParam);

private:
    QPointer<CPlaybackMenuManager> m_pPlaybackMenu;
};

}  // namespace CorvaPlayWindow
