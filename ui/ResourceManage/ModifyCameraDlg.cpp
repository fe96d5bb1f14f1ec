#include "ui/ResourceManage/ModifyCameraDlg.h"

#include <algorithm>

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/CheckBox.h"
#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PasswordLineEdit.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/RegExpValidator.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Featrix/PlaybackCapability.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/SkyletCamera.h"
#include "ui/Public/ClientObjects.h"
#include "ui/Public/PublicWidget/CheckedEncodeGroupModel.h"
#include "ui/Public/PublicWidget/CopytoDlg.h"
#include "ui/ResourceManage/ChanPicFrame.h"
#include "ui/ResourceManage/GroupMgrInterface.h"
#include "ui/ResourceManage/SMSManage.h"

namespace modify_camera_dlg {

constexpr std::uint32_t kNoServer = 0xFFFFFFFFu;
constexpr int kServerIDRole = 752;
constexpr int kCloudChannelType = 4;
constexpr int kNoStreamChannelType = 2;
constexpr int kLiveModeDeviceType = 147;
constexpr std::uint8_t kStreamKeySupport = 0x40;
// The name field is as wide as the name within these bounds; a longer name
// shows from its start, whole in the tool tip.
constexpr int kNameFieldWidth = 160;
constexpr int kWidestNameField = 420;
constexpr int kNameFieldPadding = 24;

struct Item
{
    const char* text;
    int code;
};

const Item kProtocols[] = {{QT_TRANSLATE_NOOP("CModifyCameraDlg", "TCP"), 0},
                           {QT_TRANSLATE_NOOP("CModifyCameraDlg", "UDP"), 1},
                           {QT_TRANSLATE_NOOP("CModifyCameraDlg", "MCAST"), 2},
                           {QT_TRANSLATE_NOOP("CModifyCameraDlg", "RTSP Over HTTP"), 5},
                           {QT_TRANSLATE_NOOP("CModifyCameraDlg", "QSUDP"), 6}};
// The first two for every camera, the rest not for other makers' devices.
const Item kStreamTypes[] = {{QT_TRANSLATE_NOOP("CModifyCameraDlg", "Main Stream"), 0},
                             {QT_TRANSLATE_NOOP("CModifyCameraDlg", "Sub Stream"), 1},
                             {QT_TRANSLATE_NOOP("CModifyCameraDlg", "Third Stream"), 2},
                             {QT_TRANSLATE_NOOP("CModifyCameraDlg", "Virtual Stream"), 3},
                             {QT_TRANSLATE_NOOP("CModifyCameraDlg", "Fifth Stream"), 4},
                             {QT_TRANSLATE_NOOP("CModifyCameraDlg", "Sixth Stream"), 5},
                             {QT_TRANSLATE_NOOP("CModifyCameraDlg", "Seventh Stream"), 7},
                             {QT_TRANSLATE_NOOP("CModifyCameraDlg", "Eighth Stream"), 8},
                             {QT_TRANSLATE_NOOP("CModifyCameraDlg", "Ninth Stream"), 9},
                             {QT_TRANSLATE_NOOP("CModifyCameraDlg", "Tenth Stream"), 10}};
const Item kRotations[] = {{QT_TRANSLATE_NOOP("CModifyCameraDlg", "Normal Playback"), 0},
                           {QT_TRANSLATE_NOOP("CModifyCameraDlg", "Left Rotate"), 1},
                           {QT_TRANSLATE_NOOP("CModifyCameraDlg", "Right Rotate"), 2},
                           {QT_TRANSLATE_NOOP("CModifyCameraDlg", "Reserve Rotate"), 3}};
const Item kLiveViewModes[] = {{QT_TRANSLATE_NOOP("CModifyCameraDlg", "Normal Live View"), 0},
                               {QT_TRANSLATE_NOOP("CModifyCameraDlg", "Live View Delay"), 1}};
const Item kVideoLevels[] = {{QT_TRANSLATE_NOOP("CModifyCameraDlg", "Smooth"), 0},
                             {QT_TRANSLATE_NOOP("CModifyCameraDlg", "Balance"), 1},
                             {QT_TRANSLATE_NOOP("CModifyCameraDlg", "High Definition"), 2},
                             {QT_TRANSLATE_NOOP("CModifyCameraDlg", "Super Definition"), 3}};
const Item kStreamProtocols[] = {{QT_TRANSLATE_NOOP("CModifyCameraDlg", "Private"), 0},
                                 {QT_TRANSLATE_NOOP("CModifyCameraDlg", "RTSP"), 1}};

template <std::size_t N>
void Fill(QComboBox* combo, const Item (&items)[N], std::size_t count = N)
{
    for (std::size_t i = 0; i < count && i < N; ++i)
        combo->addItem(QCoreApplication::translate("CModifyCameraDlg", items[i].text), items[i].code);
}

void Select(QComboBox* combo, int code)
{
    combo->setCurrentIndex(combo->findData(code));
}

// The code of the current item; a list without one gives 0. An empty list
// offers no choice and keeps the stored value: the video levels of a channel
// that has none (every camera but a cloud one, stored at level 2) would
// otherwise count as changed at every OK.
std::int32_t Chosen(const QComboBox* combo, std::int32_t stored)
{
    if (combo->count() == 0)
        return stored;
    return combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
}

bool In(int value, std::initializer_list<int> valid)
{
    return std::find(valid.begin(), valid.end(), value) != valid.end();
}

bool InRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

int MappedProtocol(int code)
{
    return In(code, {0, 1, 2, 5, 6}) ? code : 0;
}

int MappedStreamType(int code)
{
    return code == 6 || !InRange(code, 0, 10) ? 0 : code;
}

int MappedRotation(int code)
{
    return InRange(code, 1, 3) ? code : 0;
}

// Playback stream type, live-view mode and stream protocol: 1, or else 0.
int OneOrZero(int code)
{
    return code == 1 ? 1 : 0;
}

int MappedVideoLevel(int code)
{
    return code < 4 ? code : 0;
}

Dataloom::CInformationMgr& Information()
{
    return *CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
}

bool CameraRight(UserPermission::Type type, const corvane::CCamera& camera, QWidget* parent)
{
    CPublicClientController* controller = Corvane::PublicController();
    return controller && controller->CheckCameraOperRight(type, camera.GetID(), camera.GetCameraName(), parent);
}

bool OtherRight(UserPermission::Type type, QWidget* parent)
{
    CPublicClientController* controller = Corvane::PublicController();
    return controller && controller->CheckOtherOperRight(type, parent);
}

bool SupportsKey(const corvane::CCamera& camera)
{
    return (camera.GetSupport2() & kStreamKeySupport) != 0;
}

QString CameraName(const corvane::CCamera& camera)
{
    return CorvaGUIToolkit::ConvertToUnicode(camera.GetCameraName());
}

}  // namespace modify_camera_dlg

