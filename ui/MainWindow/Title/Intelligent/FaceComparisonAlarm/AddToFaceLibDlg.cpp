#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AddToFaceLibDlg.h"

#include <QLayout>
#include <QPixmap>
#include <QPushButton>
#include <QRegExpValidator>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/RegExpValidator.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/OutsidePicture.h"
#include "logical/Common/FaceDataPublic.h"
#include "logical/Common/Loggers.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/InportFaceDataRecordThread.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/ui_AddToFaceLibDlg.h"
#include "ui/Public/PublicWidget/DeviceCombinationModel.h"
#include "ui/Public/WaitAnimation.h"

namespace Corvane {

namespace add_to_face_lib {

constexpr int kCustomFieldLimit = 32;
// Device rows of these item types take no face pictures.
constexpr char kExcludedDeviceKinds[] = "44|54";

// The texts of the SDK's errors an opening can fail with.
const char* SdkErrorText(int code)
{
    switch (code) {
        case 13:
            return QT_TRANSLATE_NOOP("Corvane::CAddToFaceLibDlg",
                                     "No privilege. The registered user has no permission to perform the current "
                                     "operation of the device.");
        case 843:
        case 873:
            return QT_TRANSLATE_NOOP("Corvane::CAddToFaceLibDlg", "No more face pictures can be added.");
        case 870:
            return QT_TRANSLATE_NOOP("Corvane::CAddToFaceLibDlg", "Analysis engine is importing pictures to library.");
        case 872:
            return QT_TRANSLATE_NOOP("Corvane::CAddToFaceLibDlg",
                                     "The device is modeling image and does not support concurrent operation.");
        case 2123:
            return QT_TRANSLATE_NOOP("Corvane::CAddToFaceLibDlg", "Invalid phone number.");
        case 2124:
            return QT_TRANSLATE_NOOP("Corvane::CAddToFaceLibDlg", "Invalid ID No.");
        default:
            return nullptr;
    }
}

}  // namespace add_to_face_lib

CAddToFaceLibDlg::CAddToFaceLibDlg(QWidget* parent)
    : CorvaGUIToolkit::CBaseDialogWithBottom(parent), ui(std::make_unique<Ui_CAddToFaceLibDlg>())
{
    setWindowFlags(windowFlags() | Qt::Popup);
    SetTitle(tr("Add to face picture library"));
    ui->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    SetCancelBtnVisible(false);
    m_pFaceDataPublic = new CFaceDataPublic(this);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnApply()));
    if (layout())
        layout()->setSizeConstraint(QLayout::SetMinimumSize);

    m_vecCustomLabels = {ui->m_pLabelCustomFields1, ui->m_pLabelCustomFields2, ui->m_pLabelCustomFields3,
                         ui->m_pLabelCustomFields4};
    m_vecCustomEdits = {ui->m_pLineEditCustomFields1, ui->m_pLineEditCustomFields2, ui->m_pLineEditCustomFields3,
                        ui->m_pLineEditCustomFields4};
    for (QLabel* label : m_vecCustomLabels)
        label->hide();
    for (QLineEdit* edit : m_vecCustomEdits) {
        edit->setValidator(new CorvaGUIToolkit::CRegExpValidator(add_to_face_lib::kCustomFieldLimit, edit));
        edit->hide();
    }

    m_pDeviceModel = new CDeviceCombinationModel(this, true, false, false, false, true,
                                                 Dataloom::MarbDeviceNodeParam(), false, Dataloom::FerrantDeviceParam());
    m_pMarbDeviceMgrModel = m_pDeviceModel->GetMarbDeviceMgrModel();
    m_pDeviceFilterModel = new CorvaGUIToolkit::CSortFilterModel(this);
    m_pDeviceFilterModel->SetFilterMode(CorvaGUIToolkit::CSortFilterModel::FilterOutMatching);
    m_pDeviceFilterModel->setFilterRole(CorvaGUIToolkit::NodeKindRole);
    m_pDeviceFilterModel->setDynamicSortFilter(true);
    m_pDeviceFilterModel->setFilterRegExp(QRegExp(QLatin1String(add_to_face_lib::kExcludedDeviceKinds)));
    m_pDeviceFilterModel->setSourceModel(m_pDeviceModel);
    ui->m_pCboxDevice->setModel(m_pDeviceFilterModel);
    ui->m_pCboxDevice->setCurrentIndex(m_pDeviceFilterModel->rowCount() > 0 ? 0 : -1);

    connect(ui->m_pCboxDevice, SIGNAL(currentIndexChanged(int)), this, SLOT(OnComboDeviceChanged(int)));
    connect(ui->m_pCboxFaceLib, SIGNAL(currentIndexChanged(int)), this, SLOT(OnComboFaceLibChanged(int)));
}

