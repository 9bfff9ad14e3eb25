/*
 * Tests the cheap prefix first, then has QPdfDocument load the bytes from memory.
 */
#include "documents/PdfBytes.h"

#include <QBuffer>
#include <QPdfDocument>

bool isReadablePdf(const QByteArray& bytes)
{
    if (!bytes.startsWith("%PDF-"))
        return false;
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    // Declared after the buffer it reads from, so it is destroyed first.
    QPdfDocument document;
    document.load(&buffer);
    const bool ready = document.status() == QPdfDocument::Status::Ready && document.pageCount() > 0;
    document.close();
    return ready;
}