namespace mcd = modify_camera_dlg;

bool CModifyCameraDlg::ConnectionSettings::operator==(const ConnectionSettings& other) const
{
    return protocol == other.protocol && streamType == other.streamType &&
           playbackStreamType == other.playbackStreamType && rotation == other.rotation &&
           liveViewMode == other.liveViewMode && useServer == other.useServer && serverID == other.serverID &&
           videoLevel == other.videoLevel && streamProtocol == other.streamProtocol;
}

// The widgets of whichever form the camera gets.
struct CModifyCameraDlg::Form
{
    CChanPicFrame* m_pChanPicFrame = nullptr;
    QLabel* labelName = nullptr;
    QLineEdit* m_pEditName = nullptr;
    QLabel* m_pLabelStreamType = nullptr;
    QComboBox* m_pComboxStreamType = nullptr;
    QLabel* m_pLabelPlaybackStreamType = nullptr;
    QComboBox* m_pComboxPlaybackStreamType = nullptr;
    QLabel* m_pLabelRotate = nullptr;
    QComboBox* m_pComboxRotateType = nullptr;
    QLabel* m_pLabelProtocal = nullptr;
    QComboBox* m_pComboxProtocal = nullptr;
    QLabel* m_pLabelLiveViewMode = nullptr;
    QComboBox* m_pComboxLiveViewMode = nullptr;
    QLabel* m_pLabelStreamProtocol = nullptr;
    QComboBox* m_pComboxStreamProtocol = nullptr;
    QLabel* m_pLabelKey = nullptr;
    QLineEdit* m_pLineEditKey = nullptr;
    QLabel* m_pLabelVideoLevel = nullptr;
    QComboBox* m_pComboxVideoLevel = nullptr;
    QCheckBox* m_pCheckBoxUseSMS = nullptr;
    QComboBox* m_pComboxSMS = nullptr;
    QPushButton* m_pBtnSMSMgr = nullptr;
    QLabel* m_pLabelCopyChan = nullptr;
    QPushButton* m_pBtnCopy = nullptr;
    QFrame* m_pPictureline = nullptr;
    QLabel* m_pLabelRefreshPic = nullptr;
    QPushButton* m_pRefreshPicBtn = nullptr;

    void Build(QWidget* content, bool picture);
    static void ShowRow(QWidget* label, QWidget* field, bool show)
    {
        label->setVisible(show);
        field->setVisible(show);
    }
};

