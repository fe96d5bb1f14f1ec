#pragma once

#include <QList>
#include <vector>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "Rewindcore/FaceLibImageInfo.h"

class QGridLayout;
class QScrollArea;
class QFormLayout;
class QPixmap;

namespace CorvaGUIToolkit {
class CLabel;
class CPicLabelList;
}  // namespace CorvaGUIToolkit

namespace Corvane {

class Ui_CByNamePicture
{
public:
    QGridLayout* gridLayout = nullptr;
    CorvaGUIToolkit::CLabel* m_PicNumlabel = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QFormLayout* formLayout = nullptr;
    CorvaGUIToolkit::CPicLabelList* m_pPictureFrame = nullptr;

    void setupUi(QWidget* content);
    void retranslateUi(QWidget* content);
};

// Offers the persons whose name matched a search by name, one picture each,
// and hands back the 1-based number of the one the operator checks.
class CByNamePicture : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CByNamePicture(QWidget* parent);
    ~CByNamePicture() override;

    void SetPictureData(std::vector<Rewindcore::FaceLibImageInfo> records);
    // Call after SetPictureData: picture i is captioned from record i - 1.
    void ShowUI(QList<QPixmap> pictures);
    int GetByNameSearchPic() const { return m_iByNameSearchPic; }

private slots:
    void OnApplyBtn();
    void OnCancelBtn();
    void OnSelectPictureChanged();

private:
    void SetCaptions(int count);

    Ui_CByNamePicture ui;
    int m_iByNameSearchPic = -1;
    int m_iLastCheckedPic = -1;
    std::vector<Rewindcore::FaceLibImageInfo> m_vecPictureData;
};

}  // namespace Corvane
