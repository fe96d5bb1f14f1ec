#pragma once

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QString>

#include "CorvaGUIToolkit/File.h"

namespace corvane::test {

// The font and the style sheet the client's application sets at its start,
// for the time of a test: a window must hold its texts in the client's look,
// not only in the test platform's smaller default font.
class ClientLook
{
public:
    ClientLook()
    {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(12);
        font.setKerning(false);
        font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
        QApplication::setFont(font);
        const QString directory = QStringLiteral(":/CorvaGUIToolKit/Qss/Qss/CorvaGUIToolkit/");
        qApp->setStyleSheet(CorvaGUIToolkit::CFile::ReadAll(QDir(directory).entryList(QDir::Files), directory));
    }
    ~ClientLook()
    {
        qApp->setStyleSheet(QString());
        QApplication::setFont(m_savedFont);
    }
    ClientLook(const ClientLook&) = delete;
    ClientLook& operator=(const ClientLook&) = delete;

private:
    const QFont m_savedFont = QApplication::font();
};

}  // namespace corvane::test
