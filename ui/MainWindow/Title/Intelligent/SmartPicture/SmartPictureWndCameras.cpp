// The camera choice of a picture-search page: a change of the checked
// cameras reads what the first checked camera's device offers and shows the
// condition controls it offers. Nothing here searches.
#include <QModelIndex>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/ComboBox.h"
#include "NuvexSDK/DeviceConfig.h"
#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/MainWindow/Title/Intelligent/CheckBoxHeatMapGroupView.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartSearchCameraModel.h"
#include "ui_SmartPictureWnd.h"

namespace Corvane {

namespace {

const char kSmartCamerasLogger[] = "SmartPictureWnd.Cameras";
constexpr std::uint32_t kSmartCamerasDeviceRecord = 1100;
// Face capture units: their pictures are all comparison alarms.
constexpr std::uint16_t kSmartCamerasFirstCaptureType = 151;
constexpr std::uint16_t kSmartCamerasLastCaptureType = 200;
constexpr int kSmartCamerasFeaturesItem = 3;

void SmartCamerasSetVisible(std::initializer_list<QWidget*> widgets, bool visible)
{
    for (QWidget* widget : widgets)
        widget->setVisible(visible);
}

bool SmartCamerasHas(const std::vector<std::string>& keywords, const char* keyword)
{
    for (const std::string& word : keywords) {
        if (word == keyword)
            return true;
    }
    return false;
}

}  // namespace

void CSmartPictureWnd::ConnectCameraChoice()
{
    connect(ui->m_pCameraTreeView, &CCheckBoxHeatMapGroupView::SignalSendModelIndex, this,
            &CSmartPictureWnd::OnCameraTreeIndexSelected);
}

void CSmartPictureWnd::OnCameraTreeIndexSelected(const QModelIndex& index)
{
    m_pCameraModel->GetCheckedCameraStructs(m_vecCheckedCameras);
    OnCameraTreeIndexChanged(index);
}

void CSmartPictureWnd::OnCameraTreeClicked(const QModelIndex& /*index*/)
{
    GetDeviceAbility();
}

void CSmartPictureWnd::OnCameraTreeIndexChanged(const QModelIndex& /*index*/)
{
    GetDeviceAbility();
    switch (m_iSearchMode) {
        case 0:
            AdaptFaceAttributes();
            AdaptToDeviceType();
            break;
        case 1:
        case 2:
            HidePictureConditions();
            break;
        case 3:
            AdaptHumanOptions();
            break;
        default:
            break;
    }
}

void CSmartPictureWnd::HidePictureConditions()
{
    SmartCamerasSetVisible(
        {ui->m_pCheckBoxByPicture, ui->stackedWidget, ui->m_pFrame_PictureFace, ui->m_pBtn_SelectPicture, ui->label_11,
         ui->m_pLineEdit_PicSimilarity, ui->m_pLabelEventType, ui->m_pComboBoxEventType},
        false);
}

void CSmartPictureWnd::AdaptFaceAttributes()
{
    if (!m_jpegCaptureAbility.bFaceAttributeSearch) {
        ui->stackedWidget->hide();
        return;
    }
    ui->stackedWidget->show();
    const struct
    {
        QWidget* label;
        QWidget* box;
        const std::vector<std::string>& values;
    } pairs[] = {
        {ui->m_pLabelFaceAge, ui->m_pComboBoxFaceAge, m_captureSearchCap.vecAgeGroups},
        {ui->m_pLabelFaceGender, ui->m_pComboBoxFaceGender, m_captureSearchCap.vecGenders},
        {ui->m_pLabelFaceGlass, ui->m_pComboBoxFaceGlass, m_captureSearchCap.vecGlasses},
        {ui->m_pSmilelabel, ui->m_pSmileComboBox, m_captureSearchCap.vecSmiles},
    };
    bool anyShown = false;
    for (const auto& pair : pairs) {
        const bool offered = !pair.values.empty();
        SmartCamerasSetVisible({pair.label, pair.box}, offered);
        anyShown = anyShown || offered;
    }
    CorvaGUIToolkit::CComboBox* searchBy = ui->m_pSearchTypeCmb;
    if (anyShown && searchBy->count() <= kSmartCamerasFeaturesItem) {
        const QString text = tr("Facial Features");
        searchBy->AddItem(text, text, QStringLiteral("Facial Features"));
    } else if (!anyShown && searchBy->count() > kSmartCamerasFeaturesItem) {
        searchBy->setCurrentIndex(0);
        searchBy->removeItem(kSmartCamerasFeaturesItem);
    }
}

void CSmartPictureWnd::AdaptToDeviceType()
{
    if (!m_pCurrentCamera)
        return;
    NVX_DEVICECFG_V40 device{};
    std::uint32_t returned = 0;
    if (!NVX_GetDVRConfig(m_pCurrentCamera->GetUserID(), kSmartCamerasDeviceRecord, 0, &device, sizeof(device),
                          &returned)) {
        FOUNDRY_LOG_WARN(kSmartCamerasLogger, "The device record of login %d could not be read (%u).",
                         m_pCurrentCamera->GetUserID(), NVX_GetLastError());
        return;
    }
    const std::uint16_t type = device.wProductType;
    m_bCaptureDevice = type >= kSmartCamerasFirstCaptureType && type <= kSmartCamerasLastCaptureType;
    if (m_bCaptureDevice) {
        SmartCamerasSetVisible({ui->m_pSearchTypeLabel, ui->m_pSearchTypeCmb, ui->m_pLabelEventType,
                                ui->m_pComboBoxEventType, ui->stackedWidget, ui->m_pNameLabel, ui->m_pNameLineEdit,
                                ui->m_pSearchNumLabel, ui->m_pSearchNumLineEdit, ui->m_pBtn_PicExport},
                               false);
        m_iFaceSearchType = kFaceComparison;
        return;
    }
    SmartCamerasSetVisible({ui->m_pSearchTypeLabel, ui->m_pSearchTypeCmb}, true);
    ui->m_pSearchTypeCmb->setCurrentIndex(0);
    OnChangeSearchType(0);
    SmartCamerasSetVisible({ui->m_pSearchNumLabel, ui->m_pSearchNumLineEdit}, true);
}

void CSmartPictureWnd::AdaptHumanOptions()
{
    const Featrix::IntelliOption& events = m_intelliCap.eventTypes;
    m_bHumanEventTypes = events.bSupport;
    if (events.bSupport) {
        ui->m_pComboBoxEventType->clear();
        for (const std::string& keyword : events.vecKeywords) {
            if (keyword == "unlimit") {
                const QString text = tr("All");
                ui->m_pComboBoxEventType->AddItem(text, text, QStringLiteral("unlimit"));
            } else if (keyword == "humanRecognition") {
                const QString text = tr("HumanRecognition");
                ui->m_pComboBoxEventType->AddItem(text, text, QStringLiteral("humanRecognition"));
            }
        }
    }
    const bool showEvents = events.bSupport && ui->m_pCheckBoxHumanMode->isChecked();
    SmartCamerasSetVisible({ui->m_pLabelEventType, ui->m_pComboBoxEventType}, showEvents);
    // The second item when the device offers two; never a row it lacks.
    if (showEvents)
        ui->m_pComboBoxEventType->setCurrentIndex(std::min(1, ui->m_pComboBoxEventType->count() - 1));

    const Featrix::IntelliOption& attributes = m_intelliCap.attributes;
    const bool attributesOffered = attributes.bSupport && !attributes.vecKeywords.empty();
    ui->m_pPage_Human->setEnabled(attributesOffered);
    if (attributesOffered)
        SmartCamerasSetVisible({ui->m_pLabelAge, ui->m_pComboBoxAge, ui->m_pLabelGlass, ui->m_pComboBoxGlass,
                                ui->m_pLabelGender, ui->m_pComboBoxGender},
                               SmartCamerasHas(attributes.vecKeywords, "age_group"));

    if (!m_intelliCap.humanRecognition.bSupport) {
        m_bHumanEventTypes = false;
        SmartCamerasSetVisible({ui->m_pLabelEventType, ui->m_pComboBoxEventType}, false);
    }
}

}  // namespace Corvane
