#include "ui/MainWindow/ToolDialogs/AbstractPlayBack.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <QDateTime>
#include <QRegExp>

#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/InformationMgr.h"
#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Log.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "ui/RecordSchedule/DeviceCfgBusiness.h"
#include "ui/ResourceManage/GroupMgr.h"
#include "ui_AbstractPlayBack.h"

// Outside any namespace, as Qt's resource initialisation requires.
static void InitAbstractPlayBackResources()
{
    Q_INIT_RESOURCE(AbstractPlayBack);
}

namespace {

constexpr char kAbstractPlayBackLogger[] = "AbstractPlayBack";
// The playback library the error callback is shaped for; named in its notices.
constexpr char kAbstractPlayLibrary[] = "AbstractPlayCtrl.so";
constexpr int kNoStorageServerChannel = 1;
// A stream entry names its IP device by one byte, so groups past the fourth
// (devices 257 and up) can never match: more are not read.
constexpr std::uint32_t kReadableIPGroups = (255 + NVX_IP_CHANNELS_PER_GROUP - 1) / NVX_IP_CHANNELS_PER_GROUP;

// A text field of a device record: up to its first zero byte, never past the field.
template <std::size_t N>
std::string FieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

bool IsAddressOf(const NVX_IPDEVICE_ENTRY& device, const std::string& address)
{
    return address == FieldText(device.ipv4) || address == FieldText(device.ipv6) ||
           address == FieldText(device.domain);
}

}  // namespace

CAbstractPlayBack::CAbstractPlayBack(QWidget* parent)
    : CBaseDialog(parent), m_pUi(std::make_unique<Ui_CAbstractPlayBack>()),
      m_pDeviceCfg(std::make_unique<Corvane::CDeviceCfgBusiness>())
{
    InitAbstractPlayBackResources();
    m_pUi->setupUi(GetSetUpUiWidget());
    resize(930, 615);
    SetCloseBtnVisible(true);
    SetTitle(tr("Abstract Video Player"));
    connect(m_pUi->m_pSearchBtn, &QPushButton::clicked, this, &CAbstractPlayBack::OnClickSearchBtn);
    connect(this, &CAbstractPlayBack::SignalErrorCode, this, &CAbstractPlayBack::OnGetErrorCode);
    const QDate today = QDate::currentDate();
    m_pUi->m_pEditStartDateTime->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_pUi->m_pEditStopDateTime->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    InitTree();
}

CAbstractPlayBack::~CAbstractPlayBack() = default;

void CAbstractPlayBack::InitTree()
{
    m_pUi->m_pGroupTreeViewWidget->SetTitle(tr("Camera"));
    m_pSourceModel = CorvaGUIToolkit::CUiSingleton<CGroupMgr>::Instance()->GetEncodeGroupMgrModel();
    if (!m_pSourceModel)
        return;
    m_pFilterModel = new CorvaGUIToolkit::CSecondarySortFilterModel(this);
    m_pFilterModel->setDynamicSortFilter(true);
    m_pFilterModel->setFilterRole(Dataloom::GroupThirdPartyRole);
    m_pFilterModel->setFilterRegExp(QRegExp(QStringLiteral("0")));
    m_pFilterModel->SetSecondaryFilterRole(Dataloom::CameraKindRole);
    m_pFilterModel->SetSecondaryFilterRegExp(QStringLiteral("0|1"));
    m_pFilterModel->setSourceModel(m_pSourceModel);
    m_pUi->m_pGroupTreeViewWidget->SetModel(m_pFilterModel);
    m_pSourceModel->setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
}

void CAbstractPlayBack::ShowNotice(const QString& text)
{
    Dataloom::CInformationMgr().ShowInformationAtScreenRightBottom(text, this, false, false, false);
}

