#pragma once

#include <memory>
#include <vector>

#include <QWidget>

class CCameraStateWindow;
class CPlayWindowsPtzMgr;
class CPTZControlWnd;
class CStreamPlayWindow;
class CTreeViewWidget;
class QButtonGroup;
class QDropEvent;
class QModelIndex;
class QTreeView;

namespace corvane {
class IGroupManager;
class IViewManager;
}  // namespace corvane

namespace LiveViewApp {

class CCameraTreeModel;
class CHostCameras;
class CStoredView;
class CVideoGrid;

// The live-view page's view: the camera tree, the layout choice and the grid
// of video windows. A camera double-clicked in the tree plays in the selected
// window, and the selection moves on to the next window, so that cameras
// double-clicked one after the other fill the layout; a camera dragged onto
// a window plays there. A click selects a window; dragging one window onto
// another exchanges their cameras.
//
// Each window keeps its camera, by index, whatever the layout shows: a window
// leaving the layout stops but keeps it, and plays it again when the layout
// shows it once more. The layout and the windows' cameras are kept in the
// page's view of the client's view model as they change, and the page opens
// with them; the windows play their cameras once the page is shown. The PTZ
// panel beside the windows steers the selected window's camera. GUI thread.
class CLiveViewView : public QWidget
{
    Q_OBJECT

public:
    // The cameras and the view manager must outlive the view.
    CLiveViewView(CHostCameras& cameras, corvane::IGroupManager* groupManager, corvane::IViewManager* viewManager,
                  QWidget* parent = nullptr);
    ~CLiveViewView() override;

    // False, logged, for a count the grid does not offer.
    bool SetWindowCount(int count);
    int WindowCount() const;
    // Null beyond the layout.
    CStreamPlayWindow* Window(int index) const;
    int SelectedWindow() const { return m_nSelected; }
    void SelectWindow(int index);
    // Live view of the camera in the window (the selected one for -1); the
    // selection then moves on to the window after it. False when the window
    // does not exist or the camera does not play (the window tells why); the
    // window then keeps no camera.
    bool StartLiveView(unsigned int cameraID, int index = -1);
    // The windows stop but keep their cameras, for the next start.
    void StopWorking();
    // The windows stop and let their cameras go, those out of the layout too.
    void StopAll();
    // The camera window index plays, or 0xFFFFFFFF when it plays none.
    unsigned int PlayingCamera(int index) const;
    bool IsWorking() const;

    CCameraTreeModel* CameraModel() const { return m_pModel; }
    CPTZControlWnd* PtzPanel() const { return m_pPtzPanel; }
    QTreeView* CameraView() const;

protected:
    void showEvent(QShowEvent* event) override;
    // The PTZ panel narrows on a narrow page, leaving the room to the video.
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnCameraDoubleClicked(const QModelIndex& index);
    void OnWindowSelected();
    void OnWindowDrop(QDropEvent* event);
    void OnExchangeWindows(int from, int to);
    void OnWindowLeaving(QWidget* window);
    void OnWindowClosed();
    void OnShowStreamState(unsigned int cameraID);
    void OnShowStreamConfig(unsigned int cameraID);

private:
    QWidget* MakeWindow(int index, QWidget* parent);
    QWidget* MakeLayoutBar();
    int IndexOfSender() const;
    bool ShowLayout(int count);
    // The window of the layout keeps the camera if it starts to play it.
    bool PlayInWindow(int index, unsigned int cameraID);
    void PlayKeptCameras();
    void KeepCamera(int index, unsigned int cameraID);
    // The windows of the layout go to the panel's binder.
    void BindPtzPanel();

    CHostCameras& m_cameras;
    const std::unique_ptr<CStoredView> m_pStored;
    // The camera of each window, shown by the layout or not.
    std::vector<unsigned int> m_vecCameras;
    CCameraTreeModel* m_pModel = nullptr;
    CTreeViewWidget* m_pTree = nullptr;
    CVideoGrid* m_pGrid = nullptr;
    QButtonGroup* m_pLayoutButtons = nullptr;
    // Made at the first "Camera State".
    CCameraStateWindow* m_pCameraStateWindow = nullptr;
    CPTZControlWnd* m_pPtzPanel = nullptr;
    CPlayWindowsPtzMgr* m_pPtzBinder = nullptr;
    int m_nSelected = 0;
};

}  // namespace LiveViewApp
