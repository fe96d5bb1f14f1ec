#pragma once

// The add-channel dialog's widgets by object name, as its tests work them.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace corvane::test {

template <class T = QLineEdit>
T* Child(QWidget& dialog, const char* name)
{
    T* child = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

inline void Type(QWidget& dialog, const char* field, const QString& text)
{
    Child(dialog, field)->setText(text);
}

}  // namespace corvane::test