void CAbstractPlayBack::OnClickSearchBtn()
{
    const QDateTime start = m_pUi->m_pEditStartDateTime->dateTime();
    const QDateTime stop = m_pUi->m_pEditStopDateTime->dateTime();
    if (start >= stop) {
        ShowNotice(QObject::tr("The start time can't be later than or equal to end time."));
        return;
    }
    if (start.date() != stop.date()) {
        ShowNotice(QObject::tr("The start time and end time should be on the same day."));
        return;
    }
    const QModelIndex current = m_pUi->m_pGroupTreeViewWidget->CurrentGroupViewIndex();
    if (!current.isValid() || !current.parent().isValid()) {
        ShowNotice(tr("Please select a camera."));
        return;
    }
    const corvane::ICamera* camera =
        m_pSourceModel && m_pFilterModel
            ? m_pSourceModel->FindCameraByCameraIndex(m_pFilterModel->mapToSource(current))
            : nullptr;
    if (!camera)
        return;
    const std::string server = camera->GetStorageServerGUID();
    corvane::IAbstractMarbDeviceManager* devices = corvane::CInterfaceSet::Instance()->GetIAbstractMarbDeviceManager();
    if (!server.empty() && devices) {
        // Where a search would start: the system stops once the server is known.
        corvane::AbstractMarbDeviceStruct record;
        devices->GetAbstractDeviceStructByDeviceGUID(record, server);
    }
    // Nothing loads the abstract-playback library, so the search ends here:
    // the operator is told rather than left with a button that seems dead.
    ShowNotice(tr("No abstract-playback library is loaded: the camera's recording cannot be searched or played."));
}

void CAbstractPlayBack::ErrorCodeCallback(void* user, int code)
{
    if (user)
        emit static_cast<CAbstractPlayBack*>(user)->SignalErrorCode(code);
}

void CAbstractPlayBack::OnGetErrorCode(int iErrorCode)
{
    ShowNotice(tr("Failed to seach abstract playback.") + tr("Error code is") + QLatin1Char(' ') +
               QLatin1String(kAbstractPlayLibrary) + QStringLiteral("[%1]").arg(iErrorCode));
}

int CAbstractPlayBack::GetChannelNoInStorageServer(int loginID, const corvane::ICamera* camera)
{
    if (!camera)
        return kNoStorageServerChannel;
    std::vector<tagNVX_IPPARACFG_V40> groups(1);
    if (m_pDeviceCfg->GetGroupIPParametersV40(loginID, 0, &groups.front()) < 0)
        return kNoStorageServerChannel;
    const std::uint32_t reported = groups.front().group;
    if (reported > kReadableIPGroups)
        FOUNDRY_LOG_WARN(kAbstractPlayBackLogger, "The storage server reports %u channel groups; the first %u are read.",
                         reported, kReadableIPGroups);
    const std::uint32_t count = std::min(reported, kReadableIPGroups);
    for (std::uint32_t g = 1; g < count; ++g) {
        groups.emplace_back();
        // A group that cannot be read stays all zeros and matches nothing.
        m_pDeviceCfg->GetGroupIPParametersV40(loginID, int(g), &groups.back());
    }
    const int firstChannel = int(groups.front().firstIPChannel);
    const int channelNo = camera->GetChannelNo();
    const corvane::LoginParam login = camera->GetLoginParam();
    const std::uint16_t port = camera->GetPort();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const tagNVX_IPPARACFG_V40& group = groups[g];
        for (int i = 0; i < NVX_IP_CHANNELS_PER_GROUP; ++i) {
            const int number = group.streams[i].deviceIDLow;
            const int e = number - NVX_IP_CHANNELS_PER_GROUP * int(g) - 1;
            if (number == 0 || e < 0 || e >= NVX_IP_CHANNELS_PER_GROUP)
                continue;
            const NVX_IPDEVICE_ENTRY& device = group.devices[e];
            if (device.enable != 1)
                break;
            if (device.port != port || group.streams[i].channel != channelNo)
                continue;
            if (IsAddressOf(device, login.Address))
                return firstChannel + NVX_IP_CHANNELS_PER_GROUP * int(g) + i;
        }
    }
    return kNoStorageServerChannel;
}
