#include "ui/Public/PublicWidget/ComboBoxEx.h"

#include <algorithm>

#include <QEvent>
#include <QHeaderView>

#include "CorvaGUIToolkit/FilterViewContainer.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/TableView.h"
#include "CorvaGUIToolkit/TreeViewModel.h"
#include "ui/LocalLog/DeviceLogText.h"
#include "ui/LocalLog/LogType.h"
#include "ui/Public/PublicWidget/ComboBoxModel.h"

namespace Corvane {

namespace {

// A pattern that no filter key holds: every row is hidden.
const QString kHideAllPattern = QStringLiteral("NULL");
const QString kValueSeparator = QStringLiteral(";");

// An empty sub-type belongs to every main type, so its key names them all.
QString AllClientLogTypes()
{
    QString names;
    for (const LogType::Type type : {LogType::AlarmLog, LogType::OperationLog, LogType::SystemLog}) {
        QString name;
        LogType::LogTypeToQString(name, type);
        names += name;
    }
    return names;
}

QString AllDeviceLogMajorTypes()
{
    QString names;
    for (int type = 1; type <= 4; ++type)
        names += com::GetLogMajorType(type);
    return names;
}

}  // namespace

CComboBoxEx::CComboBoxEx(QWidget* parent) : CorvaGUIToolkit::CLocationComboBox(parent, false)
{
    setEditable(true);
    m_pPopupView = new CorvaGUIToolkit::CTableView(this);
    m_pPopupView->header()->show();
    m_pListModel = new CComboBoxModel(this);
    m_pFilterModel = new CorvaGUIToolkit::CSortFilterModel(this);
    m_pFilterModel->SetFilterMode(CorvaGUIToolkit::CSortFilterModel::FilterOwnText);
    m_pContainer = new CorvaGUIToolkit::CFilterViewContainer(m_pPopupView, false, this, Qt::Popup);
    SetViewContainer(m_pContainer);
    SetViewSize(-1, 150);
    m_regExpFilter.setPatternSyntax(QRegExp::RegExp);
    m_pFilterModel->setFilterKeyColumn(0);
    m_pFilterModel->setFilterRole(CorvaGUIToolkit::FilterKeyRole);
    m_pContainer->installEventFilter(this);
    connect(this, &QComboBox::editTextChanged, this, &CComboBoxEx::OnEditTextChanged);
}

CComboBoxEx::~CComboBoxEx() = default;

void CComboBoxEx::SetModel(CorvaGUIToolkit::CTreeViewModel* model)
{
    m_pSourceModel = model;
}

void CComboBoxEx::UpdateData(int column, bool firstAndLast, bool sortUnique)
{
    std::vector<QString> entries = CollectEntries(column);
    if (sortUnique) {
        std::sort(entries.begin(), entries.end());
        entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
        MergeKeysOfSameValues(entries);
    }
    m_pListModel->ConstructModel(entries, firstAndLast);
    m_pFilterModel->setSourceModel(m_pListModel);
    setEditText(entries.empty() ? QString() : tr("All"));
    ApplyFilterPattern(QString());
    SetLocationModel(m_pFilterModel);
}

// One entry per row: the cell's text, and after the separator the main type
// it belongs to when the cell is a log sub-type.
std::vector<QString> CComboBoxEx::CollectEntries(int column) const
{
    std::vector<QString> entries;
    if (!m_pSourceModel)
        return entries;
    const int rows = m_pSourceModel->rowCount();
    entries.reserve(static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        const QModelIndex cell = m_pSourceModel->index(row, column);
        const QString text = cell.data(Qt::DisplayRole).toString();
        const QVariant clientLogType = cell.data(CorvaGUIToolkit::ClientLogMainTypeRole);
        const QVariant deviceLogType = cell.data(CorvaGUIToolkit::DeviceLogMainTypeRole);
        if (clientLogType.isValid()) {
            const QString key = text.isEmpty() ? AllClientLogTypes() : clientLogType.toString();
            entries.push_back(text + CComboBoxModel::KeySeparator + key);
        } else if (deviceLogType.isValid()) {
            const QString key = text.isEmpty() ? AllDeviceLogMajorTypes() : deviceLogType.toString();
            entries.push_back(text + CComboBoxModel::KeySeparator + key);
        } else {
            entries.push_back(text);
        }
    }
    return entries;
}

// A sub-type that occurs under several main types is still one value: it
// keeps one row, keyed with all those main types. Sorted entries of the same
// text lie next to each other.
void CComboBoxEx::MergeKeysOfSameValues(std::vector<QString>& entries)
{
    const QString& separator = CComboBoxModel::KeySeparator;
    std::vector<QString> merged;
    for (const QString& entry : entries) {
        const int keyAt = entry.indexOf(separator);
        const bool sameValue = !merged.empty() && keyAt > 0 && merged.back().indexOf(separator) == keyAt &&
                               merged.back().startsWith(entry.left(keyAt + separator.size()));
        if (sameValue)
            merged.back() += "|" + entry.mid(keyAt + separator.size());
        else
            merged.push_back(entry);
    }
    entries.swap(merged);
}

void CComboBoxEx::ApplyFilterPattern(const QString& pattern)
{
    m_regExpFilter.setPattern(pattern);
    m_pFilterModel->setFilterRegExp(m_regExpFilter);
}

void CComboBoxEx::ClearAllItems()
{
    ApplyFilterPattern(kHideAllPattern);
    setEditText(QString());
}

bool CComboBoxEx::IsRowTicked(int proxyRow) const
{
    return m_pFilterModel->index(proxyRow, 0).data(Qt::CheckStateRole).toInt() != Qt::Unchecked;
}

// The blank row stands for the empty value.
QString CComboBoxEx::ValueOfRow(int proxyRow) const
{
    const QString text = m_pFilterModel->index(proxyRow, 0).data(Qt::DisplayRole).toString();
    return text == tr("(Blank)") ? QString() : text;
}

QStringList CComboBoxEx::GetSelectedStringItems() const
{
    QStringList values;
    for (int row = 0; row < m_pFilterModel->rowCount(); ++row) {
        if (IsRowTicked(row))
            values << ValueOfRow(row);
    }
    return values;
}

std::vector<int> CComboBoxEx::GetSelectedItemsIndex() const
{
    std::vector<int> rows;
    const int count = m_pFilterModel->rowCount();
    for (int row = 0; row < count; ++row) {
        if (IsRowTicked(row))
            rows.push_back(row);
    }
    return rows;
}

namespace {

// The edit text of a choice: the empty value is written "(Blank)" in its
// place, so that splitting the text at ";" gives back the rows' own texts.
QString JoinForEditText(const QStringList& values, const QString& blank)
{
    QStringList texts;
    for (const QString& value : values)
        texts << (value.isEmpty() ? blank : value);
    return texts.join(kValueSeparator);
}

}  // namespace

void CComboBoxEx::SetSelectedStringItems(const QStringList& values)
{
    const int rows = m_pFilterModel->rowCount();
    bool allTicked = true;
    for (int row = 0; row < rows; ++row) {
        const bool ticked = values.contains(ValueOfRow(row), Qt::CaseSensitive);
        m_pFilterModel->setData(m_pFilterModel->index(row, 0), ticked ? Qt::Checked : Qt::Unchecked,
                                Qt::CheckStateRole);
        allTicked = allTicked && ticked;
    }
    if (rows > 0 && !allTicked) {
        setEditText(JoinForEditText(values, tr("(Blank)")));
        return;
    }
    m_pFilterModel->setHeaderData(0, Qt::Horizontal, Qt::Checked, Qt::CheckStateRole);
    setEditText(values.isEmpty() ? QString() : tr("All"));
}

void CComboBoxEx::UpdateSelection()
{
    if (currentText() == tr("All")) {
        m_pListModel->SetAllCheckState(true);
        return;
    }
    m_pListModel->MatchItem(currentText().split(kValueSeparator, Qt::KeepEmptyParts));
}

void CComboBoxEx::CheckOutSelectedItems()
{
    if (m_pListModel->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt() == Qt::Checked) {
        setEditText(tr("All"));
        return;
    }
    setEditText(JoinForEditText(GetSelectedStringItems(), tr("(Blank)")));
}

void CComboBoxEx::OnFilterByMainType(QString strMainType)
{
    m_pListModel->SetAllCheckState(true);
    if (strMainType.isEmpty()) {
        ApplyFilterPattern(kHideAllPattern);
        setEditText(QString());
        return;
    }
    if (strMainType == tr("All")) {
        // The empty alternative matches every key.
        ApplyFilterPattern(strMainType + "|");
        setEditText(tr("All"));
        return;
    }
    // Main types are matched as plain text, one alternative each.
    QStringList alternatives;
    for (const QString& mainType : strMainType.split(kValueSeparator, Qt::SkipEmptyParts))
        alternatives << QRegExp::escape(mainType);
    ApplyFilterPattern(alternatives.join("|"));
    CheckOutSelectedItems();
}

void CComboBoxEx::OnEditTextChanged(QString)
{
    UpdateSelection();
}

bool CComboBoxEx::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pContainer) {
        if (event->type() == QEvent::Show) {
            UpdateSelection();
            return true;
        }
        if (event->type() == QEvent::Hide) {
            CheckOutSelectedItems();
            return true;
        }
    }
    return CorvaGUIToolkit::CLocationComboBox::eventFilter(watched, event);
}

}  // namespace Corvane
