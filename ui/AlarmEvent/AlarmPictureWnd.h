#pragma once

// A framed window that shows one alarm picture, or a text tip instead. It
// keeps a JPEG of what it shows as its own stored picture, so that a card can
// hand that picture on after the alarm layer's bytes are gone.
#include <QByteArray>
#include <QFrame>
#include <QImage>
#include <QPointer>
#include <string>

class QFutureWatcherBase;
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
    // Where SetAlarmParameter fetches from: kPictureFromDevice the camera's
    // device logged in under the login ID; otherwise the cloud service for a
    // channel other than -1, else the storage server of the login ID.
    static constexpr int kPictureFromDevice = 2;
    int m_iPicSourceType = 1;
    // Shows the picture at url, downloaded on the thread pool; the same URL
    // again changes nothing. A failed download says so in the window.
    void SetAlarmParameter(int loginID, const std::string& url, unsigned int channel);
    const std::string& GetAlarmUrl() const { return m_strUrl; }
    // The download started last, while it runs; for tests.
    void WaitForDownload() const;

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

    void OnDownloaded(const std::string& url, const QByteArray& bytes);

    QLabel* m_pLabel = nullptr;
    std::string m_strUrl;
    QPointer<QFutureWatcherBase> m_pDownload;
    QLabel* m_pAddIcon = nullptr;
    QImage m_image;
    QByteArray m_storedJpeg;
    bool m_bScaleOrigin = false;
    bool m_bScaleWindow = false;
};
