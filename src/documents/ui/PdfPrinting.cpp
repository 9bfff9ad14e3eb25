/*
 * Prints a PDF held in memory by rendering its pages to images and painting them in turn onto a
 * QPrinter. The dialog path sets the printer up first, lets the officer change it, and paints only
 * on acceptance. printPdfBytes relies on its caller for the page layout.
 */
#include "documents/ui/PdfPrinting.h"

#include "session/ui/Notices.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>

void setUpDocumentPrinter(QPrinter& printer)
{
    printer.setDocName(QStringLiteral("Document"));
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(56.69, 56.69, 56.69, 56.69), QPageLayout::Point));
}

bool printPdfBytes(QPrinter& printer, const QByteArray& pdf)
{
    // The document reads from this buffer while pages are rendered, so the buffer is declared
    // first and destroyed last.
    QBuffer buffer;
    buffer.setData(pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    if (document.status() != QPdfDocument::Status::Ready || document.pageCount() < 1)
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    for (int page = 0; page < document.pageCount(); ++page) {
        // Painting begins on a first page, so a break before it would put out a blank sheet.
        if (page > 0)
            printer.newPage();
        const QSizeF points = document.pagePointSize(page);
        const QSizeF target = points.scaled(QSizeF(area.size()), Qt::KeepAspectRatio);
        // Rendered at 200 dpi and scaled onto the page: a printer's own resolution would make
        // images of hundreds of megabytes.
        const QImage image = document.render(page, (points * (200.0 / 72.0)).toSize());
        // The painter's origin is the corner of the printable area, so half the unused width or
        // height is left on each side.
        const QRectF place(QPointF((area.width() - target.width()) / 2, (area.height() - target.height()) / 2), target);
        painter.drawImage(place, image);
    }
    painter.end();
    return true;
}

void printPdfWithDialog(QWidget* parent, const QByteArray& pdf)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpDocumentPrinter(printer);
    QPrintDialog dialog(&printer, parent);
    // What becomes of the window's work meanwhile is told once the officer is back in it.
    if (parent)
        holdNoticesWhile(&dialog);
    if (dialog.exec() == QDialog::Accepted)
        printPdfBytes(printer, pdf);
}
