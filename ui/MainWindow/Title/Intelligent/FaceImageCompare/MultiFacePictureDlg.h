#pragma once

#include <QList>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class QFormLayout;
class QGridLayout;
class QPixmap;

namespace CorvaGUIToolkit {
class CLabel;
class CPicLabelList;
class CScrollArea;
}  // namespace CorvaGUIToolkit

class Ui_CMultiFacePictureDlg
{
public:
    QGridLayout* gridLayout = nullptr;
    CorvaGUIToolkit::CLabel* m_PicNumlabel = nullptr;
    CorvaGUIToolkit::CScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QFormLayout* formLayout = nullptr;
    CorvaGUIToolkit::CPicLabelList* m_pPictureFrame = nullptr;

    void setupUi(QWidget* content);
    void retranslateUi(QWidget* content);
};

// Offers the faces found in one picture and hands back the 1-based number
// of the one the operator checks (-1 for none).
class CMultiFacePictureDlg : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CMultiFacePictureDlg(QWidget* parent);
    ~CMultiFacePictureDlg() override;

    void ShowUI(QList<QPixmap> pictures);
    int GetComparePic() const { return m_iComparePic; }

private slots:
    void OnApplyBtn();
    void OnCancelBtn();
    void OnSelectPictureChanged();

private:
    Ui_CMultiFacePictureDlg ui;
    int m_iComparePic = -1;
    int m_iLastCheckedPic = -1;
};
