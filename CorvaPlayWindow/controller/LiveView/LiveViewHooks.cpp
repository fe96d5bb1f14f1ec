// The smaller services the video window asks of the controller: the stream
// key check, the zero channel's zoom and the thermometry hooks.
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "CorvaPlayWindow/controller/LiveView/LiveManualThermometryData.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewController.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewControllerCommon.h"
#include "CorvaPlayWindow/controller/LiveView/ThermometricData.h"
#include "CorvaPlayWindow/controller/Device/StreamKeyCheck.h"
#include "CorvaPlayWindow/controller/Device/ZeroChannelImpl.h"
#include "Featrix/PictureSearchCapability.h"
#include "Livecore/BasePreview.h"
#include "Livecore/Livecore.h"
#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Error.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"

using namespace CorvaPlayWindow::live_view;

namespace {

// The zero channel of a running preview, else null.
corvane::ICamera* ZeroChannelOf(corvane::ICamera* camera)
{
    const CPublicClientController* client = ClientController();
    const bool zero = camera && camera->GetCameraID() != kNoCameraID && client && client->IsZeroChannel(camera);
    return zero ? camera : nullptr;
}

CorvaPlayWindow::CZeroChannelImpl ZeroChannel(const corvane::ICamera& camera)
{
    return CorvaPlayWindow::CZeroChannelImpl(camera.GetUserID(), static_cast<unsigned int>(camera.GetChannelNo()));
}

// The zero channel's two flags: full screen, one window.
std::optional<std::pair<bool, bool>> ZeroState(corvane::ICamera* camera)
{
    corvane::ICamera* zero = ZeroChannelOf(camera);
    float x = 0;
    float y = 0;
    bool fullScreen = false;
    bool oneWindow = false;
    if (!zero || !ZeroChannel(*zero).GetZeroState(x, y, fullScreen, oneWindow))
        return std::nullopt;
    return std::make_pair(fullScreen, oneWindow);
}

}  // namespace

bool CLiveViewController::GetCheckInfo(corvane::ICamera* camera)
{
    return CorvaPlayWindow::IsStreamKeyRejected(camera);
}

bool CLiveViewController::IsZeroChannelFullScreen()
{
    const std::optional<std::pair<bool, bool>> state = ZeroState(PreviewedCamera());
    return state && state->first;
}

bool CLiveViewController::IsZeroChannelOneWindow()
{
    const std::optional<std::pair<bool, bool>> state = ZeroState(PreviewedCamera());
    return state && state->second;
}

bool CLiveViewController::ZeroChannelZoom(float x, float y, bool flag)
{
    corvane::ICamera* zero = ZeroChannelOf(PreviewedCamera());
    if (!zero)
        return false;
    unsigned int error = 0;
    if (ZeroChannel(*zero).SetZeroState(x, y, flag, error))
        return true;
    if (const CPublicClientController* client = ClientController()) {
        ShowCameraError(client->GetErrorInfoByCode(Foundry::Error::kSourceNetSDK, std::int32_t(error)), zero,
                        tr("Zoom control failure."), m_pParentWidget);
    }
    return false;
}

bool CLiveViewController::SetFirePointInfo(int index, bool on)
{
    return m_pPreview->SetFirePointInfo(index, on);
}

bool CLiveViewController::StartCallBack(CLiveManualThermometryData* data)
{
    corvane::ICamera* camera = PreviewedCamera();
    if (!data || !camera)
        return false;
    m_bManualThermometryStarted = data->StartCallBack(camera);
    return true;
}

bool CLiveViewController::StopCallBack(CLiveManualThermometryData* data)
{
    if (!data)
        return false;
    const bool stopped = data->StopCallBack();
    data->DeleteAllManualTherData();
    return stopped;
}

bool CLiveViewController::GetManualThermometryCapability()
{
    corvane::ICamera* camera = PreviewedCamera();
    CPublicClientController* client = ClientController();
    const corvane::IAbstractMarbDevice* device =
        camera && client ? client->GetIDeviceByGUID(camera->GetDeviceGUID()) : nullptr;
    if (!device)
        return false;
    const std::map<std::int32_t, bool> table = device->GetManualThermometryCapability();
    const auto found = table.find(camera->GetChannelNo());
    return found != table.end() && found->second;
}

void CLiveViewController::GetLiveViewRealTemperatureCallBackData(CThermometricData* data)
{
    m_pPreview->RegisterThermometricDataFun(m_pPreview->GetPlayPort(),
                                            &CLiveViewController::LiveViewRealTemperatureDataCallBack, data);
}

void CLiveViewController::CloseLiveViewRealTemperatureCallBack()
{
    m_pPreview->RegisterThermometricDataFun(m_pPreview->GetPlayPort(), nullptr, nullptr);
}

bool CLiveViewController::GetTemperatureData(Avlink::TemperatureData& data, int a, int b, float x, float y)
{
    return m_pPreview->GetTemperatureData(data, a, b, x, y);
}

void CLiveViewController::LiveViewRealTemperatureDataCallBack(long /*port*/, Livecore::AdditionDataInfo* info,
                                                              void* user)
{
    if (!info || !user || !info->pData)
        return;
    // The size the library reports, which the record checks before it copies.
    static_cast<CThermometricData*>(user)->GetDataCallBack(info->pData, info->uSize);
}
