#pragma once

#include "CorvaGUIToolkit/ComboBox.h"

class QAction;

namespace CorvaGUIToolkit {

// An editable combo box for a file or folder path, with a browse button in
// its edit field. The button opens a file dialog with the box's title, mode
// and filter; the path chosen there becomes the current item. A path may be
// typed as well: the box takes it as it is, and Enter makes it the current
// item.
class CPathComboBox : public CComboBox
{
    Q_OBJECT

public:
    explicit CPathComboBox(QWidget* parent = nullptr);

    void SetTitle(const QString& title) { m_strTitle = title; }
    QString GetTitle() const { return m_strTitle; }
    // A QFileDialog::FileMode. With AnyFile (a new name may be given) the
    // dialog saves, and a name given without a suffix of the filters gets
    // that of the filter chosen.
    void SetFileMode(int mode) { m_iFileMode = mode; }
    int GetFileMode() const { return m_iFileMode; }
    // Name filters as QFileDialog takes them, separated by ";;"; the patterns
    // of one filter may be separated by ";" as well as by spaces.
    void SetFilter(const QString& filter) { m_strFilter = filter; }
    QString GetFilter() const { return m_strFilter; }

    QAction* GetBrowseAction() const { return m_pBrowseAction; }

public slots:
    void OnBrowse();

private:
    void OnPathTyped();
    void SetCurrentPath(const QString& path);

    QString m_strTitle;
    QString m_strFilter;
    int m_iFileMode = 0;
    QAction* m_pBrowseAction = nullptr;
};

}  // namespace CorvaGUIToolkit
