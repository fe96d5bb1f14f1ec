#pragma once

// The comparison card of the face-comparison page: captured face and library
// face side by side with a result icon on the seam, the similarity or a
// not-recognised text, the person, the library, the time and the camera.
#include <memory>
#include <vector>

#include <QFrame>

#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/TwoFacePicsMoreInfo.h"

class QResizeEvent;
class Ui_CTwoFacePicsWidget;

namespace corvane {
struct AlarmPictureBufferInfo;
struct IntelAlarmInfoStruct;
}  // namespace corvane

namespace Corvane {

class CTwoFacePicsWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CTwoFacePicsWidget(QWidget* parent = nullptr);
    ~CTwoFacePicsWidget() override;

    // The first picture is the captured face, the second the library face;
    // later ones are ignored. cameraId is not used.
    void ShowMultiFacePics(unsigned int cameraId, const std::vector<corvane::AlarmPictureBufferInfo>& pictures,
                           const corvane::IntelAlarmInfoStruct& data, const QString& timeText,
                           const QString& cameraText);
    // Empties the captured-face window; texts, library face and icon stay.
    void ClearAlarmPics();
    bool IsAlarmPics() const { return m_bHasPicture; }
    // Copies of both windows' pictures with the data last shown.
    TwoFacePicsMoreInfo GetMoreInfo();

    // The result icon (a child in no layout), for the page and for checks.
    const QFrame* GetResultIcon() const { return m_pResultIcon; }

signals:
    void SignalBtnMoreClick();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The icon follows the captured face wherever the layout moves it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowResultState();
    void PlaceResultIcon();
    void ShowSimilarity();
    void ShowPersonTexts();

    std::unique_ptr<Ui_CTwoFacePicsWidget> m_pUi;
    bool m_bHasPicture = false;
    TwoFacePicsMoreInfo m_struMoreInfo;
    QFrame* m_pResultIcon = nullptr;
    int m_nPicCount = 0;
};

}  // namespace Corvane
