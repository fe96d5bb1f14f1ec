#include "ui/Public/PublicWidget/MutiPrintDialog.h"

#include <QImage>
#include <QPushButton>
#include <QTextTable>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PrintManager.h"
#include "logical/Common/Loggers.h"
#include "ui/Public/PublicWidget/OutsideFile.h"
#include "ui_MutiPrintDialog.h"

namespace {

const QString kMutiPrintHeaderAnchor = QStringLiteral("Header");
constexpr int kMutiPrintRowsPerPicture = 4;
constexpr int kMutiPrintDescriptionRow = 3;
constexpr int kMutiPrintImageWidth = 500;
constexpr int kMutiPrintImageHeight = 360;

QTextTableFormat MutiPrintTableFormat()
{
    QTextTableFormat format;
    format.setCellPadding(3);
    format.setCellSpacing(0);
    format.setBorder(1);
    format.setAlignment(Qt::AlignHCenter);
    format.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 100)});
    return format;
}

void MutiPrintInsertLabel(QTextTable* table, int row, const QString& label, const QTextCharFormat& format)
{
    QTextTableCell cell = table->cellAt(row, 0);
    cell.setFormat(format);
    cell.firstCursorPosition().insertText(label, format);
}

// The picture is named by its path; it is loaded here so that any path,
// whatever characters it holds, shows.
void MutiPrintInsertImage(QTextTable* table, int row, const QString& path)
{
    QTextDocument* document = table->document();
    document->addResource(QTextDocument::ImageResource, QUrl(path),
                          Corvane::OutsideFile::ReadPicture(path, corvane::loggers::kClient));
    QTextImageFormat image;
    image.setName(path);
    image.setWidth(kMutiPrintImageWidth);
    image.setHeight(kMutiPrintImageHeight);
    image.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    table->cellAt(row, 1).firstCursorPosition().insertImage(image);
}

}  // namespace

CMutiPrintDialog::CMutiPrintDialog(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui::MutiPrintClassUi>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Print Capture"));
    SetCloseBtnVisible(true);
    setFixedSize(650, 580);
    GetConfirmBtn()->setText(tr("Print"));
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnPreview()));
    connect(m_pUi->m_pTextEdit, &QTextEdit::cursorPositionChanged, this, &CMutiPrintDialog::OnCursorPositionChanged);
}

CMutiPrintDialog::~CMutiPrintDialog() = default;

void CMutiPrintDialog::SetSnapShotFiles(const QVector<SNAPSHOTFILE>& files)
{
    m_snapShotFiles = files;
}

QString CMutiPrintDialog::HeaderText() const
{
    if (m_snapShotFiles.size() == 1)
        return m_snapShotFiles.first().cameraName + tr("Capture");
    return m_snapShotFiles.isEmpty() ? QString() : tr("Capture");
}

void CMutiPrintDialog::LoadPrint()
{
    QTextEdit* editor = m_pUi->m_pTextEdit;
    editor->clear();
    QTextCursor cursor = editor->textCursor();
    cursor.movePosition(QTextCursor::Start);
    QTextCharFormat anchor;
    anchor.setAnchor(true);
    anchor.setAnchorNames({kMutiPrintHeaderAnchor});
    cursor.setCharFormat(anchor);

    const int count = m_snapShotFiles.size();
    QTextTable* table = cursor.insertTable(kMutiPrintRowsPerPicture * count + 1, 2, MutiPrintTableFormat());
    editor->document()->setUndoRedoEnabled(true);
    table->mergeCells(0, 0, 1, 2);

    QTextCharFormat format;
    format.setBackground(QColor(217, 217, 217));
    format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    table->cellAt(0, 0).setFormat(format);
    table->cellAt(0, 0).firstCursorPosition().insertText(HeaderText(), format);

    format.setBackground(QColor(242, 242, 242));
    for (int i = 0; i < count; ++i) {
        const SNAPSHOTFILE& file = m_snapShotFiles.at(i);
        const int row = kMutiPrintRowsPerPicture * i + 1;
        MutiPrintInsertLabel(table, row, tr("Capture Time"), format);
        table->cellAt(row, 1).firstCursorPosition().insertText(file.captureTime);
        MutiPrintInsertLabel(table, row + 1, tr("Camera Name"), format);
        table->cellAt(row + 1, 1).firstCursorPosition().insertText(file.cameraName);
        MutiPrintInsertLabel(table, row + 2, tr("Description Information"), format);
        MutiPrintInsertLabel(table, row + 3, tr("Image Preview"), format);
        MutiPrintInsertImage(table, row + 3, file.filePath);
    }
    editor->scrollToAnchor(kMutiPrintHeaderAnchor);
}

void CMutiPrintDialog::OnCursorPositionChanged()
{
    QTextEdit* editor = m_pUi->m_pTextEdit;
    editor->setReadOnly(true);
    const QTextCursor cursor = editor->textCursor();
    const QTextTable* table = cursor.currentTable();
    if (!table)
        return;
    const QTextTableCell cell = table->cellAt(cursor);
    if (cell.row() % kMutiPrintRowsPerPicture == kMutiPrintDescriptionRow && cell.column() == 1)
        editor->setReadOnly(false);
}

// One print manager serves the process; it goes with the dialog that made it.
void CMutiPrintDialog::OnPreview()
{
    CorvaGUIToolkit::CObjectSingleton<CorvaGUIToolkit::CPrintManager>::InstanceWith(this)->Print(m_pUi->m_pTextEdit);
}
