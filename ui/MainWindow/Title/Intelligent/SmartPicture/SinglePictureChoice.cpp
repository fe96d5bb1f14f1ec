#include "ui/MainWindow/Title/Intelligent/SmartPicture/SinglePictureChoice.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QPixmap>
#include <QScrollArea>

#include "CorvaGUIToolkit/PicLabelList.h"

namespace Corvane {

namespace {
constexpr int kPicturesPerRow = 5;
constexpr int kRowHeight = 175;
}  // namespace

CorvaGUIToolkit::CPicLabelList* PlacePicturesToChoose(QFormLayout& form, QWidget& contents, QScrollArea& scrollArea,
                                                      QGridLayout& grid)
{
    form.setHorizontalSpacing(0);
    form.setVerticalSpacing(0);
    form.setContentsMargins(0, 0, 0, 6);
    auto* list = new CorvaGUIToolkit::CPicLabelList(&contents);
    list->setObjectName(QStringLiteral("m_pPictureFrame"));
    list->setMinimumSize(QSize(540, 200));
    list->setFrameShape(QFrame::StyledPanel);
    list->setFrameShadow(QFrame::Raised);
    form.setWidget(0, QFormLayout::LabelRole, list);
    scrollArea.setWidget(&contents);
    grid.addWidget(&scrollArea, 1, 0);
    return list;
}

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
