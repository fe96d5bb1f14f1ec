#pragma once

// The picture area of the camera properties dialog: the camera's latest
// capture, or the placeholder picture, scaled to the frame. It observes the
// camera and repaints when the camera reports a new capture.

#include <QFrame>

#include "libFoundry/ScopedRefptr.h"
#include "logical/Entity/ICameraObserver.h"

class QLabel;

namespace corvane {
class CCamera;
}

class CChanPicFrame : public QFrame, public corvane::ICameraObserver
{
    Q_OBJECT

public:
    explicit CChanPicFrame(QWidget* parent);
    ~CChanPicFrame() override;

    void SetParam(Foundry::CScopedRefptr<corvane::CCamera> camera);
    // Asks the camera for a new capture, shown once the camera reports it;
    // false when the camera is offline or could not take one.
    bool RefreshChanPic();
    void ShowChanPic();
    void DisableParam();
    // The file the frame shows now; empty before the first repaint.
    QString ShownPicture() const { return m_strShown; }

    // On the camera's notification thread: only hands the state on.
    void UpdateCameraState(const corvane::ICameraObserver::Param& param) override;

signals:
    void SignalUpdateCameraState(unsigned int idCamera, int enumState);

private slots:
    void OnUpdateCameraState(unsigned int idCamera, int enumState);

private:
    void PaintChanPic();

    Foundry::CScopedRefptr<corvane::CCamera> m_pCamera;
    QLabel* m_pLabel = nullptr;
    QString m_strShown;
};
