#pragma once

// The capture card of the target-capture page: the picture cut to its first
// rectangle, with the capture time below. The picture window keeps its own
// copy of what it shows.
#include <memory>

#include <QFrame>

class Ui_CSnapObjWithTimeWidget;

namespace corvane {
struct AlarmPictureBufferInfo;
}

namespace Corvane {

class CSnapObjWithTimeWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CSnapObjWithTimeWidget(QWidget* parent = nullptr);
    ~CSnapObjWithTimeWidget() override;

    // Nothing changes for a picture without bytes or rectangle.
    void ShowSnapFacePics(unsigned int cameraId, const corvane::AlarmPictureBufferInfo& picture, const QString& text);
    void SetText(const QString& text);
    void ClearAlarmPics();
    bool IsAlarmPics() const { return m_bHasPicture; }
    int GetPicCameraID() const { return m_nCameraID; }

signals:
    void SignalFrameClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<Ui_CSnapObjWithTimeWidget> m_pUi;
    int m_nCameraID = -1;
    bool m_bHasPicture = false;
};

}  // namespace Corvane
