#pragma once

// "Face Picture Comparison Info": one comparison result in detail, the
// captured face and the library face side by side with a result stamp, the
// similarity or a not-recognised text, the captured face's attributes and,
// for a match, the library person's record. Made once by the page and shown
// again for each card; every showing rewrites all it shows.
#include <memory>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class QFrame;
class Ui_FaceContrastMoreDlg;

namespace Corvane {

struct TwoFacePicsMoreInfo;

class CFaceContrastMoreDlg : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CFaceContrastMoreDlg(QWidget* parent);
    ~CFaceContrastMoreDlg() override;

    void ShowFaceContrastResult(const TwoFacePicsMoreInfo& info);

private slots:
    void ClickedOKBtn();

private:
    void ShowPictures(const TwoFacePicsMoreInfo& info);
    void ShowResult(const TwoFacePicsMoreInfo& info);
    void ShowPerson(const TwoFacePicsMoreInfo& info);

    std::unique_ptr<Ui_FaceContrastMoreDlg> m_pUi;
    QFrame* m_pStamp = nullptr;
};

}  // namespace Corvane
