#pragma once

#include "session/Notice.h"

#include <QString>

#include <optional>

// How a failure notice carries the status number of an answer other than 200.
enum class StatusForm {
    Parenthesised, // the text ends in "(": status + ")"
    Appended,      // the text + status
    Bare,          // the text alone
};

// The failure texts of one operation, each written whole: the one for a status, and the one
// for a failure without a status (the program's own words, FailureReason), which ends in "("
// and takes the reason and ")", or is empty where that failure shows the status text alone.
struct FailureText {
    QString statusText;
    StatusForm statusForm = StatusForm::Appended;
    QString errorText;

    QString forStatus(int status) const;
    QString forError(const QString& error) const;
};

// One notice a result operation may show; absent where the page shows none.
struct NoticeText {
    NoticeKind kind = NoticeKind::Success;
    QString title;
    QString message;
};

// What differs between the check pages' result operations: operation names, body forms,
// texts and the steps they send the page to. One row per page kind; one piece of code
// (CheckResults) serves them all.
struct CheckResultKind {
    QString name;
    QString reportOperation;
    QString scoreOperation;
    QString draftOperation;
    QString draftSaveOperation;
    QString statementOperation;
    QString statementSaveOperation;
    bool draftIsMultipart = true; // else a JSON body without the map image or the PDF
    QString uploadType;           // "tipe" of the scan upload; empty: the page uploads no scan

    FailureText reportFailure;
    NoticeText scoreSaved;
    FailureText scoreFailure;
    std::optional<NoticeText> draftMade;
    FailureText draftFailure;
    NoticeText draftSavedNotice;
    bool draftSavedNoticeCarriesStatus = false;
    // None: a second "Selesai" during the save sends nothing and says nothing.
    std::optional<NoticeText> draftAlreadySaved;
    FailureText draftSaveFailure;
    std::optional<NoticeText> statementMade;
    FailureText statementFailure;
    NoticeText statementSavedNotice;
    NoticeText statementAlreadySaved;
    FailureText statementSaveFailure;
    NoticeText scanUploaded;
    FailureText scanUploadFailure;

    // The measurement pages: the statement travels as a multipart form with the map image
    // ("peta.png" with the request, "kesesuaian.pdf" with the save), and its save sets no busy
    // mark and leaves the step where it is when it fails.
    bool statementIsMultipart = false;
    // The success notice of a save carries the service's answer text as its message.
    bool savedNoticeIsAnswer = false;
    // A save answered 409 shows the answer's text in the page's message dialog.
    bool conflictShowsDialog = false;
    // A failed save clears the draft's busy mark: the next build of the draft view asks again.
    bool failedSaveAsksNewDraft = false;

    int reportFailedStep = 1;
    int documentFailedStep = 3; // a draft or statement that cannot be made or saved
    // The step of a failed draft or statement request, and of "Kembali", while the page has
    // no map image of its own; none: documentFailedStep.
    std::optional<int> documentStepWithoutMapImage;
    // "Kembali" of the statement view forgets the statement, so that a return asks again.
    bool statementBackAsksAgain = true;
    int scanViewStep = 9;
    int scanBackStep = 8; // the view of the signed document
    std::optional<int> scanUploadedStep;
};

extern const CheckResultKind landBookResults;
extern const CheckResultKind strataBookResults;
extern const CheckResultKind mortgageBookResults;
extern const CheckResultKind surveyDocumentResults;
extern const CheckResultKind floorPlanResults;

// What a window closed while "Revisi" of this kind is on its way says it waits for.
QString revisionAwaited(const CheckResultKind& kind);
