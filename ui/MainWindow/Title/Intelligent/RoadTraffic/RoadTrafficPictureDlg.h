#pragma once

// The pictures of one road-traffic capture, fetched from the device that
// holds them: the chosen one large, the others as thumbnails below, saved as
// JPEG files into a folder the operator picks.

#include <memory>
#include <vector>

#include <QString>

#include "CorvaGUIToolkit/BaseDialog.h"

class Ui_RoadTrafficPictureUi;

namespace Corvane {

// One picture of the capture, its bytes sized as declared. When the fetch
// failed the error text takes the picture's place.
struct RoadTrafficPictureStruct
{
    QString strDevicePictureName;
    std::vector<char> vecPictureBytes;
    int iDeclaredSize = 0;
    QString strErrorText;
};

class CRoadTrafficPictureDlg : public CorvaGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CRoadTrafficPictureDlg(QWidget* parent = nullptr);
    ~CRoadTrafficPictureDlg() override;

    // Fetches every picture of the list ("name***size" entries joined by
    // "###") through the login and lays the dialog out; always true.
    bool SetSearchCondition(unsigned int loginId, const QString& pictureNames);

    int GetCurrentIndex() const { return m_iCurrentIndex; }
    const std::vector<RoadTrafficPictureStruct>& GetPictures() const { return m_vecPictures; }

private slots:
    void OnBtnPrevious();
    void OnBtnNext();
    void OnBtnDownload();
    void OnClickPictureLabel(int iIndex);
    void OnClickSelectPicture();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PaintCurrentSelectedSnapShot();
    void PaintSmallSnapshot();

    std::unique_ptr<Ui_RoadTrafficPictureUi> m_pUi;
    std::vector<RoadTrafficPictureStruct> m_vecPictures;
    int m_iCurrentIndex = 0;
    bool m_bStripBuilt = false;
};

}  // namespace Corvane
