#pragma once

#include <string>

#include <QByteArray>
#include <QFrame>

namespace CorvaGUIToolkit {
class CLabel;
}
namespace corvane {
struct AlarmPictureRect;
}

// One alarm picture from memory, cut and fitted to the window, of which a
// JPEG copy is kept for resizing and for its users. Made by modules loaded
// at run time; nothing in the client creates it.
class CBottomPictureWnd : public QFrame
{
    Q_OBJECT

public:
    explicit CBottomPictureWnd(QWidget* parent = nullptr);

    void ShowPictureByBuffer(const unsigned char* bytes, unsigned int length, const corvane::AlarmPictureRect& rect);
    // The JPEG copy (null when none) and its length.
    const unsigned char* GetPicBuffer(unsigned int& length) const;
    void SetPicStyleSheet(const QString& styleSheet);
    void SetShowConfig();
    void SetPictureSizeScaleWindow(bool stretch);
    void SetPictureScaleOrigin(bool keepProportions);
    std::string GetAlarmImageUrl() const;

signals:
    void SignalAlarmPictureDoubleClicked();

public slots:
    void OnAlarmImageDownloadSucceed(QByteArray strImageUrl);
    void OnAlarmImageDownloadFailed(QByteArray strImageUrl, QString strErrorInfo);
    void OnAlarmImageDownloadFinished(QString strErrorInfo);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize TargetSize(const QSize& room, const QSize& picture) const;
    void DropPicture();

    CorvaGUIToolkit::CLabel* m_pLabelFacePicture;
    std::string m_strAlarmImageUrl;
    QByteArray m_jpegCopy;
    bool m_bStretch = false;
    bool m_bKeepProportions = false;
};