CAddToFaceLibDlg::~CAddToFaceLibDlg() = default;

bool CAddToFaceLibDlg::ShowFacePic(char* data, unsigned int length)
{
    if (!data || length == 0)
        return false;
    m_pPicBuffer = std::make_unique<char[]>(length);
    std::copy(data, data + length, m_pPicBuffer.get());
    m_nPicLen = length;
    QPixmap pixmap = QPixmap::fromImage(Foundry::OutsidePicture::Decode(
        reinterpret_cast<const unsigned char*>(m_pPicBuffer.get()), m_nPicLen, corvane::loggers::kMainWindow));
    if (pixmap.isNull())
        return false;
    ShowFacePic(&pixmap);
    OnComboDeviceChanged(0);
    return true;
}

void CAddToFaceLibDlg::ShowFacePic(const QPixmap* pixmap)
{
    if (!pixmap)
        return;
    ui->pPicWnd->setPixmap(pixmap->scaled(ui->pPicWnd->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void CAddToFaceLibDlg::OnComboDeviceChanged(int)
{
    if (!m_pMarbDeviceMgrModel)
        return;
    const QModelIndex row = m_pDeviceFilterModel->index(ui->m_pCboxDevice->currentIndex(), 0);
    if (!row.isValid()) {
        SetUIEnabled(false);
        return;
    }
    const std::string guid =
        m_pDeviceFilterModel->mapToSource(row).data(CorvaGUIToolkit::DeviceGUIDRole).toString().toStdString();
    corvane::IAbstractMarbDevice* device = guid.empty() ? nullptr : m_pMarbDeviceMgrModel->FindDeviceObjectByDeviceGUID(guid);
    if (!device)
        return;
    m_nLoginUserID = device->GetLoginUserID();
    m_strDeviceGUID = device->GetDeviceGUID();
    m_strDeviceName = device->GetDeviceName();
    SetUIEnabled(InitWnd());
}

void CAddToFaceLibDlg::SetFieldShown(QLabel* label, QWidget* field, bool shown)
{
    label->setVisible(shown);
    field->setVisible(shown);
}

bool CAddToFaceLibDlg::ReadFaceLibraries()
{
    unsigned int status = 0;
    if (!Featrix::FaceDataLibraryCfg::GetFaceDataLibraryCfg(m_struFaceDataLibraryCfg, status, m_nLoginUserID)) {
        Notify(tr("Getting face picture library failed."));
        return false;
    }
    if (m_struFaceDataLibraryCfg.vecLibraries.empty()) {
        Notify(tr("No face picture library."));
        return false;
    }
    disconnect(ui->m_pCboxFaceLib, SIGNAL(currentIndexChanged(int)), this, SLOT(OnComboFaceLibChanged(int)));
    ui->m_pCboxFaceLib->clear();
    for (const Featrix::FaceDataLibraryEntry& library : m_struFaceDataLibraryCfg.vecLibraries) {
        const QString name = QString::fromStdString(library.strName);
        ui->m_pCboxFaceLib->AddItem(name, name, QString::fromStdString(library.strFDID));
    }
    m_strFDID = m_struFaceDataLibraryCfg.vecLibraries.front().strFDID;
    connect(ui->m_pCboxFaceLib, SIGNAL(currentIndexChanged(int)), this, SLOT(OnComboFaceLibChanged(int)));
    return true;
}

bool CAddToFaceLibDlg::InitWnd()
{
    m_struFaceDataLibraryCap = Featrix::FaceDataLibraryCap(std::string());
    Featrix::CapabilityError error;
    if (!Featrix::FaceDataLibraryCap::GetFaceDataLibraryCapability(m_struFaceDataLibraryCap, error, m_nLoginUserID) ||
        !m_struFaceDataLibraryCap.bFaceDataLibrary)
        return false;
    if (!ReadFaceLibraries())
        return false;
    const Featrix::FaceDataLibraryCap& cap = m_struFaceDataLibraryCap;
    Ui_CAddToFaceLibDlg& form = *ui;

    if (cap.bName) {
        form.m_pLineEditName->setValidator(new CorvaGUIToolkit::CRegExpValidator(cap.iNameMaxLength, form.m_pLineEditName));
        form.m_pLineEditName->setFocus(Qt::OtherFocusReason);
    }
    SetFieldShown(form.m_pLabelName, form.m_pLineEditName, cap.bName);
    form.m_pLineEditName->clear();

    if (cap.bPhoneNumber) {
        form.m_pLineEditPhone->setValidator(
            new QRegExpValidator(QRegExp(QStringLiteral("[0-9#*+-]{32}")), form.m_pLineEditPhone));
        form.m_pLineEditPhone->clear();
    }
    SetFieldShown(form.m_pLabelPhone, form.m_pLineEditPhone, cap.bPhoneNumber);

    if (cap.bCertificateNumber) {
        const QString rule = QStringLiteral("[0-9a-zA-Z]{%1}").arg(cap.iCertificateNumberMaxLength);
        form.m_pLineEditCertificateNo->setValidator(new QRegExpValidator(QRegExp(rule), form.m_pLineEditCertificateNo));
        form.m_pLineEditCertificateNo->clear();
    }
    SetFieldShown(form.m_pLabelCertificateNo, form.m_pLineEditCertificateNo, cap.bCertificateNumber);

    if (cap.bSex) {
        form.m_pComboBoxSex->clear();
        m_pFaceDataPublic->InitComboBox(form.m_pComboBoxSex, {"male", "female"}, CFaceDataPublic::SexComboBox, true);
    }
    SetFieldShown(form.m_pLabelSex, form.m_pComboBoxSex, cap.bSex);

    if (cap.bCertificateType) {
        form.m_pComboBoxCertificateType->clear();
        m_pFaceDataPublic->InitComboBox(form.m_pComboBoxCertificateType, cap.vecCertificateTypes,
                                        CFaceDataPublic::CertificateTypeComboBox, true);
    }
    SetFieldShown(form.m_pLabelCertificateType, form.m_pComboBoxCertificateType, cap.bCertificateType);

    if (cap.bBornTime) {
        form.m_pDateTimeBirthdate->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
        form.m_pDateTimeBirthdate->setLocale(QLocale::system());
        form.m_pDateTimeBirthdate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }
    SetFieldShown(form.m_pLabelBirthdate, form.m_pDateTimeBirthdate, cap.bBornTime);

    if (cap.bProvince) {
        form.m_pComboProvince->clear();
        m_pFaceDataPublic->InitProvince(form.m_pComboProvince);
        connect(form.m_pComboProvince, SIGNAL(currentIndexChanged(int)), this, SLOT(OnComboProvinceChanged(int)),
                Qt::UniqueConnection);
    }
    SetFieldShown(form.m_pLabelProvince, form.m_pComboProvince, cap.bProvince);

    if (cap.bCity) {
        form.m_pComboCity->clear();
        m_pFaceDataPublic->InitCity(form.m_pComboCity, form.m_pComboProvince->currentData(Qt::UserRole).toInt());
    }
    SetFieldShown(form.m_pLabelCity, form.m_pComboCity, cap.bCity);

    HideCustomFields();
    if (cap.bPersonInfoExtend) {
        unsigned int code = 0;
        if (Featrix::PersonnalInfoExtendListConfig::GetPersonnalInfoExtendListCfg(m_struPersonInfoExtendList, code,
                                                                                  m_nLoginUserID) ||
            Featrix::PersonnalInfoExtendListConfig::GetPersonnalInfoExtendFDCfg(m_strFDID, m_struPersonInfoExtendList,
                                                                                code, m_nLoginUserID))
            ShowCustomFields(m_struPersonInfoExtendList);
    }
    return true;
}

void CAddToFaceLibDlg::HideCustomFields()
{
    for (int n = 0; n < kCustomFieldCount; ++n) {
        m_vecCustomLabels[std::size_t(n)]->hide();
        m_vecCustomEdits[std::size_t(n)]->hide();
        m_vecCustomEdits[std::size_t(n)]->clear();
    }
}

// Position n shows the device's n-th definition when it is enabled: shown
// fields may have gaps.
void CAddToFaceLibDlg::ShowCustomFields(const Featrix::PersonnalInfoExtendListConfig& list)
{
    const std::vector<Featrix::PersonnalInfoExtend>& items = list.GetList();
    for (std::size_t n = 0; n < items.size() && n < std::size_t(kCustomFieldCount); ++n) {
        if (!items[n].bEnable)
            continue;
        m_vecCustomLabels[n]->setText(QString::fromStdString(items[n].strName));
        m_vecCustomLabels[n]->show();
        m_vecCustomEdits[n]->show();
    }
}

void CAddToFaceLibDlg::SetUIEnabled(bool enabled)
{
    Ui_CAddToFaceLibDlg& form = *ui;
    for (QWidget* field : std::initializer_list<QWidget*>{
             form.m_pCboxFaceLib, form.m_pLineEditName, form.m_pLineEditPhone, form.m_pComboBoxSex,
             form.m_pDateTimeBirthdate, form.m_pComboProvince, form.m_pComboCity, form.m_pComboBoxCertificateType,
             form.m_pLineEditCertificateNo, GetConfirmBtn()})
        field->setEnabled(enabled);
    for (QLineEdit* edit : m_vecCustomEdits)
        edit->setEnabled(enabled);
}

void CAddToFaceLibDlg::OnComboFaceLibChanged(int)
{
    m_strFDID = ui->m_pCboxFaceLib->currentData(Qt::UserRole).toString().toStdString();
    unsigned int code = 0;
    Featrix::PersonnalInfoExtendListConfig list;
    if (!Featrix::PersonnalInfoExtendListConfig::GetPersonnalInfoExtendFDCfg(m_strFDID, list, code, m_nLoginUserID))
        return;
    m_struPersonInfoExtendList = list;
    HideCustomFields();
    ShowCustomFields(m_struPersonInfoExtendList);
}

void CAddToFaceLibDlg::OnComboProvinceChanged(int)
{
    ui->m_pComboCity->clear();
    m_pFaceDataPublic->InitCity(ui->m_pComboCity, ui->m_pComboProvince->currentData(Qt::UserRole).toInt());
}

void CAddToFaceLibDlg::OnApply()
{
    CPublicClientController* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (!controller ||
        !controller->CheckServerOperRight(UserPermission::DeviceParamConfig, std::string(), m_strDeviceGUID,
                                          corvane::Device::DeviceCategory(0), m_strDeviceName, this,
                                          Dataloom::NoPrivilegeNotice))
        return;
    Ui_CAddToFaceLibDlg& form = *ui;
    const QString name = form.m_pLineEditName->text().trimmed();
    if (name.isEmpty()) {
        CorvaGUIToolkit::CToolTip::ShowText(form.m_pLineEditName->mapToGlobal(QPoint(0, 0)), tr("Name cannot be empty."),
                                            form.m_pLineEditName);
        return;
    }
    // The record keeps what was typed; its XML writer escapes it.
    Featrix::FaceDataRecordCfg record{std::string()};
    record.strName = name.toStdString();
    if (form.m_pLabelCertificateNo->isVisibleTo(this)) {
        const QString number = form.m_pLineEditCertificateNo->text();
        const int minimum = m_struFaceDataLibraryCap.iCertificateNumberMinLength;
        if (!number.isEmpty() && number.size() < minimum) {
            CorvaGUIToolkit::CToolTip::ShowText(form.m_pLineEditCertificateNo->mapToGlobal(QPoint(0, 0)),
                                                tr("The length of the ID No. cannot be less than %1.").arg(minimum),
                                                form.m_pLineEditCertificateNo);
            return;
        }
        record.strCertificateNumber = number.toStdString();
        record.bCertificateNumber = true;
    }
    m_strFDID = form.m_pCboxFaceLib->currentData(Qt::UserRole).toString().toStdString();
    if (form.m_pLabelPhone->isVisibleTo(this)) {
        record.strPhoneNumber = form.m_pLineEditPhone->text().toStdString();
        record.bPhoneNumber = true;
    }
    if (form.m_pLabelSex->isVisibleTo(this))
        record.strSex = m_pFaceDataPublic->GetTextFromComboBox(form.m_pComboBoxSex, CFaceDataPublic::SexComboBox);
    if (form.m_pLabelBirthdate->isVisibleTo(this))
        record.strBornTime =
            form.m_pDateTimeBirthdate->dateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toStdString();
    if (form.m_pLabelProvince->isVisibleTo(this))
        record.strProvince =
            m_pFaceDataPublic->GetTextFromComboBox(form.m_pComboProvince, CFaceDataPublic::ProvinceComboBox);
    if (form.m_pLabelCity->isVisibleTo(this))
        record.strCity = m_pFaceDataPublic->GetTextFromComboBox(form.m_pComboCity, CFaceDataPublic::CityComboBox);
    if (form.m_pLabelCertificateType->isVisibleTo(this))
        record.strCertificateType = m_pFaceDataPublic->GetTextFromComboBox(form.m_pComboBoxCertificateType,
                                                                           CFaceDataPublic::CertificateTypeComboBox);
    for (int n = 0; n < kCustomFieldCount; ++n) {
        if (!m_vecCustomEdits[std::size_t(n)]->isVisibleTo(this))
            continue;
        Featrix::PersonInfoExtendCfg item;
        item.iID = n + 1;
        item.strName = m_vecCustomLabels[std::size_t(n)]->text().toStdString();
        item.strValue = m_vecCustomEdits[std::size_t(n)]->text().toStdString();
        record.vecPersonInfoExtend.push_back(item);
    }
    m_struFaceDataRecord = record;
    SetFaceDataRecordConfig();
    accept();
}

bool CAddToFaceLibDlg::SetFaceDataRecordConfig()
{
    return AddRecord();
}

bool CAddToFaceLibDlg::AddRecord()
{
    if (!m_pPicBuffer || m_nPicLen == 0) {
        Notify(tr("Failed to add picture."));
        return false;
    }
    CorvaGUIToolkit::CChaseDialog wait(this, QLatin1String(kWaitAnimationPath), tr("Processing..."), true);
    auto worker = std::make_unique<CInportFaceDataRecordThread>(this);
    connect(&wait, SIGNAL(SignalCancel()), worker.get(), SLOT(OnCancelThread()));
    connect(worker.get(), SIGNAL(SignalStop(bool)), &wait, SLOT(OnImmediatelyStopChase()));
    worker->SetParams(m_nLoginUserID, m_strFDID, false);
    worker->SetPicBuffer(m_pPicBuffer.get(), m_nPicLen);
    worker->SetFaceDataRecordCfg(m_struFaceDataRecord);
    if (m_prepareWorker)
        m_prepareWorker(*worker);
    worker->start(QThread::InheritPriority);
    wait.exec();
    worker->wait();
    if (worker->IsSuccess()) {
        if (!worker->IsCancelled())
            Notify(tr("Add success."));
        return true;
    }
    // The operator called the upload off: no failure to tell.
    if (!worker->IsCancelled())
        Notify(UploadFailureText(*worker));
    return false;
}

QString CAddToFaceLibDlg::UploadFailureText(const CInportFaceDataRecordThread& worker) const
{
    if (const char* text = add_to_face_lib::SdkErrorText(worker.GetErrorCode()))
        return tr(text);
    const QString state = worker.GetErrorInfo();
    return state.isEmpty() ? tr("Failed to add picture.") : state;
}

void CAddToFaceLibDlg::Notify(const QString& text)
{
    CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(text, parentWidget(), false, false, false);
}

}  // namespace Corvane
