#pragma once

#include <memory>

#include <QSize>
#include <QString>

#include "CorvaGUIToolkit/BaseDialog.h"
#include "ui/LocalLog/PicInfo.h"

class QImage;
class QLabel;
class Ui_CFCAlarmPictureDialog;

namespace Corvane {

// "Detail": one face alarm of the alarm-log tool, its five texts and its
// snapshot beside the contrast picture. A face capture, which has no contrast
// picture, gets the width of both.
class CFCAlarmPictureWidget : public CorvaGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CFCAlarmPictureWidget(QWidget* parent);
    ~CFCAlarmPictureWidget() override;

    // The pictures are files, of at most OutsideFile::kMaxBytes each.
    void ShowFcInfo(PicInfo info);
    // The pictures are on the storage server logged in under iUserID; -1
    // fetches nothing.
    void ShowFcInfo(int iUserID, PicInfo info);
    void ShowPicByStorageServer(int iUserID, const QString& strUrl, bool bSnap);

    QSize GetPictureSize() const { return m_sizePicture; }

private:
    void ShowTexts(const PicInfo& info);
    void ShowPicture(QLabel* label, const QImage& picture) const;

    std::unique_ptr<Ui_CFCAlarmPictureDialog> m_pUi;
    QSize m_sizePicture{427, 437};
    QString m_strDeviceIP;
    QString m_strAlarmTime;
    QString m_strDeviceName;
    QString m_strAlarmType;
};

}  // namespace Corvane
