#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"

#include "CorvaPlayWindow/ui/PTZ/PTZControl.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

CPTZControlWnd::CPTZControlWnd(QWidget* parent, bool /*bReducedPanel*/, bool /*bHostDrivenPtz*/,
                               bool /*bUseAbilityCache*/)
    : QFrame(parent), m_pPTZControl(new CPTZControl)
{
    qRegisterMetaType<CPTZControlWnd::PtzControlType>("CPTZControlWnd::PtzControlType");
}

CPTZControlWnd::~CPTZControlWnd()
{
    delete m_pPTZControl;
}

void CPTZControlWnd::SetCamera(corvane::ICamera* pCamera, const std::string& strSession)
{
    m_pPTZControl->SetCamera(pCamera, strSession);
}

void CPTZControlWnd::ClosePtzWnd()
{
    m_pPTZControl->SetCamera(nullptr, std::string());
}

void CPTZControlWnd::SetEnableControl(bool bEnable)
{
    setEnabled(bEnable);
}

bool CPTZControlWnd::PtzControl(CPTZControlWnd::PtzControlType enumCommand, bool bStop, int iSpeed, int iValue,
                                bool bJudge3D, const std::string& strSession)
{
    FOUNDRY_LOG_WARN(corvane::loggers::kPlayWindow,
                     "PTZ command %d (%s, speed %d, value %d, 3D check %d, %s session) refused: the panel controls "
                     "no camera.",
                     int(enumCommand), bStop ? "stop" : "start", iSpeed, iValue, int(bJudge3D),
                     strSession.empty() ? "no" : "a cloud");
    return false;
}

bool CPTZControlWnd::PtzControl(tagKB3DPTZCONTROL* /*pControl*/, bool /*bFlag*/)
{
    FOUNDRY_LOG_WARN(corvane::loggers::kPlayWindow, "3D PTZ command refused: the panel controls no camera.");
    return false;
}

void CPTZControlWnd::PTZ3DPositionControl(int iXStart, int iYStart, int iXEnd, int iYEnd)
{
    FOUNDRY_LOG_WARN(corvane::loggers::kPlayWindow,
                     "3D positioning (%d, %d) to (%d, %d) refused: the panel controls no camera.", iXStart, iYStart,
                     iXEnd, iYEnd);
}

void CPTZControlWnd::ManualTrackControl(float fX0, float fY0, float fX1, float fY1, int iMode)
{
    FOUNDRY_LOG_WARN(corvane::loggers::kPlayWindow,
                     "Track rectangle (%.3f, %.3f) to (%.3f, %.3f), mode %d, refused: the panel controls no camera.",
                     double(fX0), double(fY0), double(fX1), double(fY1), iMode);
}

int CPTZControlWnd::GetLinkageStatus()
{
    return -1;
}

void CPTZControlWnd::SetLinkageStatus(bool /*bOn*/) {}

void CPTZControlWnd::Set3DPosition(bool bOn)
{
    m_b3DPosition = bOn;
}

void CPTZControlWnd::SetManualTrack(bool bOn)
{
    m_bManualTrack = bOn;
}

void CPTZControlWnd::SetBallLinkage(bool bOn)
{
    m_bBallLinkage = bOn;
}
