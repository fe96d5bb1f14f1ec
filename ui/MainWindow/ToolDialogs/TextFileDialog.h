#pragma once

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class QPlainTextEdit;

namespace Corvane {

// Shows a shipped text file (the open-source licences) read-only in the
// client's own look, so that it opens where no desktop viewer is installed.
// OK closes it. GUI thread.
class CTextFileDialog : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    CTextFileDialog(const QString& title, QWidget* parent);

    // False, with nothing shown, when the file cannot be read.
    bool Load(const QString& path);
    QString GetFilePath() const { return m_strFilePath; }
    QString GetText() const;

private:
    QPlainTextEdit* m_pText = nullptr;
    QString m_strFilePath;
};

}  // namespace Corvane
