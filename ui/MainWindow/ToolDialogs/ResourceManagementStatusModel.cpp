#include "ui/MainWindow/ToolDialogs/ResourceManagementStatusModel.h"

#include <memory>

#include "CorvaGUIToolkit/TreeViewItem.h"
#include "ui/MainWindow/ToolDialogs/ResourceStatus.h"

namespace Corvane {
namespace {

// Left and vertically centred.
constexpr int kResourceStatusHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;

}  // namespace

CResourceManagementStatusModel::CResourceManagementStatusModel(QObject* parent) : CTreeViewModel(parent)
{
    const QString headers[] = {tr("Resource"), tr("Used"), tr("Total")};
    SetColumnCount(3);
    for (int column = 0; column < 3; ++column) {
        setHeaderData(column, Qt::Horizontal, headers[column], Qt::DisplayRole);
        setHeaderData(column, Qt::Horizontal, kResourceStatusHeaderAlignment, Qt::TextAlignmentRole);
    }
}

void CResourceManagementStatusModel::AddResourceModel(const ResourceStatus& status)
{
    auto item = std::make_unique<CorvaGUIToolkit::CTreeViewItem>(status.strName);
    item->SetData(status.strUsed, Qt::DisplayRole, 1);
    item->SetData(status.strTotal, Qt::DisplayRole, 2);
    AppendItem(nullptr, std::move(item));
}

}  // namespace Corvane
