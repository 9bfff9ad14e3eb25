#pragma once

#include <QString>

struct CheckResultKind;

// The steps every check page numbers alike; any value the page does not know shows the help.
namespace BookStep {
constexpr int Help = 0;
constexpr int Evaluation = 1;
constexpr int Report = 2;
constexpr int Verification = 3;
constexpr int RecordPage = 4;
} // namespace BookStep

// The steps whose numbers differ between the pages (-1: the page has no such step).
struct BookCheckSteps {
    int report = BookStep::Report;
    int mapCheck = 5;
    int parcelPicture = -1;
    int approval = 6;
    int draftApproval = 7;
    int scanUpload = 8;
    int storedFindings = 9;
    // "Kembali" of the upload and of the stored findings (-1: the draft step).
    int uploadBack = -1;
    int storedFindingsBack = -1;
};

// What differs between the book check pages only by data.
struct BookCheckKind {
    const CheckResultKind* results = nullptr;
    // The detail operation of the run ("dokumenid" encoded twice).
    QString detailOperation;
    BookCheckSteps steps;
    // "Verifikasi" refused while a finding failed.
    QString evaluationRefused;
    // "Pengesahan" of an electronic book before its picture arrived.
    QString mapImageMissing;
    // "tipe" of the stored-version requests.
    QString storedVersionKind;
    // The titles of the conformity-statement and draft views.
    QString statementTitle;
    // The circles of the statement view's header, and the one marked with the check (0: none).
    int statementCircles = 3;
    int statementMarked = 3;
    // The circles of the evaluation, verification and draft headers; each marks its own phase,
    // the draft its last circle.
    int phaseCircles = 3;
    QString draftTitle;
    // "Nomor Seri Blanko": its longest text.
    int blankSerialMaxLength = 15;
    // "Cetak" of the signed book opens the print dialog on the draft at once, without a blank
    // serial or a print permission.
    bool printsDraftDirectly = false;
    // The head of the evaluation's last line.
    QString followUpLabel = QStringLiteral("Tindak Lanjut: ");
    // The captcha card's button; a saved score closes the card (else each match saves again).
    QString captchaButton = QStringLiteral("Validasi Buku Tanah");
    bool captchaSavesOnce = true;
    // The save buttons of the draft and statement views.
    QString draftSaveButton = QStringLiteral("Selesai");
    QString statementSaveButton = QStringLiteral("Selesai");
    // The signed-document card: its title, the scan button, whether its lines show before the
    // document is signed, the gap over its buttons and whether it prints on a blank.
    QString signedTitle = QStringLiteral("3. Pengesahan");
    QString scanButton = QStringLiteral("Unggah Buku Tanah");
    bool signedLinesAlways = false;
    int signedGap = 10;
    bool printsOnBlank = true;
    // The run puts the register entries highest URUTAN first, and the approval road sorts them
    // to find the latest; otherwise they keep the answer's order.
    bool sortsEntries = true;
    // An entry tile's second line: the entry's signing date.
    bool entryTileDates = true;
};
