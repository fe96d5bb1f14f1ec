#pragma once

#include <QHBoxLayout>

namespace CorvaGUIToolkit {

// A horizontal box layout without margins or spacing until the caller sets
// them: the toolkit's title bars are laid out edge to edge.
class CHBoxLayout : public QHBoxLayout
{
    Q_OBJECT

public:
    CHBoxLayout();
    explicit CHBoxLayout(QWidget* parent);
};

}  // namespace CorvaGUIToolkit
