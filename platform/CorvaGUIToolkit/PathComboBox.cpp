#include "CorvaGUIToolkit/PathComboBox.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>

#include "CorvaGUIToolkit/FileDialogs.h"

namespace CorvaGUIToolkit {

namespace {

// The suffixes a name filter such as "CSV(*.csv)" names, in its order.
QStringList FilterSuffixes(const QString& filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([^\\s;)]+)"));
    QStringList suffixes;
    for (auto match = pattern.globalMatch(filter); match.hasNext();)
        suffixes << match.next().captured(1);
    return suffixes;
}

// The chosen name, given the suffix of the chosen filter unless it already
// ends in one of the offered ones.
QString WithFilterSuffix(const QString& path, const QString& allFilters, const QString& chosenFilter)
{
    const QString suffix = QFileInfo(path).suffix();
    if (!suffix.isEmpty() && FilterSuffixes(allFilters).contains(suffix, Qt::CaseInsensitive))
        return path;
    const QStringList chosen = FilterSuffixes(chosenFilter);
    return chosen.isEmpty() || chosen.front().contains(QLatin1Char('*')) ? path : path + '.' + chosen.front();
}

}  // namespace

CPathComboBox::CPathComboBox(QWidget* parent) : CComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    m_pBrowseAction = lineEdit()->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
    m_pBrowseAction->setToolTip(tr("Browse"));
    connect(m_pBrowseAction, &QAction::triggered, this, &CPathComboBox::OnBrowse);
}

void CPathComboBox::OnBrowse()
{
    // A path typed in full opens in its folder; anything else where the
    // client's file dialogs open.
    const QFileInfo current(currentText());
    const QString start = current.isAbsolute() ? current.absolutePath() : FileDialogs::StartFolder();
    QFileDialog dialog(this, m_strTitle, start, m_strFilter);
    dialog.setFileMode(QFileDialog::FileMode(m_iFileMode));
    if (m_iFileMode == QFileDialog::AnyFile)
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString path = dialog.selectedFiles().front();
    if (m_iFileMode == QFileDialog::AnyFile)
        path = WithFilterSuffix(path, m_strFilter, dialog.selectedNameFilter());
    if (m_iFileMode == QFileDialog::Directory)
        FileDialogs::RememberFolder(path);
    else
        FileDialogs::RememberFile(path);
    SetCurrentPath(QDir::toNativeSeparators(path));
}

void CPathComboBox::SetCurrentPath(const QString& path)
{
    int index = findText(path);
    if (index < 0) {
        insertItem(0, path);
        index = 0;
    }
    setCurrentIndex(index);
    setEditText(path);
}

}  // namespace CorvaGUIToolkit
