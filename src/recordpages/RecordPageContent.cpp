/*
 * Flattens blocks into text lines in their given order; a Forms block adds its heading and then
 * its own lines, so with no lines it still leaves the heading.
 */
#include "recordpages/RecordPageContent.h"

QStringList screenOutline(const QList<ScreenBlock>& blocks)
{
    QStringList out;
    for (const ScreenBlock& b : blocks) {
        switch (b.kind) {
        case ScreenBlock::Kind::Line:
            out.append(b.text);
            break;
        case ScreenBlock::Kind::Gap:
            out.append(QString());
            break;
        case ScreenBlock::Kind::Divider:
            out.append(QStringLiteral("---"));
            break;
        case ScreenBlock::Kind::Forms:
            out.append(b.text);
            out.append(b.lines);
            break;
        }
    }
    return out;
}
