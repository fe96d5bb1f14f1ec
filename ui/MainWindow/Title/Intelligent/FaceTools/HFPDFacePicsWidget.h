#pragma once

// The frequent-person card of the face-comparison page: the captured face of
// a frequently appeared person with the time, the camera and how often the
// person appeared, and two buttons: add the face to a face library, and the
// person's details. It keeps its own copy of the picture bytes.
#include <string>
#include <vector>

#include <QByteArray>
#include <QFrame>

class CAlarmPictureWnd;
class QLabel;
class QPushButton;

namespace corvane {
class ICamera;
struct AlarmPictureBufferInfo;
struct IntelAlarmInfoStruct;
}  // namespace corvane

namespace Corvane {

class CHFPDFacePicsWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CHFPDFacePicsWidget(QWidget* parent = nullptr);
    ~CHFPDFacePicsWidget() override;

    // Shows the first picture; an alarm without one empties the picture and
    // its copy, so that no earlier person's face stays with the new texts.
    void ShowMultiHFPDPics(unsigned int cameraId, const std::vector<corvane::AlarmPictureBufferInfo>& pictures,
                           const corvane::IntelAlarmInfoStruct& data, const QString& timeText,
                           const QString& cameraText, corvane::ICamera* camera);
    // The card's copy (still the card's) and its length; false when there is none.
    bool GetImgBuffer(char** bytes, unsigned int& length);
    // The search record of the alarm and its camera.
    void GetRecordDataIndex(std::string& recordId, unsigned int& cameraId) const;
    corvane::ICamera* GetCamera() const { return m_pCamera; }

signals:
    void SignalBtnAddToFaceLib();
    void SignalHFPDBtnMoreClick();

private:
    CAlarmPictureWnd* m_pPic = nullptr;
    QLabel* m_pLabelTime = nullptr;
    QLabel* m_pLabelCamera = nullptr;
    QLabel* m_pLabelFrequency = nullptr;
    QPushButton* m_pBtnAddToFaceLib = nullptr;
    QPushButton* m_pBtnMore = nullptr;
    QByteArray m_picture;
    std::string m_strRecordID;
    unsigned int m_uCameraID = 0xFFFFFFFF;
    corvane::ICamera* m_pCamera = nullptr;
};

}  // namespace Corvane
