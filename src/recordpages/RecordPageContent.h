#pragma once

// What a record page shows, built headless by the page's builder and drawn by one widget
// (recordpages/ui/RecordPageView): the title, the four column boxes, the details in screen
// order, and the page text that becomes the entry's remark when the checkbox is ticked.

#include "models/RegisterEntry.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// One block of the details column.
struct ScreenBlock {
    enum class Kind {
        Line,    // one text
        Gap,     // an empty space 10 high
        Divider, // a horizontal rule
        Forms,   // a heading (text) and one line per registry form (lines)
    };
    Kind kind = Kind::Line;
    QString text;
    QStringList lines;

    bool operator==(const ScreenBlock&) const = default;
};

struct RecordPageContent {
    // "CATATAN PENDAFTARAN : " + the type; empty on the opening pages, which have none.
    QString title;
    // The cleaned Kolom 1 to Kolom 4; absent on the opening pages.
    std::optional<std::array<QString, 4>> kolom;
    // Blocks between the column boxes and the details, outside their scrolling.
    QList<ScreenBlock> head;
    QList<ScreenBlock> details;
    // Whether the details scroll in the rest of the card or stand directly below the boxes.
    bool detailsScroll = true;
    QString pageText;
    QString checkboxLabel;
    bool checked = false;

    bool operator==(const RecordPageContent&) const = default;
};

// The blocks as text lines, for tests and reading: a line as itself, a gap as "", a divider
// as "---", a forms block as its heading followed by its lines.
QStringList screenOutline(const QList<ScreenBlock>& blocks);

// What a page builder is given. `record` is the entry's raw record where the page reads one,
// `detail` the loaded book where it reads it; either may be null on pages that read neither.
// `now` is the clock of the check page; pages never read the system time themselves.
struct NoRecord {};
template <class Record, class Detail>
struct RecordPageInput {
    const RegisterEntry& entry;
    const Record* record = nullptr;
    const Detail* detail = nullptr;
    bool checked = false;
    QDateTime now;
};
