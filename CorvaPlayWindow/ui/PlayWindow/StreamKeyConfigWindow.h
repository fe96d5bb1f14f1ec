#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;

namespace corvane {
class ISkyletCamera;
}

namespace CorvaPlayWindow {

// The panel over a video window in which the operator types the stream key
// of a cloud camera whose video is encrypted. An accepted key is stored on
// the camera (and the other cameras of its device); live view reads it back
// from there. This form has the key entry only: no "Stream Key" button page
// for small windows and no popup.
class CStreamKeyConfigWindow : public QFrame
{
    Q_OBJECT

public:
    // margin: the gap kept to each side of the parent. The popup form is not
    // built: the flag is only carried.
    CStreamKeyConfigWindow(int iMargin, QWidget* parent, bool bPopup);

    // Null changes nothing else; a camera fills the field with its stored key.
    void SetCamera(corvane::ISkyletCamera* pCamera);
    corvane::ISkyletCamera* GetCamera() const { return m_pCamera; }
    // Covers the parent less the margin.
    void AdjustGeometry();

signals:
    void SignalStreamKeyCorrect();

public slots:
    void OnOKBtnClicked();

private:
    void RefuseKey(const QString& strWhy);

    int m_iMargin = 0;
    corvane::ISkyletCamera* m_pCamera = nullptr;
    QLabel* m_pLabelInfo = nullptr;
    QLineEdit* m_pLineEditStreamKey = nullptr;
    QPushButton* m_pBtnOK = nullptr;
};

}  // namespace CorvaPlayWindow
