#include "ui/Public/PublicWidget/ComboBoxModel.h"

#include "CorvaGUIToolkit/ItemDataRole.h"

namespace Corvane {

const QString CComboBoxModel::KeySeparator = QStringLiteral("*=*");
const QString CComboBoxModel::KeyPrefix = QStringLiteral("All|");

CComboBoxModel::CComboBoxModel(QObject* parent) : CorvaGUIToolkit::CStandardItemModel(parent)
{
    setColumnCount(1);
    setHeaderData(0, Qt::Horizontal, tr("All"), Qt::DisplayRole);
    setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, true, CorvaGUIToolkit::HeaderCheckableRole);
    setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
}

void CComboBoxModel::ConstructModel(const std::vector<QString>& entries, bool firstAndLast)
{
    removeRows(0, rowCount());
    if (firstAndLast) {
        if (!entries.empty()) {
            AppendRow(entries.front(), entries.front());
            AppendRow(entries.back(), entries.back());
        }
    } else {
        for (const QString& entry : entries)
            AppendEntry(entry);
    }
}

void CComboBoxModel::AppendRow(const QString& text, const QString& key)
{
    auto* row = new QStandardItem(text);
    row->setEditable(false);
    row->setCheckable(true);
    row->setCheckState(Qt::Checked);
    row->setData(key, CorvaGUIToolkit::FilterKeyRole);
    appendRow(row);
}

// An entry is a value's text, optionally followed by the separator and its main-type key.
void CComboBoxModel::AppendEntry(const QString& entry)
{
    const QStringList parts = entry.split(KeySeparator, Qt::SkipEmptyParts);
    if (parts.size() == 2) {
        AppendRow(parts[0], KeyPrefix + parts[1]);
        return;
    }
    QString text = entry;
    text.remove(KeySeparator);
    if (entry.startsWith(KeySeparator) && !text.isEmpty()) {
        AppendRow(tr("(Blank)"), KeyPrefix + text);
        return;
    }
    if (text.isEmpty())
        text = tr("(Blank)");
    AppendRow(text, text);
}

void CComboBoxModel::SetAllCheckState(bool checked)
{
    for (int row = 0; row < rowCount(); ++row)
        item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void CComboBoxModel::MatchItem(const QStringList& values)
{
    for (int row = 0; row < rowCount(); ++row) {
        QStandardItem* cell = item(row);
        cell->setCheckState(values.contains(cell->text(), Qt::CaseSensitive) ? Qt::Checked : Qt::Unchecked);
    }
}

}  // namespace Corvane
