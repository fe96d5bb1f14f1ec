#pragma once

#include <QFrame>

class QPushButton;

namespace Corvane {
class CBigPictureLabel;
}

// One picture stretched to the frame, with a target rectangle (fractions of
// the frame), a red selection border and a close button over its corner.
class CCmpPictureFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CCmpPictureFrame(QWidget* parent = nullptr);
    ~CCmpPictureFrame() override;

    void SetPixmap(const QPixmap& picture);
    // Reaches the label at the next SetPixmap or resize.
    void SetPictureRect(float x, float y, float width, float height);

    // Set directly by the frame's users.
    bool m_bShowCloseBtn = false;
    bool m_bSelected = false;

signals:
    void SignalClicked();
    void SignalWidgetHide();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PassRectToLabel();
    void ShowScaled();

    Corvane::CBigPictureLabel* m_pLabel;
    QWidget* m_pMark;
    QPushButton* m_pCloseBtn;
    QPixmap m_picture;
    float m_fX = 0.0F;
    float m_fY = 0.0F;
    float m_fWidth = 0.0F;
    float m_fHeight = 0.0F;
};
