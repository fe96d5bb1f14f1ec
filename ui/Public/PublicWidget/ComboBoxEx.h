#pragma once

#include <vector>

#include <QRegExp>
#include <QStringList>

#include "CorvaGUIToolkit/FilterViewContainer.h"
#include "CorvaGUIToolkit/LocationComboBox.h"

namespace CorvaGUIToolkit {
class CSortFilterModel;
class CTableView;
class CTreeViewModel;
}

namespace Corvane {

class CComboBoxModel;

// An editable combo box whose popup is a check list of the values of one
// column of a table model. The edit text shows "All" or the ticked values
// joined with ";", the empty value written "(Blank)"; it is what survives the
// popup: showing the popup ticks the rows from the text, hiding it writes the
// text from the ticks. A main-type box can narrow a sub-type box through
// OnFilterByMainType, which shows only the rows keyed with the chosen types.
class CComboBoxEx : public CorvaGUIToolkit::CLocationComboBox
{
    Q_OBJECT

public:
    explicit CComboBoxEx(QWidget* parent = nullptr);
    ~CComboBoxEx() override;

    // Not owned; read again by every UpdateData.
    void SetModel(CorvaGUIToolkit::CTreeViewModel* model);
    // Rebuilds the list from column of the model, every value ticked. With
    // firstAndLast only the first and last value stay (a range); with
    // sortUnique the values are sorted and each appears once.
    void UpdateData(int column, bool firstAndLast, bool sortUnique);
    // Hides every row and empties the text, until the next UpdateData or main-type choice.
    void ClearAllItems();

    // The ticked values among the shown rows, "(Blank)" given as the empty value.
    QStringList GetSelectedStringItems() const;
    std::vector<int> GetSelectedItemsIndex() const;
    // Ticks exactly the shown rows whose values are listed.
    void SetSelectedStringItems(const QStringList& values);

    void UpdateSelection();
    void CheckOutSelectedItems();

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    virtual void OnFilterByMainType(QString strMainType);

private slots:
    void OnEditTextChanged(QString strText);

private:
    std::vector<QString> CollectEntries(int column) const;
    static void MergeKeysOfSameValues(std::vector<QString>& entries);
    void ApplyFilterPattern(const QString& pattern);
    bool IsRowTicked(int proxyRow) const;
    QString ValueOfRow(int proxyRow) const;

    CorvaGUIToolkit::CTableView* m_pPopupView = nullptr;
    CorvaGUIToolkit::CFilterViewContainer* m_pContainer = nullptr;
    CComboBoxModel* m_pListModel = nullptr;
    CorvaGUIToolkit::CSortFilterModel* m_pFilterModel = nullptr;
    CorvaGUIToolkit::CTreeViewModel* m_pSourceModel = nullptr;
    QRegExp m_regExpFilter;
};

}  // namespace Corvane