void CModifyCameraDlg::Form::Build(QWidget* content, bool picture)
{
    QWidget* form = new QWidget(content);
    form->setObjectName(picture ? QStringLiteral("CModifyCameraDlg") : QStringLiteral("CModifyCameraNoPictureDlg"));
    auto* outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(form);

    auto label = [form](const char* name) {
        auto* made = new CorvaGUIToolkit::CLabel(form);
        made->setObjectName(QString::fromLatin1(name));
        made->setMinimumSize(140, 24);
        // Long translations wrap rather than run out of the narrow column.
        made->setWordWrap(true);
        return made;
    };
    auto combo = [form](const char* name) {
        auto* made = new CorvaGUIToolkit::CComboBox(form);
        made->setObjectName(QString::fromLatin1(name));
        made->setMinimumSize(160, 24);
        made->setMaximumWidth(200);
        return made;
    };
    auto button = [form](const char* name) {
        auto* made = new CorvaGUIToolkit::CPushButton(form);
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    labelName = label("labelName");
    m_pEditName = new CorvaGUIToolkit::CLineEdit(form);
    m_pEditName->setObjectName(QStringLiteral("m_pEditName"));
    m_pEditName->setMinimumSize(modify_camera_dlg::kNameFieldWidth, 24);
    m_pLabelStreamType = label("m_pLabelStreamType");
    m_pComboxStreamType = combo("m_pComboxStreamType");
    m_pLabelPlaybackStreamType = label("m_pLabelPlaybackStreamType");
    m_pComboxPlaybackStreamType = combo("m_pComboxPlaybackStreamType");
    m_pLabelRotate = label("m_pLabelRotate");
    m_pComboxRotateType = combo("m_pComboxRotateType");
    m_pLabelProtocal = label("m_pLabelProtocal");
    m_pComboxProtocal = combo("m_pComboxProtocal");
    m_pLabelLiveViewMode = label("m_pLabelLiveViewMode");
    m_pComboxLiveViewMode = combo("m_pComboxLiveViewMode");
    m_pLabelStreamProtocol = label("m_pLabelStreamProtocol");
    m_pComboxStreamProtocol = combo("m_pComboxStreamProtocol");
    m_pLabelKey = label("m_pLabelKey");
    m_pLineEditKey = new CorvaGUIToolkit::CPasswordLineEdit(form);
    m_pLineEditKey->setObjectName(QStringLiteral("m_pLineEditKey"));
    m_pLineEditKey->setMinimumSize(160, 24);
    m_pLabelVideoLevel = label("m_pLabelVideoLevel");
    m_pComboxVideoLevel = combo("m_pComboxVideoLevel");
    m_pCheckBoxUseSMS = new CorvaGUIToolkit::CCheckBox(form);
    m_pCheckBoxUseSMS->setObjectName(QStringLiteral("m_pCheckBoxUseSMS"));
    m_pComboxSMS = combo("m_pComboxSMS");
    m_pBtnSMSMgr = button("m_pBtnSMSMgr");
    m_pLabelCopyChan = label("m_pLabelCopyChan");
    m_pBtnCopy = button("m_pBtnCopy");

    const std::pair<QWidget*, QWidget*> rows[] = {
        {labelName, m_pEditName},
        {m_pLabelStreamType, m_pComboxStreamType},
        {m_pLabelPlaybackStreamType, m_pComboxPlaybackStreamType},
        {m_pLabelRotate, m_pComboxRotateType},
        {m_pLabelProtocal, m_pComboxProtocal},
        {m_pLabelLiveViewMode, m_pComboxLiveViewMode},
        {m_pLabelStreamProtocol, m_pComboxStreamProtocol},
        {m_pLabelKey, m_pLineEditKey},
        {m_pLabelVideoLevel, m_pComboxVideoLevel},
        {m_pCheckBoxUseSMS, m_pComboxSMS},
    };
    auto* grid = new QGridLayout;
    int row = 0;
    for (const auto& pair : rows) {
        if (picture) {
            grid->addWidget(pair.first, row++, 0);
            grid->addWidget(pair.second, row++, 0);
        } else {
            grid->addWidget(pair.first, row, 0);
            grid->addWidget(pair.second, row++, 1);
        }
    }
    if (picture) {
        grid->addWidget(m_pBtnSMSMgr, row++, 0);
        grid->addWidget(m_pLabelCopyChan, row++, 0);
        grid->addWidget(m_pBtnCopy, row++, 0);
        m_pPictureline = new QFrame(form);
        m_pPictureline->setObjectName(QStringLiteral("m_pPictureline"));
        m_pPictureline->setFrameShape(QFrame::HLine);
        grid->addWidget(m_pPictureline, row++, 0);
        m_pLabelRefreshPic = label("m_pLabelRefreshPic");
        grid->addWidget(m_pLabelRefreshPic, row++, 0);
        m_pRefreshPicBtn = button("m_pRefreshPicBtn");
        grid->addWidget(m_pRefreshPicBtn, row++, 0);
        grid->setRowStretch(row, 1);
        m_pChanPicFrame = new CChanPicFrame(form);
        m_pChanPicFrame->setObjectName(QStringLiteral("m_pChanPicFrame"));
        m_pChanPicFrame->setMinimumSize(530, 450);
        m_pChanPicFrame->setFrameShape(QFrame::NoFrame);
        auto* line = new QHBoxLayout(form);
        line->addWidget(m_pChanPicFrame, 1);
        line->addLayout(grid);
    } else {
        grid->addWidget(m_pBtnSMSMgr, row++, 1);
        grid->addWidget(m_pLabelCopyChan, row, 0);
        grid->addWidget(m_pBtnCopy, row, 1);
        form->setLayout(grid);
    }
}

CModifyCameraDlg::CModifyCameraDlg(const Foundry::CScopedRefptr<corvane::CCamera>& camera, QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pCamera(camera), m_pGroupMgrInterface(std::make_unique<CGroupMgrInterface>()),
      m_pForm(std::make_unique<Form>())
{
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOKBtnClicked()));
    InitDisplay();
    SetModifyCamera(camera);
    if (SupportCapture())
        setFixedSize(727, 610);
    else
        setFixedSize(360, 300);
}

CModifyCameraDlg::~CModifyCameraDlg() = default;

