#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class DocumentService;
struct RegisterEntry;
template <class Record>
class RecordPositions;

// What a family's book-level rules read besides the detail and the finding sink: each family's
// run builds it, so the rules that families share run over a live or a stored detail alike.
struct BookRuleContext {
    // The live electronic-book exemption; unset (never exempt) outside live checks. Asked only
    // where a rule reaches it (it may sort the book's entries).
    std::function<bool()> exemption;
    // STATUSPROSES of the search row the book was chosen from ("Elektronik" marks an electronic
    // book); empty outside live checks.
    QString selectedRowProcessStatus;
    // The run's clock; rules never read the system time themselves.
    std::function<QDateTime()> now;
    // The service of the live rules that send requests (owners, wakifs, the certificate step);
    // null in stored checks.
    DocumentService* service = nullptr;
    // The run's index of the book's entries by CATATANID, made before the book rules so that a
    // rule asking once per right or book does not scan the entries each time; null: none made.
    std::shared_ptr<RecordPositions<RegisterEntry>> entryPositions;

    bool exempt() const { return exemption && exemption(); }
};
