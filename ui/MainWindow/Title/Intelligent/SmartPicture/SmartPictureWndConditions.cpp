// The condition controls of a picture-search page: their limits, contents and
// defaults, which of them each page kind shows, and the human page's three
// exclusive ways of searching. Search and camera choice change them later.
#include <QTime>

#include "CorvaGUIToolkit/IntValidator.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/RegExpValidator.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"
#include "ui/MainWindow/Title/Intelligent/Vocabulary/DataTransPublic.h"
#include "ui/Public/ClientObjects.h"
#include "ui/Public/PublicWidget/ShownPageSize.h"
#include "ui_SmartPictureWnd.h"

namespace Corvane {

namespace {

using Form = Ui::CSmartPictureWnd;

// The client language whose pages offer the attribute searches.
constexpr int kSmartPictureChineseLanguage = 1;

// Search modes of the page (numbered apart from SmartPictureType).
enum SmartPictureSearchMode
{
    kSearchModeFace = 0,
    kSearchModeVehicle = 1,
    kSearchModeBehavior = 2,
    kSearchModeHuman = 3,
};

// What the event-type combo box does when a mode is set up.
enum class SmartPictureEventTypes
{
    Untouched,
    FaceTypes,
    Emptied,
};

// The visible set of controls of one search mode.
struct SmartPictureModeControls
{
    int mode;
    bool humanBoxes;
    // The condition page made current, or null to leave the stack alone.
    QWidget* Form::*page;
    bool stackVisible;
    // 0 keeps the stack's height.
    int stackHeight;
    bool plate;
    bool searchBy;
    SmartPictureEventTypes eventTypes;
    // Null keeps the similarity text.
    const char* similarity;
    bool resultCount;
    bool hideSecondSearch;
    bool disableHumanPage;
};

const SmartPictureModeControls kSmartPictureModes[] = {
    {kSearchModeFace, false, nullptr, false, 0, false, true, SmartPictureEventTypes::FaceTypes, "80", false, false,
     false},
    {kSearchModeVehicle, false, &Form::m_pPage_Vechicle, false, 55, true, false, SmartPictureEventTypes::Untouched,
     nullptr, false, true, false},
    {kSearchModeBehavior, false, &Form::m_pPage_Behavior, false, 30, false, false, SmartPictureEventTypes::Untouched,
     nullptr, false, true, false},
    {kSearchModeHuman, true, &Form::m_pPage_FaceWithPicture, true, 0, false, false, SmartPictureEventTypes::Emptied,
     "50", true, false, true},
};

int SearchModeOfType(SmartPictureType type, int current)
{
    switch (type) {
        case SmartPictureFace:
            return kSearchModeFace;
        case SmartPictureVehicle:
            return kSearchModeVehicle;
        case SmartPictureBehavior:
            return kSearchModeBehavior;
        case SmartPictureHuman:
            return kSearchModeHuman;
    }
    return current;
}

bool IsChineseClient()
{
    return ClientConfig()->GetClientLanguage() == kSmartPictureChineseLanguage;
}

void AddTranslatedItem(CorvaGUIToolkit::CComboBox* box, const char* text, const QString& data)
{
    const QString shown = CSmartPictureWnd::tr(text);
    box->AddItem(shown, shown, data);
}

void FillSearchTypes(CorvaGUIToolkit::CComboBox* box)
{
    AddTranslatedItem(box, "EventType", QStringLiteral("EventType"));
    AddTranslatedItem(box, "Picture", QStringLiteral("Picture"));
    AddTranslatedItem(box, "Person Name", QStringLiteral("Name"));
    if (IsChineseClient())
        AddTranslatedItem(box, "Facial Features", QStringLiteral("Facial Features"));
    box->setCurrentIndex(0);
}

void FillFaceEventTypes(CorvaGUIToolkit::CComboBox* box)
{
    box->clear();
    AddTranslatedItem(box, "All", QStringLiteral("unlimit"));
    AddTranslatedItem(box, "Face Picture Comparison", QStringLiteral("faceContrast"));
    AddTranslatedItem(box, "Stranger Detection Alarm", QStringLiteral("whiteFaceContrast"));
    box->setCurrentIndex(0);
}

void FillAttributeBoxes(const Form& form)
{
    CDataTransPublic::InitAgeGroupComboBox(form.m_pComboBoxAge);
    CDataTransPublic::InitGenderComboBox(form.m_pComboBoxGender);
    CDataTransPublic::InitTopColorComboBox(form.m_pComboBoxColor);
    CDataTransPublic::InitGlassComboBox(form.m_pComboBoxGlass);
    CDataTransPublic::InitBagComboBox(form.m_pComboBoxBag);
    CDataTransPublic::InitRideComboBox(form.m_pComboBoxRide);
    CDataTransPublic::InitAgeGroupComboBox(form.m_pComboBoxFaceAge);
    CDataTransPublic::InitGenderComboBox(form.m_pComboBoxFaceGender);
    CDataTransPublic::InitGlassComboBox(form.m_pComboBoxFaceGlass);
    CDataTransPublic::InitSmileComboBox(form.m_pSmileComboBox);
    CDataTransPublic::InitMaskComboBox(form.m_pComboBoxMask);
}

}  // namespace

void CSmartPictureWnd::InitControls()
{
    for (CorvaGUIToolkit::CPicLabelList* list : {ui->m_pFrame_PictureFace, ui->m_pFrame_PictureResult}) {
        list->SetPictureSize(95, 120);
        list->SetModel(new CorvaGUIToolkit::CPicDataModel);
    }
    DropChosenPictures();
    // The condition pages not shown (the vehicle brands' the tallest) would
    // keep their room from the camera tree, and the page shown takes no more
    // than its conditions need: the tree takes the rest.
    SizeToShownPage(*ui->stackedWidget);
    ui->stackedWidget->setSizePolicy(ui->stackedWidget->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    ui->m_pBtnSecondSearch->hide();
    ui->m_pLineEdit_Plate->setValidator(new CorvaGUIToolkit::CRegExpValidator(16, this));
    ui->m_pStartTime->setTime(QTime(0, 0, 0));
    ui->m_pEndTime->setTime(QTime(23, 59, 59));
    ui->m_pLabelEventType->hide();
    ui->m_pComboBoxEventType->hide();

    ui->m_pLineEdit_PicSimilarity->setValidator(new CorvaGUIToolkit::CIntValidator(0, 100, this));
    ui->m_pLineEdit_PicSimilarity->setToolTip(tr("Similarity ranges from 0 to 100"));
    ui->m_pLineEdit_PicSimilarity->setText(QStringLiteral("40"));

    ui->m_pBtn_SelectAll->setVisible(false);
    ui->m_pBtn_Export->setVisible(false);
    ui->m_pBtn_Return->setVisible(false);
    ui->m_pBtn_PicExport->setVisible(true);
    ui->m_pBtn_PicExport->setEnabled(false);
    ui->m_pBtnSecondSearch->setEnabled(false);
    ui->m_pFrameBigPicture->SetMaxBtnVisible(true);
    // Neither way of searching is offered by any device the page knows.
    ui->m_pCheckBoxHumanFalse->hide();
    ui->m_pCheckBoxVehicleType->hide();
    FillAttributeBoxes(*ui);

    ui->m_pSearchTypeLabel->hide();
    ui->m_pSearchTypeCmb->hide();
    FillSearchTypes(ui->m_pSearchTypeCmb);
    ui->m_pNameLabel->hide();
    ui->m_pNameLineEdit->hide();
    ui->m_pNameLineEdit->setValidator(new CorvaGUIToolkit::CRegExpValidator(32, this));
    ui->m_pSearchNumLabel->hide();
    ui->m_pSearchNumLineEdit->hide();
    ui->m_pSearchNumLineEdit->setText(QStringLiteral("1000"));
    ui->m_pSearchNumLineEdit->setValidator(new CorvaGUIToolkit::CIntValidator(0, 2147483647, this));
    ui->m_pSearchNumLineEdit->setToolTip(tr("Optional. If specified, it should be between 0 and 2147483647."));
    ui->m_pBtn_CurrentPage->hide();
    ui->m_pBtn_Download->hide();
    ui->m_pMoreBtn->hide();
    HidePropertyByLanguage();
}

void CSmartPictureWnd::InitControlsWithType(SmartPictureType type)
{
    m_iSearchMode = SearchModeOfType(type, m_iSearchMode);
    ShowControlsOfMode(m_iSearchMode);
    HidePropertyByLanguage();
}

void CSmartPictureWnd::ShowControlsOfMode(int searchMode)
{
    const SmartPictureModeControls& c = kSmartPictureModes[searchMode];
    ui->m_pCheckBoxByPicture->setVisible(c.humanBoxes);
    ui->m_pCheckBoxHumanMode->setVisible(c.humanBoxes);
    if (c.humanBoxes) {
        ui->m_pCheckBoxByPicture->setChecked(true);
        ui->m_pCheckBoxHumanMode->setChecked(false);
        ui->m_pCheckBoxHumanFalse->setChecked(false);
    }
    if (c.page)
        ui->stackedWidget->setCurrentWidget((*ui).*c.page);
    ui->stackedWidget->setVisible(c.stackVisible);
    if (c.stackHeight > 0)
        ui->stackedWidget->resize(ui->stackedWidget->width(), c.stackHeight);
    ui->label_7->setVisible(c.plate);
    ui->m_pLineEdit_Plate->setVisible(c.plate);
    if (c.searchBy) {
        ui->m_pSearchTypeLabel->show();
        ui->m_pSearchTypeCmb->show();
    }
    const bool faceEvents = c.eventTypes == SmartPictureEventTypes::FaceTypes;
    ui->m_pLabelEventType->setVisible(faceEvents);
    ui->m_pComboBoxEventType->setVisible(faceEvents);
    if (faceEvents)
        FillFaceEventTypes(ui->m_pComboBoxEventType);
    else if (c.eventTypes == SmartPictureEventTypes::Emptied)
        ui->m_pComboBoxEventType->clear();
    if (c.similarity)
        ui->m_pLineEdit_PicSimilarity->setText(QLatin1String(c.similarity));
    ui->m_pSearchNumLabel->setVisible(c.resultCount);
    ui->m_pSearchNumLineEdit->setVisible(c.resultCount);
    ui->m_pLabelHumanMode->hide();
    if (c.hideSecondSearch)
        ui->m_pBtnSecondSearch->hide();
    if (c.disableHumanPage)
        ui->m_pPage_Human->setEnabled(false);
}

void CSmartPictureWnd::HidePropertyByLanguage()
{
    if (IsChineseClient())
        return;
    ui->m_pCheckBoxHumanMode->hide();
    ui->m_pLabelHumanMode->hide();
    ui->m_pMoreBtn->hide();
}

void CSmartPictureWnd::OnCheckBoxByFaceClicked()
{
    const bool byPicture = ui->m_pCheckBoxByPicture->isChecked();
    const bool appearance = ui->m_pCheckBoxHumanMode->isChecked();
    const bool falseAlarm = ui->m_pCheckBoxHumanFalse->isChecked();
    if (m_iSearchMode != kSearchModeHuman)
        return;
    if (byPicture) {
        ui->stackedWidget->setCurrentWidget(ui->m_pPage_FaceWithPicture);
        ui->m_pCheckBoxHumanMode->setChecked(false);
        ui->m_pCheckBoxHumanFalse->setChecked(false);
        QWidget* const shown[] = {ui->m_pFrame_PictureFace, ui->m_pBtn_SelectPicture, ui->label_11,
                                  ui->m_pLineEdit_PicSimilarity, ui->stackedWidget};
        for (QWidget* widget : shown)
            widget->show();
        ui->m_pLabelEventType->hide();
        ui->m_pComboBoxEventType->hide();
        m_iSearchMode = kSearchModeHuman;
    } else if (!appearance && !falseAlarm) {
        ui->stackedWidget->hide();
        ui->m_pBtnSecondSearch->hide();
    }
}

void CSmartPictureWnd::OnCheckBoxHumanModeClicked()
{
    const bool byPicture = ui->m_pCheckBoxByPicture->isChecked();
    const bool appearance = ui->m_pCheckBoxHumanMode->isChecked();
    const bool falseAlarm = ui->m_pCheckBoxHumanFalse->isChecked();
    ui->m_pBtnSecondSearch->hide();
    if (appearance) {
        ui->stackedWidget->setCurrentWidget(ui->m_pPage_Human);
        ui->m_pCheckBoxByPicture->setChecked(false);
        ui->m_pCheckBoxHumanFalse->setChecked(false);
        ui->stackedWidget->show();
        if (m_bHumanEventTypes) {
            ui->m_pLabelEventType->show();
            ui->m_pComboBoxEventType->show();
        }
        m_iSearchMode = kSearchModeHuman;
    } else if (!byPicture && !falseAlarm) {
        ui->stackedWidget->hide();
        ui->m_pBtnSecondSearch->hide();
        ui->m_pLabelEventType->hide();
        ui->m_pComboBoxEventType->hide();
    }
}

void CSmartPictureWnd::OnCheckBoxHumanFalseClicked()
{
    const bool byPicture = ui->m_pCheckBoxByPicture->isChecked();
    const bool appearance = ui->m_pCheckBoxHumanMode->isChecked();
    const bool falseAlarm = ui->m_pCheckBoxHumanFalse->isChecked();
    ui->m_pBtnSecondSearch->hide();
    if (m_iSearchMode != kSearchModeHuman)
        return;
    if (falseAlarm) {
        ui->stackedWidget->setCurrentWidget(ui->m_pPage_Human);
        ui->m_pCheckBoxByPicture->setChecked(false);
        ui->m_pCheckBoxHumanMode->setChecked(false);
        ui->stackedWidget->hide();
        ui->m_pLabelEventType->hide();
        ui->m_pComboBoxEventType->hide();
        m_iSearchMode = kSearchModeHuman;
    } else if (!byPicture && !appearance) {
        ui->stackedWidget->hide();
        ui->m_pBtnSecondSearch->hide();
    }
}

}  // namespace Corvane
