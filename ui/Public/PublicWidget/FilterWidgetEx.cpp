#include "ui/Public/PublicWidget/FilterWidgetEx.h"

#include <algorithm>
#include <initializer_list>

#include "CorvaGUIToolkit/TreeViewModel.h"
#include "ui/Public/PublicWidget/ComboBoxEx.h"
#include "ui_FilterWidgetEx.h"

// The filter icon and button faces are compiled into this library; a static
// library's resources are registered only when something refers to them.
static void InitFilterWidgetResources()
{
    Q_INIT_RESOURCE(FilterWidgetEx);
}

namespace Corvane {

CFilterWidgetEx::CFilterWidgetEx(QWidget* parent) : QFrame(parent), m_pUi(std::make_unique<Ui::FilterWidgetUi>())
{
    InitFilterWidgetResources();
    m_pUi->setupUi(this);
    // The bar starts filtering by condition.
    m_pUi->pKeywordEdt->setEnabled(false);
    m_pUi->pFilterBtn->SetItemText(tr("Filter"));
    m_pUi->pFilterBtn->SetItemPixmap(QPixmap(QStringLiteral(":/Corvane/Icon/Images/Public/Icon/IconFilter.png")));
    // Their texts stay whole in any language; the keyword field gives way instead.
    for (QWidget* label : std::initializer_list<QWidget*>{m_pUi->pKeywordBtn, m_pUi->pConditionBtn,
                                                          m_pUi->pFilterClearBtn, m_pUi->pMoreBtn})
        label->setMinimumWidth(std::max(label->minimumWidth(), label->sizeHint().width()));

    connect(m_pUi->pComboMainType, &QComboBox::editTextChanged, m_pUi->pComboSubType, &CComboBoxEx::OnFilterByMainType);
    connect(m_pUi->pKeywordEdt, &QLineEdit::returnPressed, this, &CFilterWidgetEx::OnFilterBtnClicked);
    connect(m_pUi->pFilterBtn, &QPushButton::clicked, this, &CFilterWidgetEx::OnFilterBtnClicked);
    connect(m_pUi->pFilterClearBtn, &QPushButton::clicked, this, &CFilterWidgetEx::OnClearFilter);
    connect(m_pUi->pMoreBtn, &QPushButton::clicked, this, &CFilterWidgetEx::SignalMoreBtnClicked);
}

CFilterWidgetEx::~CFilterWidgetEx() = default;

CComboBoxEx* CFilterWidgetEx::GetMainTypeComboBox() const
{
    TakeInAddedRows();
    return m_pUi->pComboMainType;
}

CComboBoxEx* CFilterWidgetEx::GetSubTypeComboBox() const
{
    TakeInAddedRows();
    return m_pUi->pComboSubType;
}

void CFilterWidgetEx::SetModel(CorvaGUIToolkit::CTreeViewModel* model)
{
    m_pUi->pComboMainType->SetModel(model);
    m_pUi->pComboSubType->SetModel(model);
    const auto caption = [model](int column) {
        const QString title = model ? model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
        return title + ":";
    };
    m_pUi->pLblA->setText(caption(m_iMainTypeColumn));
    m_pUi->pLblB->setText(caption(m_iSubTypeColumn));
}

void CFilterWidgetEx::SetKeyWord(const QString& text)
{
    m_pUi->pKeywordBtn->setChecked(true);
    m_pUi->pKeywordEdt->setText(text);
}

void CFilterWidgetEx::SetSelectedMainType(const QStringList& values)
{
    TakeInAddedRows();
    m_pUi->pComboMainType->SetSelectedStringItems(values);
    m_pUi->pConditionBtn->setChecked(true);
}

void CFilterWidgetEx::SetSelectedSubType(const QStringList& values)
{
    TakeInAddedRows();
    m_pUi->pComboSubType->SetSelectedStringItems(values);
    m_pUi->pConditionBtn->setChecked(true);
}

void CFilterWidgetEx::FilterWithKeyWord()
{
    emit SignalFilterWithKeyWord(m_pUi->pKeywordEdt->text().trimmed());
}

void CFilterWidgetEx::FilterWithKeyWords()
{
    emit SignalFilterWithKeyWords();
}

void CFilterWidgetEx::ClearAllItems()
{
    TakeInAddedRows();
    m_strMainTypeText = m_pUi->pComboMainType->currentText();
    m_strSubTypeText = m_pUi->pComboSubType->currentText();
    m_pUi->pComboMainType->ClearAllItems();
    m_pUi->pComboSubType->ClearAllItems();
}

void CFilterWidgetEx::AddTopLevelItems()
{
    m_bRowsAdded = true;
    if (isVisible())
        TakeInAddedRows();
}

void CFilterWidgetEx::TakeInAddedRows() const
{
    if (!m_bRowsAdded)
        return;
    m_bRowsAdded = false;
    RebuildBoxes();
    if (!m_strMainTypeText.isEmpty())
        m_pUi->pComboMainType->setEditText(m_strMainTypeText);
    if (!m_strSubTypeText.isEmpty())
        m_pUi->pComboSubType->setEditText(m_strSubTypeText);
}

void CFilterWidgetEx::RestoreData()
{
    m_bRowsAdded = false;
    RebuildBoxes();
}

void CFilterWidgetEx::showEvent(QShowEvent* event)
{
    TakeInAddedRows();
    QFrame::showEvent(event);
}

void CFilterWidgetEx::RebuildBoxes() const
{
    m_pUi->pComboMainType->UpdateData(m_iMainTypeColumn, false, true);
    m_pUi->pComboSubType->UpdateData(m_iSubTypeColumn, false, true);
}

void CFilterWidgetEx::OnFilterBtnClicked()
{
    TakeInAddedRows();
    if (m_pUi->pKeywordBtn->isChecked())
        FilterWithKeyWord();
    else
        FilterWithKeyWords();
}

void CFilterWidgetEx::OnClearFilter()
{
    m_pUi->pKeywordEdt->clear();
    emit SignalClearFilter();
    OnFilterBtnClicked();
}

}  // namespace Corvane