int CModifyCameraDlg::DeviceCategory() const
{
    return m_pCamera ? m_pCamera->GetDeviceCategoty() : corvane::Device::UnknownCategory;
}

void CModifyCameraDlg::SetName(const QString& name)
{
    m_strInitialName = name;
    QLineEdit* edit = m_pForm->m_pEditName;
    edit->setText(name);
    ShowNameFromStart();
    edit->setToolTip(name);
    FitNameField();
}

// Showing the dialog selects the focused name, which scrolls it to its end;
// the selection stays, made from the end back to the start.
void CModifyCameraDlg::ShowNameFromStart()
{
    QLineEdit* edit = m_pForm->m_pEditName;
    const int length = edit->text().size();
    if (edit->hasSelectedText())
        edit->setSelection(length, -length);
    else
        edit->setCursorPosition(0);
}

// The dialog widens by what the name field grows, so nothing else shrinks.
void CModifyCameraDlg::FitNameField()
{
    QLineEdit* edit = m_pForm->m_pEditName;
    const int wanted = std::clamp(edit->fontMetrics().horizontalAdvance(edit->text()) + mcd::kNameFieldPadding,
                                  mcd::kNameFieldWidth, mcd::kWidestNameField);
    const int growth = wanted - edit->minimumWidth();
    edit->setMinimumWidth(wanted);
    if (growth > 0)
        setFixedWidth(width() + growth);
}

QString CModifyCameraDlg::GetName() const
{
    return m_pForm->m_pEditName->text().trimmed();
}

bool CModifyCameraDlg::SupportCapture() const
{
    const int category = DeviceCategory();
    return m_pCamera && category != corvane::Device::CloudDevice &&
           category != corvane::Device::TransportThirdPartyDevice;
}

bool CModifyCameraDlg::SupportModifyLiveMode(int deviceType)
{
    return deviceType == mcd::kLiveModeDeviceType;
}

int CModifyCameraDlg::StreamTypeToStreamIconType(corvane::Stream::StreamType type)
{
    static const int kIconTypes[] = {1, 2, 3, 4, 5, 6, 1, 7, 8, 9, 10};
    return mcd::InRange(type, 0, 10) ? kIconTypes[type] : 1;
}

bool CModifyCameraDlg::SetStreamDispType(Foundry::CScopedRefptr<corvane::CCamera> camera,
                                         corvane::Stream::StreamType type)
{
    if (!camera)
        return false;
    const std::uint32_t bits = camera->GetStreamTypeDisplay();
    const std::uint32_t withType = bits | (1u << (StreamTypeToStreamIconType(type) - 1));
    return withType == bits || camera->SetStreamTypeDisplay(withType);
}

bool CModifyCameraDlg::IsConnectChanged() const
{
    return m_new != m_stored;
}

bool CModifyCameraDlg::IsKeyChanged() const
{
    return m_strNewKey != m_strStoredKey;
}

void CModifyCameraDlg::InitDisplay()
{
    Form& f = *m_pForm;
    bool playbackOffered = false;
    if (m_pCamera) {
        Featrix::ChannelInputAbility ability{std::string()};
        Featrix::CapabilityError error{};
        if (Featrix::ChannelInputAbility::GetChannelInputAbility(ability, error, m_pCamera->GetUserID(),
                                                                 m_pCamera->GetChannelNo(), std::string())) {
            const auto& options = ability.vecInputNames;
            playbackOffered =
                ability.bInputList && std::find(options.begin(), options.end(), "2-main_and_sub") != options.end();
        }
    }
    f.Build(GetSetUpUiWidget(), SupportCapture());
    Form::ShowRow(f.m_pLabelPlaybackStreamType, f.m_pComboxPlaybackStreamType, playbackOffered);
    if (f.m_pRefreshPicBtn) {
        connect(f.m_pRefreshPicBtn, &QPushButton::clicked, this, &CModifyCameraDlg::OnRefreshChanPicBtn);
        f.m_pChanPicFrame->ShowChanPic();
    }

    const QString colon = QStringLiteral(":");
    f.labelName->setText(tr("Name:"));
    f.m_pLabelStreamType->setText(tr("Stream Type:"));
    f.m_pLabelPlaybackStreamType->setText(tr("Playback Stream Type"));
    f.m_pLabelRotate->setText(tr("Rotate Type") + colon);
    f.m_pLabelProtocal->setText(tr("Protocol:"));
    f.m_pLabelLiveViewMode->setText(tr("Live View Mode:"));
    f.m_pLabelStreamProtocol->setText(tr("Stream Protocol") + colon);
    f.m_pLabelKey->setText(tr("Encryption Key") + colon);
    f.m_pLabelVideoLevel->setText(tr("Video Level") + colon);
    f.m_pCheckBoxUseSMS->setText(tr("Stream media server"));
    f.m_pBtnSMSMgr->setText(tr("Stream Media Servers"));
    f.m_pLabelCopyChan->setText(tr("copy channel param") + colon);
    f.m_pBtnCopy->setText(tr("Copy to ..."));
    if (f.m_pLabelRefreshPic) {
        f.m_pLabelRefreshPic->setText(tr("To get a picture") + colon);
        f.m_pRefreshPicBtn->setText(tr("Refresh"));
    }
    f.m_pEditName->setValidator(new CorvaGUIToolkit::CRegExpValidator(64, f.m_pEditName));
    f.m_pLineEditKey->setValidator(new CorvaGUIToolkit::CRegExpValidator(16, f.m_pLineEditKey));
    f.m_pLineEditKey->setEchoMode(QLineEdit::Password);
    f.m_pEditName->setFocus();

    Form::ShowRow(f.m_pLabelRotate, f.m_pComboxRotateType, false);
    Form::ShowRow(f.m_pCheckBoxUseSMS, f.m_pComboxSMS, false);
    f.m_pBtnSMSMgr->setVisible(false);
    Init();
    connect(f.m_pCheckBoxUseSMS, &QCheckBox::stateChanged, this, &CModifyCameraDlg::OnUseSMSCheckStateChanged);
    connect(f.m_pBtnSMSMgr, &QPushButton::clicked, this, &CModifyCameraDlg::OnSMSMgrBtnClicked);
    connect(f.m_pBtnCopy, &QPushButton::clicked, this, &CModifyCameraDlg::OnCopytoClicked);
}

