/*
 * Prints a sample PDF through a printer that writes PDF, then reads the result back and compares
 * its page count and first page size with the source. The printer settings are checked before the
 * output is sent to a file in a temporary directory.
 */
#include "documents/ui/PdfPrinting.h"

#include <QBuffer>
#include <QFile>
#include <QPdfDocument>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A printed draft: every page of the PDF on its own A4 page of the job "Document".
TEST(PdfPrinting, PrintsEveryPageOnA4)
{
    const QByteArray pdf = readAll(QStringLiteral(LUMORA_SOURCE_DIR "/sandbox/data/dokumen/perjanjian-penggunaan-aplikasi.pdf"));
    ASSERT_FALSE(pdf.isEmpty());
    QTemporaryDir dir;
    QPrinter printer;
    setUpDocumentPrinter(printer);
    EXPECT_EQ(printer.docName(), "Document");
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    // A margin of 20 mm is 20 / 25.4 * 72 = 56.69 points.
    EXPECT_NEAR(printer.pageLayout().margins(QPageLayout::Point).left(), 56.69, 0.01);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("out.pdf"));
    ASSERT_TRUE(printPdfBytes(printer, pdf));

    QByteArray printed = readAll(dir.filePath("out.pdf"));
    // The document reads from this buffer, so bytes and buffer are declared first and outlive it.
    QBuffer in(&printed);
    in.open(QIODevice::ReadOnly);
    QPdfDocument out;
    out.load(&in);
    ASSERT_EQ(out.status(), QPdfDocument::Status::Ready);
    QBuffer source;
    source.setData(pdf);
    source.open(QIODevice::ReadOnly);
    QPdfDocument original;
    original.load(&source);
    EXPECT_EQ(out.pageCount(), original.pageCount());
    // A4 is 210 x 297 mm, or 595.28 x 841.89 points.
    EXPECT_NEAR(out.pagePointSize(0).width(), 595.28, 1.0);
    EXPECT_NEAR(out.pagePointSize(0).height(), 841.89, 1.0);

    EXPECT_FALSE(printPdfBytes(printer, "%PDF-1.4 cut short")) << "nothing is printed of a PDF that does not open";
}

} // namespace
