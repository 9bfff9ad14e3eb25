#pragma once

#include <QByteArray>

class QPrinter;
class QWidget;

// Sets a printer up for a check document: job name "Document", A4 with margins of 56.69
// points.
void setUpDocumentPrinter(QPrinter& printer);
// Paints every page of the PDF onto the printer, one printed page per PDF page, fitted to the
// printable area. Returns false when the PDF does not open or the printer cannot start.
bool printPdfBytes(QPrinter& printer, const QByteArray& pdf);
// The system print dialog on the PDF; printing follows the officer's choice.
void printPdfWithDialog(QWidget* parent, const QByteArray& pdf);
