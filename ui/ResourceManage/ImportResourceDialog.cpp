#include "ui/ResourceManage/ImportResourceDialog.h"

#include <QVBoxLayout>

CImportResourceDialog::CImportResourceDialog(QWidget* parent, CImportResource::ResourceType type) : CBaseDialog(parent)
{
    m_pImportResource = new CImportResource(GetSetUpUiWidget(), type);
    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pImportResource);
    SetTitle(tr("Import"));
    SetCloseBtnVisible(true);
    setFixedSize(1000, 720);
}

void CImportResourceDialog::SetOperateGroup(unsigned int groupID)
{
    if (m_pImportResource)
        m_pImportResource->SetOperateGroup(groupID);
}