void CModifyCameraDlg::Init()
{
    Form& f = *m_pForm;
    const int category = DeviceCategory();
    mcd::Fill(f.m_pComboxProtocal, mcd::kProtocols);
    mcd::Fill(f.m_pComboxStreamType, mcd::kStreamTypes,
              category == corvane::Device::TransportThirdPartyDevice ? 2 : 10);
    mcd::Fill(f.m_pComboxPlaybackStreamType, mcd::kStreamTypes, 2);
    mcd::Fill(f.m_pComboxRotateType, mcd::kRotations);
    mcd::Fill(f.m_pComboxLiveViewMode, mcd::kLiveViewModes);
    mcd::Fill(f.m_pComboxStreamProtocol, mcd::kStreamProtocols);
    if (m_pCamera) {
        const corvane::IAbstractChannel::SkyletChannelCapability capability = m_pCamera->GetSkyletChannelCapability();
        for (int level = 0; level < 4; ++level) {
            if (capability.Clarity[level])
                f.m_pComboxVideoLevel->addItem(tr(mcd::kVideoLevels[level].text), mcd::kVideoLevels[level].code);
        }
    }
    std::list<corvane::Device::DeviceCategory> types;
    if (CPublicClientController* controller = Corvane::PublicController())
        controller->GetSupportDeviceTypeList(types);
    m_bServersSupported = std::find(types.begin(), types.end(), corvane::Device::StreamMediaServer) != types.end() &&
                          category != corvane::Device::TransportThirdPartyDevice &&
                          category != corvane::Device::CloudDevice;
    if (m_bServersSupported) {
        f.m_pComboxSMS->setEnabled(false);
        f.m_pBtnSMSMgr->setEnabled(false);
    }
    Form::ShowRow(f.m_pLabelLiveViewMode, f.m_pComboxLiveViewMode,
                  m_pCamera && SupportModifyLiveMode(m_pCamera->GetDeviceType()));
}

void CModifyCameraDlg::SetModifyCamera(const Foundry::CScopedRefptr<corvane::CCamera>& camera)
{
    m_pCamera = camera;
    if (!m_pCamera)
        return;
    if (m_pForm->m_pChanPicFrame)
        m_pForm->m_pChanPicFrame->SetParam(m_pCamera);
    m_pForm->m_pComboxSMS->clear();
    m_pServerModel = nullptr;
    GetConnectionParameters();
    ShowConnectionParameters();
}

void CModifyCameraDlg::GetConnectionParameters()
{
    const corvane::CCamera& camera = *m_pCamera;
    ConnectionSettings& s = m_stored;
    if (mcd::In(camera.GetProtocolType(), {0, 1, 2, 5, 6}))
        s.protocol = camera.GetProtocolType();
    if (mcd::InRange(camera.GetRotateType(), 0, 3))
        s.rotation = camera.GetRotateType();
    if (mcd::InRange(camera.GetStreamType(), 0, 10) && camera.GetStreamType() != 6)
        s.streamType = camera.GetStreamType();
    if (mcd::InRange(camera.GetPlaybackStreamType(), 0, 1))
        s.playbackStreamType = camera.GetPlaybackStreamType();
    if (mcd::InRange(camera.GetPreviewMode(), 0, 1))
        s.liveViewMode = camera.GetPreviewMode();
    s.serverID = camera.GetSMSID();
    s.useServer = s.serverID != mcd::kNoServer ? 1 : 0;
    if (mcd::InRange(camera.GetVideoLevel(), 0, 3))
        s.videoLevel = camera.GetVideoLevel();
    if (mcd::InRange(camera.GetStreamProtocolType(), 0, 1))
        s.streamProtocol = camera.GetStreamProtocolType();
    m_new = m_stored;
}

