#include "ui/LocalLog/LogTableFilter.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <QCoreApplication>
#include <QDialog>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TreeViewModel.h"
#include "ui/LocalLog/LogFilterDialog.h"
#include "ui/Public/PublicWidget/ComboBoxEx.h"
#include "ui/Public/PublicWidget/FilterWidgetEx.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"

namespace Corvane::LogTable {

namespace {

constexpr int kHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// The headers are the log page's, translated where the page's are.
const char* const kClientHeaders[] = {
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Operation time"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "User Name"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Log Type"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Log Description"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Server Name"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Server Type"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Detail"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Group Name"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Object Name"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Object Type"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Operation"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Comment"),
};

const char* const kDeviceHeaders[] = {
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Operation time"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Major Type"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Minor Type"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Remote Operator"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Local Operator"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Remote Host Address"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Channel Name"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Description"),
};

template <std::size_t N>
CorvaGUIToolkit::CTreeViewModel* NewResultModel(QObject* parent, const char* const (&headers)[N], bool checkable)
{
    auto* model = new CorvaGUIToolkit::CTreeViewModel(parent);
    model->SetColumnCount(int(N));
    if (checkable) {
        model->setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
        model->setHeaderData(0, Qt::Horizontal, true, CorvaGUIToolkit::HeaderCheckableRole);
    }
    for (int section = 0; section < int(N); ++section) {
        model->setHeaderData(section, Qt::Horizontal, QCoreApplication::translate("Corvane::CLocalLogWidget", headers[section]), Qt::DisplayRole);
        model->setHeaderData(section, Qt::Horizontal, kHeaderAlignment, Qt::TextAlignmentRole);
    }
    return model;
}


}  // namespace

CorvaGUIToolkit::CTreeViewModel* NewClientModel(QObject* parent, bool checkable)
{
    return NewResultModel(parent, kClientHeaders, checkable);
}

CorvaGUIToolkit::CTreeViewModel* NewDeviceModel(QObject* parent)
{
    return NewResultModel(parent, kDeviceHeaders, false);
}

void ApplyFilterDialog(CLogFilterDialog& dialog, CMutiPageWidgetEx& table)
{
    if (dialog.exec() != QDialog::Accepted)
        return;
    CFilterWidgetEx* bar = table.GetFilterWidget();
    if (dialog.IsKeywordChecked()) {
        bar->SetKeyWord(dialog.GetKeyWord());
    } else {
        bar->SetSelectedMainType(dialog.GetSelectedMainType());
        bar->SetSelectedSubType(dialog.GetSelectedSubType());
    }
}

void FilterByKeyWords(CLogFilterDialog& dialog, CMutiPageWidgetEx& table, int typeColumn)
{
    dialog.TakeInChangedRows();
    std::vector<QStringList> lists = dialog.GetKeyWords();
    const CFilterWidgetEx* bar = table.GetFilterWidget();
    const auto at = std::next(lists.begin(), std::min<std::ptrdiff_t>(typeColumn, std::ptrdiff_t(lists.size())));
    const auto inserted = lists.insert(at, bar->GetSubTypeComboBox()->GetSelectedStringItems());
    lists.insert(inserted, bar->GetMainTypeComboBox()->GetSelectedStringItems());
    table.FilterWithKeyWords(lists);
}

}  // namespace Corvane::LogTable
