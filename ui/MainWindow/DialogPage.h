#pragma once

#include "ui/MainWindow/AbstractDialog.h"
#include "ui/MainWindow/PageNames.h"

namespace Corvane {

// A dialog page made of fixed texts and pictures: the derived page gives its
// frame ID, its name and description (translated in its own class's
// context) and the resource paths of its icons, and opens its dialog in
// ShowDialog. It has no view, so it never becomes a tab. GUI thread.
class CDialogPage : public CIdleNamedPage<CAbstractDialog>
{
public:
    using Texts = PageTexts;

    explicit CDialogPage(const Texts& texts) : CIdlePage(texts) {}

    QWidget* GetOperatorView() const override { return nullptr; }
    void InitUi() override {}
};

}  // namespace Corvane