void CModifyCameraDlg::ShowConnectionParameters()
{
    Form& f = *m_pForm;
    const corvane::CCamera& camera = *m_pCamera;
    const int category = DeviceCategory();
    const bool r5 = mcd::CameraRight(UserPermission::CameraConfig, camera, this);
    const bool streams = r5 && camera.GetChannelType() != mcd::kNoStreamChannelType;
    f.m_pEditName->setEnabled(mcd::OtherRight(UserPermission::GroupManage, this));
    for (QWidget* control : {static_cast<QWidget*>(f.m_pComboxProtocal), static_cast<QWidget*>(f.m_pComboxRotateType),
                             static_cast<QWidget*>(f.m_pComboxStreamProtocol), static_cast<QWidget*>(f.m_pBtnCopy),
                             static_cast<QWidget*>(f.m_pCheckBoxUseSMS)})
        control->setEnabled(r5);
    for (QWidget* control : {f.m_pComboxStreamType, f.m_pComboxPlaybackStreamType, f.m_pComboxLiveViewMode})
        control->setEnabled(streams);
    f.m_pComboxVideoLevel->setEnabled(r5 && category == corvane::Device::CloudDevice);
    if (f.m_pRefreshPicBtn)
        f.m_pRefreshPicBtn->setEnabled(mcd::CameraRight(UserPermission::Capture, camera, this));

    mcd::Select(f.m_pComboxProtocal, m_stored.protocol);
    mcd::Select(f.m_pComboxStreamType, m_stored.streamType);
    mcd::Select(f.m_pComboxPlaybackStreamType, m_stored.playbackStreamType);
    mcd::Select(f.m_pComboxRotateType, m_stored.rotation);
    mcd::Select(f.m_pComboxLiveViewMode, m_stored.liveViewMode);
    mcd::Select(f.m_pComboxVideoLevel, m_stored.videoLevel);
    mcd::Select(f.m_pComboxStreamProtocol, m_stored.streamProtocol);

    const bool keyRow = mcd::SupportsKey(camera);
    if (keyRow) {
        m_strStoredKey = QString::fromUtf8(camera.GetStreamKey().c_str());
        m_strNewKey = m_strStoredKey;
        f.m_pLineEditKey->setText(m_strStoredKey);
    }
    Form::ShowRow(f.m_pLabelKey, f.m_pLineEditKey, keyRow);
    const bool cloud = category == corvane::Device::CloudDevice;
    Form::ShowRow(f.m_pLabelVideoLevel, f.m_pComboxVideoLevel, cloud);
    Form::ShowRow(f.m_pLabelStreamType, f.m_pComboxStreamType, !cloud);
    Form::ShowRow(f.m_pLabelProtocal, f.m_pComboxProtocal, !cloud);
    Form::ShowRow(f.m_pLabelStreamProtocol, f.m_pComboxStreamProtocol, !cloud);

    if (m_bServersSupported) {
        f.m_pCheckBoxUseSMS->setChecked(m_stored.useServer != 0);
        f.m_pComboxSMS->setEnabled(r5 && m_stored.useServer != 0);
        // A server that is not in the list stays unchosen rather than
        // becoming the first row, which nobody picked.
        int current = -1;
        for (int row = 0; m_pServerModel && row < m_pServerModel->rowCount(); ++row) {
            const QVariant id = m_pServerModel->index(row, 0).data(mcd::kServerIDRole);
            if (id.isValid() && id.toUInt() == m_stored.serverID) {
                current = row;
                break;
            }
        }
        f.m_pComboxSMS->setCurrentIndex(current);
    }
}

void CModifyCameraDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Select) {
        OnOKBtnClicked();
        return;
    }
    CBaseDialogWithBottom::keyPressEvent(event);
}

void CModifyCameraDlg::showEvent(QShowEvent* event)
{
    CBaseDialogWithBottom::showEvent(event);
    // After the focus the dialog gives once shown.
    QMetaObject::invokeMethod(this, &CModifyCameraDlg::ShowNameFromStart, Qt::QueuedConnection);
    if (!m_pForm->m_pChanPicFrame)
        return;
    m_pForm->m_pChanPicFrame->ShowChanPic();
    QTimer::singleShot(800, this, &CModifyCameraDlg::RefreshPicture);
}

void CModifyCameraDlg::OnRefreshChanPicBtn()
{
    if (!RefreshPicture() && m_pCamera && m_pForm->m_pRefreshPicBtn)
        Refuse(m_pForm->m_pRefreshPicBtn,
               m_pCamera->IsOnline() ? tr("The camera took no picture.") : tr("The camera is offline."));
}

// The picture shows once the camera reports its capture; true when one was asked.
bool CModifyCameraDlg::RefreshPicture()
{
    if (!m_pForm->m_pChanPicFrame || !m_pCamera)
        return false;
    const bool asked =
        mcd::CameraRight(UserPermission::Capture, *m_pCamera, this) && m_pForm->m_pChanPicFrame->RefreshChanPic();
    ShowChanPic();
    return asked;
}

bool CModifyCameraDlg::ShowChanPic()
{
    if (m_pForm->m_pChanPicFrame)
        m_pForm->m_pChanPicFrame->ShowChanPic();
    return true;
}

void CModifyCameraDlg::OnUseSMSCheckStateChanged(int iState)
{
    const bool checked = iState == Qt::Checked;
    m_pForm->m_pComboxSMS->setEnabled(checked);
    m_pForm->m_pBtnSMSMgr->setEnabled(checked && mcd::OtherRight(UserPermission::SMSManage, this));
}

