#pragma once

// The details of the face-comparison result a picture-search page opened
// last: the captured face beside the matched library picture, and every
// attribute of the face and field of the person as caption and value. All
// comes in the page's record; the dialog asks no device. GUI thread.

#include <QList>

#include <memory>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class QLabel;
class Ui_FaceContrastSearchMoreDlg;

namespace Corvane {

struct FaceConstrastMoreInfo;

class CFaceContrastSearchMoreDlg : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    // The custom fields shown; further ones are not.
    static constexpr int kShownCustomFields = 4;

    explicit CFaceContrastSearchMoreDlg(QWidget* parent);
    ~CFaceContrastSearchMoreDlg() override;

    void ShowFaceContrastResult(const FaceConstrastMoreInfo& info);

private slots:
    void ClickedOKBtn();

private:
    void ShowPictures(const FaceConstrastMoreInfo& info);
    void ShowCustomFields(const FaceConstrastMoreInfo& info);

    std::unique_ptr<Ui_FaceContrastSearchMoreDlg> ui;
    QList<QLabel*> m_listCustomFieldLabels;
};

}  // namespace Corvane
