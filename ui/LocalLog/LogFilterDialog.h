#pragma once

// What the client-log and device-log filter dialogs share: a keyword or a set
// of per-column value lists plus a time range, read from the page's result
// model. The dialogs differ only in their forms and in which field serves
// which column; they describe that as data (Fields) and this class does the rest.

#include <vector>

#include <QStringList>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class QAbstractButton;
class QDateTime;
class QDateTimeEdit;
class QLineEdit;
class QShowEvent;
class QSize;

namespace CorvaGUIToolkit {
class CTreeViewModel;
}

namespace Corvane {

class CComboBoxEx;

class CLogFilterDialog : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    ~CLogFilterDialog() override;

    // Binds the time list and every field to the model; fills nothing.
    void SetModel(CorvaGUIToolkit::CTreeViewModel* model);
    // Refills every list from the model, all values ticked, and sets the
    // range to the earliest and latest time found (left alone without rows).
    void UpdateData();
    // The rows changed: the lists are refilled from them when the dialog is
    // next shown, or by TakeInChangedRows() before it is read, rather than
    // at every search (listing a hundred thousand rows takes long).
    void MarkRowsChanged() { m_bRowsChanged = true; }
    void TakeInChangedRows();
    void RestoreData();
    void ClearAllItems();

    // List 0 the time range, then the ticked values of each keyword field.
    std::vector<QStringList> GetKeyWords() const;
    QString GetKeyWord() const;
    void SetKeyWord(const QString& keyword);
    // Whether the operator chose to filter by keyword rather than by condition.
    bool IsKeywordChecked() const;

    QStringList GetSelectedMainType() const;
    QStringList GetSelectedSubType() const;
    void SetSelectedMainType(const QStringList& values);
    void SetSelectedSubType(const QStringList& values);

    // Texts in the form "yyyy-MM-dd hh:mm:ss"; an invalid time leaves its edit as it was.
    void SetTimes(const QString& start, const QString& end);
    void SetTimes(const QDateTime& start, const QDateTime& end);

protected:
    struct ColumnField
    {
        CComboBoxEx* field = nullptr;
        int column = 0;
    };

    // The widgets of a form and the columns they serve.
    struct Fields
    {
        QAbstractButton* keywordBtn = nullptr;
        QLineEdit* keywordEdt = nullptr;
        QAbstractButton* conditionBtn = nullptr;
        QDateTimeEdit* startTime = nullptr;
        QDateTimeEdit* endTime = nullptr;
        CComboBoxEx* mainType = nullptr;
        CComboBoxEx* subType = nullptr;
        // In the order they are bound, refreshed and cleared.
        std::vector<ColumnField> columns;
        // Keyword lists 1, 2, ... in order.
        std::vector<CComboBoxEx*> keywordFields;
    };

    // The fields both forms name alike: the keyword and condition choice, the
    // time range, and the main and sub type (pConditionA, pConditionB).
    template <class Form>
    static Fields FormFields(const Form& ui)
    {
        Fields fields;
        fields.keywordBtn = ui.pKeywordBtn;
        fields.keywordEdt = ui.pKeywordEdt;
        fields.conditionBtn = ui.pConditionBtn;
        fields.startTime = ui.pStartTime;
        fields.endTime = ui.pEndTime;
        fields.mainType = ui.pConditionA;
        fields.subType = ui.pConditionB;
        return fields;
    }

    explicit CLogFilterDialog(QWidget* parent);
    // For the derived constructor, once its form is set up.
    void InitFields(const QString& title, const QSize& size, Fields fields);

    void showEvent(QShowEvent* event) override;

private:
    Fields m_fields;
    bool m_bRowsChanged = false;
    // Never shown: collects the times that occur in the results.
    CComboBoxEx* m_pTimeList = nullptr;
};

}  // namespace Corvane