void CModifyCameraDlg::OnSMSMgrBtnClicked()
{
    CorvaGUIToolkit::CBaseDialog dialog(this);
    dialog.SetTitle(tr("Stream Media Server Management"));
    dialog.SetCloseBtnVisible(true);
    auto* layout = new QVBoxLayout(dialog.GetSetUpUiWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new CSMSManage(dialog.GetSetUpUiWidget()));
    dialog.setFixedSize(800, 600);
    dialog.exec();
}

void CModifyCameraDlg::OnCopytoClicked()
{
    if (!m_pCamera)
        return;
    CCheckedEncodeGroupModel tree(nullptr);
    QSortFilterProxyModel filter;
    filter.setDynamicSortFilter(true);
    filter.setFilterKeyColumn(0);
    filter.setFilterRole(CorvaGUIToolkit::CameraIDRole);
    // Every row but this camera's own.
    filter.setFilterRegularExpression(QRegularExpression(QStringLiteral("^(?!%1$)").arg(m_pCamera->GetID())));
    filter.setSourceModel(&tree);
    CCopytoDlg dialog(mcd::CameraName(*m_pCamera), this);
    dialog.HideCopyItems();
    dialog.SetCopyTreeModel(&filter);
    if (dialog.exec() == QDialog::Accepted)
        m_vecCopyTargets = tree.GetCheckedCameras();
}

bool CModifyCameraDlg::Refuse(QWidget* field, const QString& text)
{
    field->setFocus();
    CorvaGUIToolkit::CToolTip::ShowText(field->mapToGlobal(QPoint(0, 0)), text, field);
    return false;
}

void CModifyCameraDlg::OnOKBtnClicked()
{
    if (!m_pCamera)
        return;
    Form& f = *m_pForm;
    if (GetName().isEmpty()) {
        Refuse(f.m_pEditName, tr("Name cannot be empty."));
        return;
    }
    const QString key = f.m_pLineEditKey->text();
    static const QRegularExpression kKeyChars(QStringLiteral("^[0-9A-Za-z]+$"));
    if (!f.m_pLineEditKey->isHidden() && !key.isEmpty() && !kKeyChars.match(key).hasMatch()) {
        Refuse(f.m_pLineEditKey, tr("Only the numeric and letter are valid."));
        return;
    }
    const auto* cloud = dynamic_cast<const corvane::CSkyletCamera*>(m_pCamera.get());
    if (m_pCamera->GetChannelType() == mcd::kCloudChannelType && cloud && (key != m_strStoredKey || key.isEmpty()) &&
        !cloud->IsStreamKeyCorrect(key.toUtf8().toStdString())) {
        Refuse(f.m_pLineEditKey, tr("Stream key is not correct."));
        return;
    }
    GetConfigParameters();

    QStringList failed;
    if (!m_vecCopyTargets.empty()) {
        CopyConnectParameters(failed);
        m_vecCopyTargets.clear();
    } else if (!IsConnectChanged() && m_strNewKey == m_strStoredKey) {
        done(GetName() != m_strInitialName ? QDialog::Accepted : QDialog::Rejected);
        return;
    } else if (!Save()) {
        failed << mcd::CameraName(*m_pCamera);
    }
    ReportResult(failed);
}

void CModifyCameraDlg::ReportResult(const QStringList& failed)
{
    QWidget* window = parentWidget();
    if (!failed.isEmpty()) {
        QString text = tr("Modify camera connection parameters failed, failed list:");
        for (const QString& name : failed)
            text += QLatin1Char('\n') + name;
        mcd::Information().ShowInfoAtRightBottomANDAddEvent(text, window);
        return;
    }
    const bool keySaved = m_pCamera->GetChannelType() == mcd::kCloudChannelType && m_strNewKey != m_strStoredKey;
    mcd::Information().ShowInformationAtScreenRightBottom(
        keySaved ? tr("Saving succeeded.") : tr("Save successful. It will take effect after reconnecting."), window,
        false, false, false);
    m_stored = m_new;
    m_strStoredKey = m_strNewKey;
    accept();
}

void CModifyCameraDlg::GetConfigParameters()
{
    Form& f = *m_pForm;
    m_new.protocol = mcd::Chosen(f.m_pComboxProtocal, m_stored.protocol);
    m_new.rotation = mcd::Chosen(f.m_pComboxRotateType, m_stored.rotation);
    m_new.streamType = mcd::Chosen(f.m_pComboxStreamType, m_stored.streamType);
    m_new.playbackStreamType = mcd::Chosen(f.m_pComboxPlaybackStreamType, m_stored.playbackStreamType);
    m_new.liveViewMode = mcd::Chosen(f.m_pComboxLiveViewMode, m_stored.liveViewMode);
    m_new.videoLevel = mcd::Chosen(f.m_pComboxVideoLevel, m_stored.videoLevel);
    m_new.streamProtocol = mcd::Chosen(f.m_pComboxStreamProtocol, m_stored.streamProtocol);
    m_strNewKey = f.m_pLineEditKey->text();
    if (!m_bServersSupported)
        return;
    if (!f.m_pCheckBoxUseSMS->isChecked()) {
        m_new.serverID = mcd::kNoServer;
        m_new.useServer = 0;
        return;
    }
    const int row = f.m_pComboxSMS->currentIndex();
    const QVariant id =
        m_pServerModel && row >= 0 ? m_pServerModel->index(row, 0).data(mcd::kServerIDRole) : QVariant();
    // The server row is never shown, so no server picked from the list means
    // none was: the stored one stays rather than being dropped.
    m_new.serverID = id.isValid() ? id.toUInt() : m_stored.serverID;
    m_new.useServer = m_new.serverID != mcd::kNoServer ? 1 : 0;
}

