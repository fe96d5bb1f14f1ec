#pragma once

// The picture area of the alarm preview. In this version it shows no
// pictures: it keeps what it was handed and says so in a label.
#include <QFrame>
#include <QString>
#include <QVector>

#include "logical/PublicInterface/AlarmPictureUrlType.h"

class QLabel;

namespace Corvane {

class CAlarmPicDisplayFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CAlarmPicDisplayFrame(QWidget* parent = nullptr);

    // The alarm's picture URLs with the login ID of whoever holds them (-1
    // none) and the cloud channel ID (0xFFFFFFFF when not a cloud camera).
    void UpdateAlarmPicture(int iUserID, const QVector<QString>& vecUrl, unsigned int uCloudChannelID,
                            const corvane::AlarmPictureUrlType::enumAlarmPictureUrlType& enumUrlType);
    // Forgets the pictures; showConfig asks for the storage server to be configured.
    void ClearPicture(bool bShowConfig);
    // No picture fills the area in this version: there is no full-frame view to leave.
    void ExitFullScreen();

    // What the area was last handed.
    const QVector<QString>& GetPictureUrls() const { return m_vecUrl; }
    int GetPictureUserID() const { return m_iUserID; }
    unsigned int GetCloudChannelID() const { return m_uCloudChannelID; }
    bool IsShowConfig() const { return m_bShowConfig; }

signals:
    void SignalPictureDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;

private:
    QLabel* m_pLabelUnavailable = nullptr;
    QVector<QString> m_vecUrl;
    int m_iUserID = -1;
    unsigned int m_uCloudChannelID = 0xFFFFFFFF;
    bool m_bShowConfig = false;
};

}  // namespace Corvane
