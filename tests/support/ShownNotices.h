#pragma once

#include <QApplication>
#include <QStringList>

#include "CorvaGUIToolkit/InformationDlg.h"
#include "Dataloom/InformationNotice.h"

namespace corvane::test {

// The texts of the notices on screen, oldest window first.
inline QStringList ShownNotices()
{
    QStringList texts;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const auto* notice = qobject_cast<Dataloom::CInformationNotice*>(widget);
        if (notice && notice->isVisible())
            texts << notice->GetText();
    }
    return texts;
}

// The same for the toolkit's own notices.
inline QStringList ShownToolkitNotices()
{
    QStringList texts;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const auto* notice = qobject_cast<CorvaGUIToolkit::CInformationDlg*>(widget);
        if (notice && notice->isVisible())
            texts << notice->GetText();
    }
    return texts;
}

// Closes the toolkit's notices left by earlier tests.
inline void CloseToolkitNotices()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<CorvaGUIToolkit::CInformationDlg*>(widget))
            widget->close();
    }
}

}  // namespace corvane::test
