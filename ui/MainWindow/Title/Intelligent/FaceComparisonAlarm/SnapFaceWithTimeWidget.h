#pragma once

// The capture card of the face-comparison page: one captured face with a line
// of text. It keeps its own copy of the picture bytes, so that a click can
// hand the face to the add-to-library dialog.
#include <memory>
#include <vector>

#include <QFrame>

class QMouseEvent;
class Ui_CSnapFaceWithTimeWidget;

namespace corvane {
struct AlarmPictureBufferInfo;
}  // namespace corvane

namespace Corvane {

class CSnapFaceWithTimeWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CSnapFaceWithTimeWidget(QWidget* parent = nullptr);
    ~CSnapFaceWithTimeWidget() override;

    // A picture without bytes changes nothing, the text included.
    void ShowSnapFacePics(unsigned int cameraId, const corvane::AlarmPictureBufferInfo& picture, const QString& text);
    void SetText(const QString& text);
    // Empties the picture window; the card's copy of the bytes stays.
    void ClearAlarmPics();
    bool IsAlarmPics() const { return m_bHasPicture; }
    // The card's copy (still the card's) and its length; false when bytes is
    // null or there is no copy, length then untouched.
    bool GetImgBuffer(char** bytes, unsigned int& length);
    int GetPicCameraID() const { return m_nCameraID; }
    // Bytes allocated for the copy; it grows only when a picture does not fit.
    unsigned int GetImgCapacity() const { return static_cast<unsigned int>(m_vecImgBuffer.capacity()); }

signals:
    void SignalFrameClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void CopyPicture(const char* bytes, unsigned int length);

    std::unique_ptr<Ui_CSnapFaceWithTimeWidget> m_pUi;
    int m_nCameraID = -1;
    bool m_bHasPicture = false;
    std::vector<char> m_vecImgBuffer;
};

}  // namespace Corvane
