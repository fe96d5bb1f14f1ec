#pragma once

#include <QListWidget>

// A list widget with a class name of its own, for style sheets to select.
class CListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit CListWidget(QWidget* parent = nullptr);
};
