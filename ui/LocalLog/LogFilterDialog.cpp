#include "ui/LocalLog/LogFilterDialog.h"

#include <algorithm>

#include <QAbstractButton>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>

#include "ui/Public/PublicWidget/ComboBoxEx.h"

namespace Corvane {

namespace log_filter_dialog {

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
constexpr int kTimeColumn = 0;

}  // namespace log_filter_dialog

using log_filter_dialog::kTimeColumn;
using log_filter_dialog::kTimeFormat;

CLogFilterDialog::CLogFilterDialog(QWidget* parent) : CorvaGUIToolkit::CBaseDialogWithBottom(parent) {}

CLogFilterDialog::~CLogFilterDialog() = default;

void CLogFilterDialog::InitFields(const QString& title, const QSize& size, Fields fields)
{
    m_fields = std::move(fields);
    SetTitle(title);
    // The size suits the usual font; with a larger one the dialog grows rather than cut its texts.
    setFixedSize(size.expandedTo(sizeHint()));
    SetCloseBtnVisible(true);
    GetConfirmBtn()->setVisible(true);
    GetCancelBtn()->setVisible(true);
    m_pTimeList = new CComboBoxEx(this);
    m_pTimeList->hide();
    m_fields.endTime->setTime(QTime(23, 59, 59));
    // The sub-type list offers only what belongs to the main types chosen above it.
    connect(m_fields.mainType, &QComboBox::editTextChanged, m_fields.subType, &CComboBoxEx::OnFilterByMainType);
}

void CLogFilterDialog::SetModel(CorvaGUIToolkit::CTreeViewModel* model)
{
    m_pTimeList->SetModel(model);
    for (const ColumnField& field : m_fields.columns)
        field.field->SetModel(model);
}

void CLogFilterDialog::UpdateData()
{
    m_bRowsChanged = false;
    m_pTimeList->UpdateData(kTimeColumn, true, true);
    QStringList times = m_pTimeList->GetSelectedStringItems();
    // The time texts sort as the times they name.
    std::sort(times.begin(), times.end());
    if (!times.isEmpty())
        SetTimes(times.first(), times.last());
    for (const ColumnField& field : m_fields.columns)
        field.field->UpdateData(field.column, false, true);
}

void CLogFilterDialog::TakeInChangedRows()
{
    if (m_bRowsChanged)
        UpdateData();
}

void CLogFilterDialog::showEvent(QShowEvent* event)
{
    TakeInChangedRows();
    CorvaGUIToolkit::CBaseDialogWithBottom::showEvent(event);
}

void CLogFilterDialog::RestoreData()
{
    UpdateData();
}

void CLogFilterDialog::ClearAllItems()
{
    m_bRowsChanged = false;
    m_pTimeList->ClearAllItems();
    for (const ColumnField& field : m_fields.columns)
        field.field->ClearAllItems();
}

std::vector<QStringList> CLogFilterDialog::GetKeyWords() const
{
    std::vector<QStringList> lists;
    lists.reserve(m_fields.keywordFields.size() + 1);
    lists.push_back(
        {m_fields.startTime->dateTime().toString(kTimeFormat), m_fields.endTime->dateTime().toString(kTimeFormat)});
    for (const CComboBoxEx* field : m_fields.keywordFields)
        lists.push_back(field->GetSelectedStringItems());
    return lists;
}

QString CLogFilterDialog::GetKeyWord() const
{
    return m_fields.keywordEdt->text();
}

void CLogFilterDialog::SetKeyWord(const QString& keyword)
{
    m_fields.keywordBtn->setChecked(true);
    m_fields.keywordEdt->setText(keyword);
}

bool CLogFilterDialog::IsKeywordChecked() const
{
    return m_fields.keywordBtn->isChecked();
}

QStringList CLogFilterDialog::GetSelectedMainType() const
{
    return m_fields.mainType->GetSelectedStringItems();
}

QStringList CLogFilterDialog::GetSelectedSubType() const
{
    return m_fields.subType->GetSelectedStringItems();
}

void CLogFilterDialog::SetSelectedMainType(const QStringList& values)
{
    m_fields.conditionBtn->setChecked(true);
    m_fields.mainType->SetSelectedStringItems(values);
}

void CLogFilterDialog::SetSelectedSubType(const QStringList& values)
{
    m_fields.conditionBtn->setChecked(true);
    m_fields.subType->SetSelectedStringItems(values);
}

void CLogFilterDialog::SetTimes(const QString& start, const QString& end)
{
    SetTimes(QDateTime::fromString(start, kTimeFormat), QDateTime::fromString(end, kTimeFormat));
}

void CLogFilterDialog::SetTimes(const QDateTime& start, const QDateTime& end)
{
    if (start.isValid())
        m_fields.startTime->setDateTime(start);
    if (end.isValid())
        m_fields.endTime->setDateTime(end);
}

}  // namespace Corvane
