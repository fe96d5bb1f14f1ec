#include "ui/MainWindow/ToolDialogs/BasePlayWnd.h"

CBasePlayWnd::CBasePlayWnd(QWidget* parent, bool canOpenFile)
    : CUnavailableToolDialog(tr("Video Player"), parent), m_bCanOpenFile(canOpenFile)
{
}

void CBasePlayWnd::SetPlayFileName(const std::string& path)
{
    if (path.empty() || path.size() > kMaxPathLength)
        return;
    m_strFile = path;
}

int CBasePlayWnd::OnStartPlay()
{
    return m_strFile.empty() ? -1 : 0;
}

void CBasePlayWnd::On4CifBtnClicked()
{
    m_sizePicture = QSize(704, 576);
}