// Every setting is written, whatever the camera answered to the one before;
// the save holds only when it took each of them.
bool CModifyCameraDlg::Save()
{
    corvane::CCamera& camera = *m_pCamera;
    bool saved = WriteSettings(m_pCamera, true);
    if (SupportModifyLiveMode(camera.GetDeviceType()))
        saved = camera.SetPreviewMode(corvane::Stream::PreviewMode(mcd::OneOrZero(m_new.liveViewMode))) && saved;
    if (mcd::SupportsKey(camera))
        saved = camera.SetStreamKey(m_strNewKey.toUtf8().toStdString()) && saved;
    return saved;
}

// What this camera and each copy target are given alike; a camera without
// streams of its own gets the main stream for live view and playback.
bool CModifyCameraDlg::WriteSettings(const Foundry::CScopedRefptr<corvane::CCamera>& target, bool ownStreams) const
{
    corvane::CCamera& camera = *target;
    const ConnectionSettings& n = m_new;
    const auto type = corvane::Stream::StreamType(ownStreams ? mcd::MappedStreamType(n.streamType) : 0);
    bool written = camera.SetProtocolType(corvane::Stream::ProtocolType(mcd::MappedProtocol(n.protocol)));
    written = camera.SetStreamType(type) && written;
    written = SetStreamDispType(target, type) && written;
    written = camera.SetPlaybackStreamType(
                  corvane::Stream::StreamType(ownStreams ? mcd::OneOrZero(n.playbackStreamType) : 0)) &&
              written;
    written = camera.SetRotateType(corvane::Stream::RotateType(mcd::MappedRotation(n.rotation))) && written;
    written =
        camera.SetStreamProtocolType(corvane::Stream::StreamProtocolType(mcd::OneOrZero(n.streamProtocol))) && written;
    if (m_bServersSupported)
        written = camera.SetSMSID(n.serverID) && written;
    if (camera.GetDeviceCategoty() == corvane::Device::CloudDevice)
        written =
            camera.SetVideoLevel(corvane::Stream::SkyletVideoClarity(mcd::MappedVideoLevel(n.videoLevel))) && written;
    return written;
}

void CModifyCameraDlg::CopyConnectParameters(QStringList& failed)
{
    if (!Save())
        failed << mcd::CameraName(*m_pCamera);
    for (unsigned int id : m_vecCopyTargets) {
        const Foundry::CScopedRefptr<corvane::CCamera> target =
            m_pGroupMgrInterface->FindCameraByID(id, CGroupMgrInterface::kAnyGroup);
        // Settings go only to cameras of the same kind: other makers' devices offer fewer streams.
        const bool sameKind = (target && target->GetDeviceCategoty() == corvane::Device::TransportThirdPartyDevice) ==
                              (DeviceCategory() == corvane::Device::TransportThirdPartyDevice);
        if (!target || target->GetID() == m_pCamera->GetID() || !sameKind)
            continue;
        if (!mcd::CameraRight(UserPermission::CameraConfig, *target, this) || !CopyToCamera(target))
            failed << mcd::CameraName(*target);
    }
}

bool CModifyCameraDlg::CopyToCamera(const Foundry::CScopedRefptr<corvane::CCamera>& target)
{
    corvane::CCamera& camera = *target;
    const bool ownStreams = camera.GetChannelType() != mcd::kNoStreamChannelType;
    bool copied = WriteSettings(target, ownStreams);
    const bool liveMode = SupportModifyLiveMode(camera.GetDeviceType()) && ownStreams;
    copied = camera.SetPreviewMode(corvane::Stream::PreviewMode(liveMode ? mcd::OneOrZero(m_new.liveViewMode) : 0)) &&
             copied;
    if (mcd::SupportsKey(camera) && mcd::SupportsKey(*m_pCamera)) {
        const std::string key = m_strNewKey.toUtf8().toStdString();
        const auto* cloud = dynamic_cast<const corvane::CSkyletCamera*>(&camera);
        if (camera.GetChannelType() != mcd::kCloudChannelType) {
            copied = camera.SetStreamKey(key) && copied;
        } else if (cloud) {
            const bool sameDevice =
                camera.GetDeviceID() == m_pCamera->GetDeviceID() && camera.GetPluginID() == m_pCamera->GetPluginID();
            if (sameDevice)
                copied = camera.SetStreamKey(key) && copied;
            else if (key.empty() || camera.GetStreamKey() != key)
                copied = cloud->IsStreamKeyCorrect(key) && camera.SetStreamKey(key) && copied;
        }
    }
    if (!copied)
        return false;
    if (CPublicClientController* controller = Corvane::PublicController())
        controller->WriteEncodeCameraManageLog(104, camera.ToStruct());
    return true;
}
