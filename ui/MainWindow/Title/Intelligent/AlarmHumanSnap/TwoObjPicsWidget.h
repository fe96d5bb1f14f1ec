#pragma once

// The match card of the target-capture page: one picture cut to its first
// two rectangles (the target and its face) side by side, with the capture
// date and time below.
#include <memory>

#include <QFrame>

class Ui_CTwoObjPicsWidget;

namespace corvane {
struct AlarmPictureBufferInfo;
}

namespace Corvane {

class CTwoObjPicsWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CTwoObjPicsWidget(QWidget* parent = nullptr);
    ~CTwoObjPicsWidget() override;

    // The text always; without rectangles the pictures stay (logged). The
    // camera and the first text are not used.
    void ShowMultiFacePics(unsigned int cameraId, const corvane::AlarmPictureBufferInfo& picture, const QString&,
                           const QString& text);
    void ClearAlarmPics();
    bool IsAlarmPics() const { return m_bHasPicture; }

private:
    std::unique_ptr<Ui_CTwoObjPicsWidget> m_pUi;
    bool m_bHasPicture = false;
};

}  // namespace Corvane
