#pragma once

// The details of one face-comparison alarm of the alarm list: the capture
// and the matched library picture side by side, the capture time, the
// similarity and the person's record from the face picture library.
#include <QModelIndex>
#include <QString>
#include <memory>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class Ui_FaceContrastDlg;

namespace Corvane {

class CAlarmModel;

class CFaceContrastDlg : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    CFaceContrastDlg(CAlarmModel* model, QWidget* parent);
    ~CFaceContrastDlg() override;

    // Fills the dialog from the row's column-5 item; does not show it.
    void ShowFaceContrastResult(const QModelIndex& index);
    // The capture picture and the library picture, joined with "##".
    void UpdateAlarmPic(unsigned int cameraId, QString picUrls);

public slots:
    void ClickedOKBtn();

private:
    std::unique_ptr<Ui_FaceContrastDlg> m_pUi;
    CAlarmModel* m_pAlarmModel = nullptr;
    bool m_bShowName = false;
};

}  // namespace Corvane
