#pragma once

// A framed window that shows one alarm picture, or a text tip instead. It
// keeps a JPEG of what it shows as its own stored picture, so that a card can
// hand that picture on after the alarm layer's bytes are gone.
#include <QByteArray>
#include <QFrame>
#include <QImage>

class QLabel;

namespace corvane {
struct AlarmPictureRect;
}  // namespace corvane

class CAlarmPictureWnd : public QFrame
{
    Q_OBJECT

public:
    explicit CAlarmPictureWnd(QWidget* parent = nullptr);
    ~CAlarmPictureWnd() override;

    // Decodes the bytes, cuts the fractional rectangle out unless it is the
    // whole picture, keeps the result as JPEG (quality 70) and shows it. Bytes
    // that do not decode leave the window as it was: false then.
    bool ShowPictureByBuffer(const unsigned char* bytes, unsigned int length, const corvane::AlarmPictureRect& rect);
    // Clears the picture and its stored bytes and shows the text.
    void SetShowTip(const QString& text);
    // Shows the built-in empty picture and keeps its JPEG as the stored picture.
    void SetEmpityPicture();
    // Scale keeping the picture's aspect ratio.
    void SetPictureScaleOrigin(bool on);
    // Scale to exactly the window's size.
    void SetPictureScaleWindow(bool on);
    // A 16 x 16 add icon in the top-left corner, made on first use.
    void SetAddIconShowTopLeft(bool on);
    // The stored picture, owned by the window and valid until its next
    // picture change; null with length 0 when nothing is stored.
    const unsigned char* GetPicBuffer(unsigned int& length) const;

    // The text shown instead of a picture; empty while a picture shows.
    QString GetShowTip() const;
    // The picture as shown, before scaling; null when none.
    const QImage& GetShownImage() const { return m_image; }
    bool IsAddIconShown() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowImage(const QImage& image);
    void ApplyScaledImage();

    QLabel* m_pLabel = nullptr;
    QLabel* m_pAddIcon = nullptr;
    QImage m_image;
    QByteArray m_storedJpeg;
    bool m_bScaleOrigin = false;
    bool m_bScaleWindow = false;
};
