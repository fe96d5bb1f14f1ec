#pragma once

#include <QWidget>

class CStreamPlayWindow;
class CTreeViewWidget;
class QButtonGroup;
class QDropEvent;
class QModelIndex;
class QTreeView;

namespace corvane {
class IGroupManager;
}

namespace LiveViewApp {

class CCameraTreeModel;
class CHostCameras;
class CVideoGrid;

// The live-view page's view: the camera tree, the layout choice and the grid
// of video windows. A camera double-clicked in the tree plays in the selected
// window, and the selection moves on to the next window, so that cameras
// double-clicked one after the other fill the layout; a camera dragged onto
// a window plays there. A click selects a window; dragging one window onto
// another exchanges their cameras. GUI thread.
class CLiveViewView : public QWidget
{
    Q_OBJECT

public:
    // The cameras must outlive the view.
    CLiveViewView(CHostCameras& cameras, corvane::IGroupManager* groupManager, QWidget* parent = nullptr);
    ~CLiveViewView() override;

    // False, logged, for a count the grid does not offer. Windows that leave
    // the layout stop their live view.
    bool SetWindowCount(int count);
    int WindowCount() const;
    // Null beyond the layout.
    CStreamPlayWindow* Window(int index) const;
    int SelectedWindow() const { return m_nSelected; }
    void SelectWindow(int index);
    // Live view of the camera in the window (the selected one for -1); the
    // selection then moves on to the window after it. False when the window
    // does not exist or the camera does not play (the window tells why).
    bool StartLiveView(unsigned int cameraID, int index = -1);
    void StopWorking();
    // The camera window index plays, or 0xFFFFFFFF when it plays none.
    unsigned int PlayingCamera(int index) const;
    bool IsWorking() const;

    CCameraTreeModel* CameraModel() const { return m_pModel; }
    QTreeView* CameraView() const;

private slots:
    void OnCameraDoubleClicked(const QModelIndex& index);
    void OnWindowSelected();
    void OnWindowDrop(QDropEvent* event);
    void OnExchangeWindows(int from, int to);
    void OnWindowLeaving(QWidget* window);

private:
    QWidget* MakeWindow(int index, QWidget* parent);
    QWidget* MakeLayoutBar();
    int IndexOfSender() const;

    CHostCameras& m_cameras;
    CCameraTreeModel* m_pModel = nullptr;
    CTreeViewWidget* m_pTree = nullptr;
    CVideoGrid* m_pGrid = nullptr;
    QButtonGroup* m_pLayoutButtons = nullptr;
    int m_nSelected = 0;
};

}  // namespace LiveViewApp
