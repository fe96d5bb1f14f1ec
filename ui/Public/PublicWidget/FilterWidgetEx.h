#pragma once

#include <memory>

#include <QFrame>

namespace Ui {
class FilterWidgetUi;
}

namespace CorvaGUIToolkit {
class CTreeViewModel;
}

namespace Corvane {

class CComboBoxEx;

// The bar above a paged log table in which the user narrows the rows, either
// by a keyword or by the values chosen in a main-type and a sub-type box (the
// sub-type box follows the main-type choice). The bar filters nothing itself:
// it emits the keyword, or asks its owner to filter by the boxes' choices.
class CFilterWidgetEx : public QFrame
{
    Q_OBJECT

public:
    explicit CFilterWidgetEx(QWidget* parent = nullptr);
    ~CFilterWidgetEx() override;

    // The model columns whose values fill the two boxes.
    void SetMainTypeColumn(int column) { m_iMainTypeColumn = column; }
    void SetSubTypeColumn(int column) { m_iSubTypeColumn = column; }
    int GetMainTypeColumn() const { return m_iMainTypeColumn; }
    int GetSubTypeColumn() const { return m_iSubTypeColumn; }

    CComboBoxEx* GetMainTypeComboBox() const;
    CComboBoxEx* GetSubTypeComboBox() const;

    void SetModel(CorvaGUIToolkit::CTreeViewModel* model);
    // These switch the mode but do not filter.
    void SetKeyWord(const QString& text);
    void SetSelectedMainType(const QStringList& values);
    void SetSelectedSubType(const QStringList& values);

    void FilterWithKeyWord();
    void FilterWithKeyWords();

    // Remember the boxes' choices when the rows are cleared ...
    void ClearAllItems();
    // ... and choose the same values again among the new rows. A hidden bar
    // does so when it is shown or its boxes are asked for: rebuilding them
    // reads every row.
    void AddTopLevelItems();
    // Rebuilds the boxes from the rows, every value chosen.
    void RestoreData();

signals:
    void SignalFilterWithKeyWord(QString strKeyword);
    void SignalFilterWithKeyWords();
    void SignalMoreBtnClicked();
    void SignalClearFilter();

private slots:
    void OnFilterBtnClicked();
    void OnClearFilter();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RebuildBoxes() const;
    // Takes in the rows last added, when that is still to do.
    void TakeInAddedRows() const;

    std::unique_ptr<Ui::FilterWidgetUi> m_pUi;
    int m_iMainTypeColumn = 1;
    int m_iSubTypeColumn = 1;
    QString m_strMainTypeText;
    QString m_strSubTypeText;
    mutable bool m_bRowsAdded = false;
};

}  // namespace Corvane
