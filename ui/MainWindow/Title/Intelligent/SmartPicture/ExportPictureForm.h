#pragma once

class QGridLayout;
class QStringList;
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

// The table's three columns ("Number", "Data Range", the download button)
// under the labels: 50, 100 and 30 pixels wide, or as wide as a label needs.
void SetUpExportRangeColumns(CorvaGUIToolkit::CTableWidget& table, const QStringList& labels);
// Fills the form's table with a row per block of `range` of `total` results:
// its number, "first-last" (both also under Qt::UserRole) and the download
// button's picture.
void FillExportRanges(CorvaGUIToolkit::CTableWidget& table, int total, int range);

}  // namespace Corvane
