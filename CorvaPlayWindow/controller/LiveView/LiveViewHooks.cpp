// The smaller services the video window asks of the controller: the stream
// key check, the zero channel's zoom and the thermometry hooks.
#include "CorvaPlayWindow/controller/LiveView/LiveManualThermometryData.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewController.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewControllerCommon.h"
#include "CorvaPlayWindow/controller/LiveView/ThermometricData.h"
#include "Livecore/BasePreview.h"

using namespace CorvaPlayWindow::live_view;

bool CLiveViewController::GetCheckInfo(corvane::ICamera* /*camera*/)
{
    // The client reads no check-info configuration of devices yet: like a
    // device whose check is not enabled, no key is reported invalid.
    return false;
}

bool CLiveViewController::IsZeroChannelFullScreen()
{
    // The zoom state of a zero channel is not read by this client yet.
    return false;
}

bool CLiveViewController::IsZeroChannelOneWindow()
{
    return false;
}

bool CLiveViewController::ZeroChannelZoom(float /*x*/, float /*y*/, bool /*flag*/)
{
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
    // The devices' per-channel thermometry table is not known to the client
    // yet: no channel offers manual thermometry.
    return false;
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
