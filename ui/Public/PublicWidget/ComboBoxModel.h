#pragma once

#include <vector>

#include <QStringList>

#include "CorvaGUIToolkit/StandardItemModel.h"

namespace Corvane {

// The check list behind CComboBoxEx's popup: one checkable row per value, a
// header "All" whose check box the base model keeps checked exactly when every
// row is, so nothing here writes the header's state after changing rows.
class CComboBoxModel : public CorvaGUIToolkit::CStandardItemModel
{
    Q_OBJECT

public:
    explicit CComboBoxModel(QObject* parent = nullptr);

    // Separates a value's text from the main type(s) it belongs to in an entry.
    static const QString KeySeparator;
    // Put before every key, so that the main-type pattern "All|" shows every row.
    static const QString KeyPrefix;

    // Replaces all rows with the entries, each checked. With firstAndLast only
    // the first and the last entry become rows (a range).
    void ConstructModel(const std::vector<QString>& entries, bool firstAndLast);
    void SetAllCheckState(bool checked);
    // Checks exactly the rows whose text is one of the values.
    void MatchItem(const QStringList& values);

private:
    void AppendRow(const QString& text, const QString& key);
    void AppendEntry(const QString& entry);
};

}  // namespace Corvane
