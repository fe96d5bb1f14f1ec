#pragma once

// The picture area of the alarm preview: up to eight pictures of one alarm,
// two large views side by side and up to six thumbnails to their right; a
// thumbnail's click shows its picture in the second view, a large view's
// double click lets it fill the area.
#include <QFrame>
#include <QString>
#include <QVector>
#include <memory>

#include "logical/PublicInterface/AlarmPictureUrlType.h"

class CAlarmPictureWnd;
class Ui_AlarmPictureFrame;

namespace corvane {
class IAbstractChannel;
}  // namespace corvane

namespace Corvane {

class CAlarmPicDisplayFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CAlarmPicDisplayFrame(QWidget* parent = nullptr);
    ~CAlarmPicDisplayFrame() override;

    // The alarm's picture URLs with the login ID of whoever holds them (-1
    // none) and the cloud channel ID (0xFFFFFFFF when not a cloud camera).
    void UpdateAlarmPicture(int iUserID, const QVector<QString>& vecUrl, unsigned int uCloudChannelID,
                            const corvane::AlarmPictureUrlType::enumAlarmPictureUrlType& enumUrlType);
    // Every picture asks for the storage server to be configured, or shows nothing.
    void ClearPicture(bool bShowConfig);
    bool IsSupportAlarmImage(corvane::IAbstractChannel* channel, int storageServerLoginId) const;
    // Leaves the full frame at the next layout pass.
    void ExitFullScreen();
    bool IsFullScreen() const { return m_bFullScreen; }

    // The frames are placed by hand, not by a layout: the form's size is the
    // area's wish, three large frames' minimum its least.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void SignalPictureDoubleClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnAlarmPicClicked();
    void OnAlarmPictureDoubleClicked();

private:
    CAlarmPictureWnd* AddPicture(QWidget* frame);
    void UpdateLayout(int count);
    void SelectOnly(CAlarmPictureWnd* picture);
    void ShowUrl(CAlarmPictureWnd* picture, int id, const QString& url, unsigned int cloudChannelID,
                 corvane::AlarmPictureUrlType::enumAlarmPictureUrlType urlType);

    CAlarmPictureWnd* m_pFirstPicture = nullptr;
    CAlarmPictureWnd* m_pSecondPicture = nullptr;
    QVector<CAlarmPictureWnd*> m_vecThumbnails;
    int m_iPictureCount = 1;
    bool m_bFullScreen = false;
    std::unique_ptr<Ui_AlarmPictureFrame> m_pUi;
    CAlarmPictureWnd* m_pFullScreenPicture = nullptr;
};

}  // namespace Corvane
