#pragma once

// The frequent-person card of the face-comparison page: the captured face of
// a frequently appeared person with its camera, time, attributes and how
// often the person appeared, and "More" for the person's details. It keeps
// its own copy of the picture bytes.
#include <string>
#include <vector>

#include <QByteArray>
#include <QFrame>

class CAlarmPictureWnd;
class QFrame;

namespace CorvaGUIToolkit {
class CLabel;
class CPushButton;
}  // namespace CorvaGUIToolkit
namespace corvane {
class ICamera;
struct AlarmPictureBufferInfo;
struct IntelAlarmInfoStruct;
}  // namespace corvane

namespace Corvane {

class Ui_CHFPDFacePicsWidget
{
public:
    CAlarmPictureWnd* m_pFacePicFrame = nullptr;
    QFrame* frame_2 = nullptr;
    CorvaGUIToolkit::CLabel* m_pLabelChannel = nullptr;
    CorvaGUIToolkit::CLabel* m_pLabelTime = nullptr;
    CorvaGUIToolkit::CLabel* m_pLabelDetail = nullptr;
    CorvaGUIToolkit::CLabel* m_pLabelOccurrences = nullptr;
    CorvaGUIToolkit::CPushButton* m_pPbtMore = nullptr;

    void setupUi(QFrame* card);
    void retranslateUi(QFrame* card);
};

class CHFPDFacePicsWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CHFPDFacePicsWidget(QWidget* parent = nullptr);
    ~CHFPDFacePicsWidget() override;

    // Shows the first picture and the alarm's texts. An alarm whose camera
    // the client does not know empties the card, so that "More" never asks
    // for a person the card no longer shows.
    void ShowMultiHFPDPics(unsigned int cameraId, const std::vector<corvane::AlarmPictureBufferInfo>& pictures,
                           const corvane::IntelAlarmInfoStruct& data, const QString& captureTime,
                           const QString& cameraName, corvane::ICamera* camera);
    // The card's copy (still the card's) and its length; false when there is none.
    bool GetImgBuffer(char** bytes, unsigned int& length);
    // The alarm's search record and camera ID; the camera, null when unknown.
    corvane::ICamera* GetRecordDataIndex(std::string& recordId, unsigned int& cameraId) const;

signals:
    // Nothing on the card raises it: the alarm view offers the face to a library.
    void SignalBtnAddToFaceLib();
    void SignalHFPDBtnMoreClick();

private:
    void Clear();

    Ui_CHFPDFacePicsWidget ui;
    QByteArray m_picture;
    std::string m_strRecordID;
    unsigned int m_uCameraID = 0xFFFFFFFF;
    corvane::ICamera* m_pCamera = nullptr;
};

// The texts of a frequent person's attribute keywords, joined by single
// spaces (four spaces when there is none).
QString HFPDAttributeLine(const corvane::IntelAlarmInfoStruct& data);

}  // namespace Corvane
