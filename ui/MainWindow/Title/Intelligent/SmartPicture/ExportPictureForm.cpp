#include "ui/MainWindow/Title/Intelligent/SmartPicture/ExportPictureForm.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QMetaObject>
#include <QWidget>

#include "CorvaGUIToolkit/TableWidget.h"

#include <algorithm>

namespace Corvane {

void Ui_CExportPicture::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("CExportPicture"));
    widget->resize(400, 300);
    gridLayout = new QGridLayout(widget);
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    m_pExportTable = new CorvaGUIToolkit::CTableWidget(widget);
    m_pExportTable->setObjectName(QStringLiteral("m_pExportTable"));
    gridLayout->addWidget(m_pExportTable, 0, 0, 1, 2);
    retranslateUi(widget);
    QMetaObject::connectSlotsByName(widget);
}

void Ui_CExportPicture::retranslateUi(QWidget* widget)
{
    widget->setWindowTitle(QCoreApplication::translate("CExportPicture", "CExportPicture"));
}

void SetUpExportRangeColumns(CorvaGUIToolkit::CTableWidget& table, const QStringList& labels)
{
    constexpr int kWidths[] = {50, 100, 30};
    // Room for the header's own padding and sort mark.
    constexpr int kHeaderPadding = 16;
    table.SetColumnCount(3);
    table.SetHeaderLabels(labels);
    const QFontMetrics metrics(table.header()->font());
    for (int column = 0; column < 3; ++column) {
        const int needed = column < labels.size() ? metrics.horizontalAdvance(labels[column]) + kHeaderPadding : 0;
        table.setColumnWidth(column, std::max(kWidths[column], needed));
    }
}

void FillExportRanges(CorvaGUIToolkit::CTableWidget& table, int total, int range)
{
    table.Clear();
    total = std::max(total, 0);
    const int rows = total / range + (total % range != 0 ? 1 : 0);
    for (int r = 0; r < rows; ++r) {
        const QString text = QStringLiteral("%1-%2").arg(range * r + 1).arg(std::min(range * (r + 1), total));
        const int row = table.AddBottomLevelItem();
        table.SetText(row, 0, QString::number(r + 1));
        table.SetData(row, 0, r + 1, Qt::UserRole);
        table.SetText(row, 1, text);
        table.SetData(row, 1, text, Qt::UserRole);
        table.SetData(row, 2, QIcon(QStringLiteral(":/Corvane/Icon/Images/Public/Icon/Download.png")),
                      Qt::DecorationRole);
    }
}

}  // namespace Corvane
