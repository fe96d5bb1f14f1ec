#pragma once

#include <QFrame>

class Ui_UiStreamKeyConfigWindow;

namespace corvane {
class ISkyletCamera;
}

namespace CorvaPlayWindow {

// The panel over a video window in which the operator types the stream key
// of a cloud camera whose video is encrypted. An accepted key is stored on
// the camera (and the other cameras of its device); live view reads it back
// from there. A panel too small for the key entry shows a "Stream Key"
// button that opens the same panel as a popup beside it.
class CStreamKeyConfigWindow : public QFrame
{
    Q_OBJECT

public:
    // margin: the gap kept to each side of the parent.
    CStreamKeyConfigWindow(int iMargin, QWidget* parent, bool bPopup);
    ~CStreamKeyConfigWindow() override;

    // Null changes nothing else; a camera fills the field with its stored key.
    void SetCamera(corvane::ISkyletCamera* pCamera);
    corvane::ISkyletCamera* GetCamera() const { return m_pCamera; }
    // Covers the parent less the margin and shows the key entry when it
    // fits (260 x 140), else the button.
    void AdjustGeometry();
    // Created at the first click of the button; null until then.
    CStreamKeyConfigWindow* GetPopup() const { return m_pPopup; }

signals:
    void SignalStreamKeyCorrect();

public slots:
    void OnOKBtnClicked();
    void OnStreamKeyBtnClicked();

private:
    void RefuseKey(const QString& strWhy);

    Ui_UiStreamKeyConfigWindow* m_pUi = nullptr;
    int m_iMargin = 0;
    corvane::ISkyletCamera* m_pCamera = nullptr;
    CStreamKeyConfigWindow* m_pPopup = nullptr;
};

}  // namespace CorvaPlayWindow
