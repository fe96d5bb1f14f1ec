#pragma once

#include "ui/MainWindow/AbstractDialog.h"
#include "ui/MainWindow/PageTexts.h"

namespace Corvane {

// A dialog page made of fixed texts and pictures: the derived page gives its
// frame ID, its name and description (translated in its own class's
// context) and the resource paths of its icons, and opens its dialog in
// ShowDialog. It has no view, so it never becomes a tab. GUI thread.
class CDialogPage : public CAbstractDialog
{
public:
    using Texts = PageTexts;

    explicit CDialogPage(const Texts& texts) : m_texts(texts) {}

    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QPixmap GetPanelIcon() const override;
    QString GetTabName() const override;
    QPixmap GetTabIcon() const override;
    QString GetMenuName() const override;
    QPixmap GetMenuIcon() const override;
    QWidget* GetOperatorView() const override { return nullptr; }
    void InitUi() override {}
    bool ShowView() override { return true; }
    void HideView() override {}
    void UpdateAfterSwitchUser() override {}
    bool IsWorking() const override { return false; }
    void StopWorking() override {}
    QString GetWorkInfomation() const override { return QString(); }
    void Close() override {}

private:
    const Texts m_texts;
};

}  // namespace Corvane
