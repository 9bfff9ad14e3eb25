#pragma once

#include <QByteArray>

// True when the bytes are a PDF that opens with at least one page: they start with "%PDF-" and
// the PDF library reads them. A received report, draft or statement and a picked scan must be
// one before the page shows or sends it.
bool isReadablePdf(const QByteArray& bytes);
