#include "ui/MainWindow/Title/Intelligent/SmartPicture/SinglePictureChoice.h"

#include <QPixmap>

#include "CorvaGUIToolkit/PicLabelList.h"

namespace Corvane {

namespace {
constexpr int kPicturesPerRow = 5;
constexpr int kRowHeight = 175;
}  // namespace

void ShowPicturesToChoose(CorvaGUIToolkit::CPicLabelList* list, const QList<QPixmap>& pictures)
{
    list->DelAllPics();
    list->SetPictureSize(100, 170);
    list->SetModel(new CorvaGUIToolkit::CPicDataModel);
    const int rows = (pictures.size() + kPicturesPerRow - 1) / kPicturesPerRow;
    list->setFixedHeight(kRowHeight * rows);
    list->AddPics(pictures);
    list->ShowPage(1);
    list->SetCheckBoxVisible(true);
}

void KeepOnePictureChecked(CorvaGUIToolkit::CPicLabelList* list, int& lastChecked)
{
    QList<unsigned> ids = list->GetCheckedPics(nullptr);
    if (ids.size() < 2) {
        if (!ids.isEmpty())
            lastChecked = static_cast<int>(ids.first());
        return;
    }
    if (lastChecked > 0)
        list->SetPicChecked(static_cast<unsigned>(lastChecked), false);
    ids = list->GetCheckedPics(nullptr);
    if (!ids.isEmpty())
        lastChecked = static_cast<int>(ids.first());
}

}  // namespace Corvane
