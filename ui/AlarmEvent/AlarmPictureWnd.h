#pragma once

// A framed window that shows one alarm or face picture, downloaded by its own
// picture controller or handed over as bytes, cut to a fractional rectangle
// and scaled to the window; or a text tip instead.
#include <QByteArray>
#include <QFrame>
#include <QImage>
#include <QPointer>
#include <string>

#include "logical/PublicInterface/AlarmPictureRect.h"
#include "logical/PublicInterface/AlarmPictureUrlType.h"

class QLabel;

namespace CorvaGUIToolkit {
class CLabel;
}  // namespace CorvaGUIToolkit

namespace corvane {
class IAbstractChannel;
}  // namespace corvane

namespace Corvane {
class CAlarmPictureController;
}  // namespace Corvane

class CAlarmPictureWnd : public QFrame
{
    Q_OBJECT

public:
    explicit CAlarmPictureWnd(QWidget* parent = nullptr);
    ~CAlarmPictureWnd() override;

    // Shows the picture at url, downloaded from the device (m_enumUrlType 2),
    // the cloud (a channel other than -1) or the storage server of the login
    // ID; the same URL again changes nothing.
    void SetAlarmParameter(int id, const std::string& url, unsigned int cloudChannelId);
    // Decodes the bytes, cuts rect out and keeps the cut picture as JPEG
    // (quality 70); bytes that do not decode leave the window as it was.
    bool ShowPictureByBuffer(const unsigned char* data, unsigned int length, const corvane::AlarmPictureRect& rect);
    // The built-in empty picture, kept as JPEG.
    void SetEmpityPicture();
    // Clears the picture, its URL, its login ID and its bytes and shows the text.
    void SetShowTip(const QString& tip);
    void SetShowConfig();
    // The kept bytes, the window's until its next picture; null with 0 when none.
    const unsigned char* GetPicBuffer(unsigned int& length) const;
    std::string GetAlarmImageUrl() const { return m_strUrl; }
    bool IsSupportAlarmImage(corvane::IAbstractChannel* channel, int storageServerLoginId) const;
    // Applied to downloaded pictures and on resize.
    void SetPictureRectToCut(const corvane::AlarmPictureRect& rect);
    void SetPictureSizeScaleWindow(bool on);
    void SetPictureScaleOrigin(bool on);
    // A 16 x 16 add icon in the top-left corner, made on first use.
    void SetAddIconShowTopLeft(bool show);
    // The selection is drawn by the style sheet on the object name.
    void SetWindowSelected(bool selected);
    bool IsWindowSelected() const { return m_bSelected; }
    void SetPicStyleSheet(const QString& styleSheet);

    // The text shown instead of a picture; empty while a picture shows.
    QString GetShowTip() const;
    // The picture as shown, cut but before scaling; null when none.
    const QImage& GetShownImage() const { return m_image; }
    bool IsAddIconShown() const;
    // A picture is being downloaded for the window.
    bool IsDownloading() const;

    // The storage server's or device's login that holds the picture; -1 none.
    int m_iLoginID = -1;
    corvane::AlarmPictureUrlType::enumAlarmPictureUrlType m_enumUrlType = corvane::AlarmPictureUrlType::PictureBuffer;

signals:
    void SignalAlarmPictureDoubleClicked();
    void SignalClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnAlarmImageDownloadSucceed(QByteArray strImageUrl);
    void OnAlarmImageDownloadFailed(QByteArray strImageUrl, QString strErrorInfo);
    void OnAlarmImageDownloadFinished(QString strErrorInfo);
    void OnLabelClicked();

private:
    Corvane::CAlarmPictureController& Controller();
    bool IsCurrentUrl(const QByteArray& url) const;
    // The picture cut and scaled by the window's rules, shown.
    void ShowImage(const QImage& image, const QSize& area);
    void ClearPicture();

    CorvaGUIToolkit::CLabel* m_pLabel = nullptr;
    std::string m_strUrl;
    QPointer<Corvane::CAlarmPictureController> m_pController;
    QByteArray m_picBuffer;
    bool m_bScaleWindow = false;
    bool m_bScaleOrigin = false;
    corvane::AlarmPictureRect m_rectCut{0.0f, 0.0f, 0.0f, 0.0f};
    bool m_bSelected = false;
    QLabel* m_pAddIcon = nullptr;
    bool m_bAddIconShown = false;
    // The picture shown, cut, before scaling.
    QImage m_image;
};
