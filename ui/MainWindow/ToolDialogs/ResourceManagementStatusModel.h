#pragma once

#include "CorvaGUIToolkit/TreeViewModel.h"

namespace Corvane {

struct ResourceStatus;

// The resources overview's table: "Resource", "Used" and "Total", one row per
// resource in the order added.
class CResourceManagementStatusModel : public CorvaGUIToolkit::CTreeViewModel
{
    Q_OBJECT

public:
    explicit CResourceManagementStatusModel(QObject* parent = nullptr);

    void AddResourceModel(const ResourceStatus& status);
};

}  // namespace Corvane
