#pragma once

class QGridLayout;
class QWidget;

namespace CorvaGUIToolkit {
class CTableWidget;
}

namespace Corvane {

// The form of the export-range dialogs: one table filling the content area.
struct Ui_CExportPicture
{
    QGridLayout* gridLayout = nullptr;
    CorvaGUIToolkit::CTableWidget* m_pExportTable = nullptr;

    void setupUi(QWidget* widget);
    void retranslateUi(QWidget* widget);
};

// Fills the form's table with a row per block of `range` of `total` results:
// its number, "first-last" (both also under Qt::UserRole) and the download
// button's picture.
void FillExportRanges(CorvaGUIToolkit::CTableWidget& table, int total, int range);

}  // namespace Corvane
