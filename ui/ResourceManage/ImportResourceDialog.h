#pragma once

// The modal "Import" dialog around the resource import page.

#include "CorvaGUIToolkit/BaseDialog.h"
#include "ui/ResourceManage/ImportResource.h"

class CImportResourceDialog : public CorvaGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    CImportResourceDialog(QWidget* parent, CImportResource::ResourceType type);

    void SetOperateGroup(unsigned int groupID);
    CImportResource* GetImportResource() const { return m_pImportResource; }

private:
    CImportResource* m_pImportResource = nullptr;
};
