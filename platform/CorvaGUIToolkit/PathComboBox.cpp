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

// The filter as QFileDialog reads it: it separates the patterns of one
// filter with spaces, so "Log Files (*.xml;*.csv)" would match no file.
QString DialogFilter(const QString& filter)
{
    QString readable = filter;
    bool inPatterns = false;
    for (QChar& c : readable) {
        if (c == QLatin1Char('(') || c == QLatin1Char(')'))
            inPatterns = c == QLatin1Char('(');
        else if (inPatterns && c == QLatin1Char(';'))
            c = QLatin1Char(' ');
    }
    return readable;
}

}  // namespace

CPathComboBox::CPathComboBox(QWidget* parent) : CComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    m_pBrowseAction = lineEdit()->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
    m_pBrowseAction->setToolTip(tr("Browse"));
    connect(m_pBrowseAction, &QAction::triggered, this, &CPathComboBox::OnBrowse);
    connect(lineEdit(), &QLineEdit::returnPressed, this, &CPathComboBox::OnPathTyped);
}

void CPathComboBox::OnPathTyped()
{
    // The box inserts nothing itself: a new path typed and confirmed with
    // Enter becomes the current item as a browsed one does.
    const QString typed = currentText();
    if (!typed.isEmpty() && typed != itemText(currentIndex()))
        SetCurrentPath(typed);
}

void CPathComboBox::OnBrowse()
{
    // A path typed in full opens in its folder; anything else where the
    // client's file dialogs open.
    const QFileInfo current(currentText());
    const QString start = current.isAbsolute() ? current.absolutePath() : FileDialogs::StartFolder();
    QFileDialog dialog(this, m_strTitle, start, DialogFilter(m_strFilter));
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
