#include "documents/CheckResultKind.h"

QString FailureText::forStatus(int status) const
{
    switch (statusForm) {
    case StatusForm::Parenthesised:
        return statusText + QString::number(status) + u')';
    case StatusForm::Appended:
        return statusText + QString::number(status);
    case StatusForm::Bare:
        return statusText;
    }
    return statusText;
}

QString FailureText::forError(const QString& error) const
{
    // The reason is the program's own words, never a number: it goes in parentheses.
    return errorText.isEmpty() ? statusText : errorText + error + u')';
}

namespace {

const QString resultSukses = QStringLiteral("Sukses");
const QString resultPerhatian = QStringLiteral("Perhatian");

CheckResultKind landBookKind()
{
    CheckResultKind k;
    k.name = QStringLiteral("Buku Tanah");
    k.reportOperation = QStringLiteral("createkelengkapanbt");
    k.scoreOperation = QStringLiteral("savekelengkapanbt");
    k.draftOperation = QStringLiteral("getDraft");
    k.draftSaveOperation = QStringLiteral("saveDraft");
    k.statementOperation = QStringLiteral("createkesesuaianbt");
    k.statementSaveOperation = QStringLiteral("savekesesuaianbt");
    k.uploadType = QStringLiteral("BT");
    k.reportFailure = {QStringLiteral("Laporan validasi tidak dapat dibuat ("), StatusForm::Parenthesised,
                       QStringLiteral("Laporan validasi tidak dapat dibuat (")};
    k.scoreSaved = {NoticeKind::Success, resultSukses, QStringLiteral("Skor validasi telah disimpan")};
    k.scoreFailure = {QStringLiteral("Skor validasi gagal didimpan telah disimpan"), StatusForm::Bare, QString()};
    k.draftMade = NoticeText{NoticeKind::Success, resultSukses, QStringLiteral("Buku tanah berhasil dibuat")};
    k.draftFailure = {QStringLiteral("Buku tanah tidak berhasil dibuat"), StatusForm::Bare,
                      QStringLiteral("Buku tanah tidak berhasil dibuat (")};
    k.draftSavedNotice = {NoticeKind::Success, resultSukses, QStringLiteral("Buku tanah telah disimpan")};
    k.draftAlreadySaved = NoticeText{NoticeKind::Warning, resultPerhatian, QStringLiteral("Buku tanah telah disimpan sebelumnya")};
    k.draftSaveFailure = {QStringLiteral("Buku tanah tidak berhasil disimpan ("), StatusForm::Parenthesised,
                          QStringLiteral("Buku tanah tidak berhasil disimpan (")};
    k.statementMade = NoticeText{NoticeKind::Success, resultSukses,
                                 QStringLiteral("Surat pernyataan kesesuaian data berhasil dibuat")};
    k.statementFailure = {QStringLiteral("Surat pernyataan kesesuaian data tidak berhasil dibuat "), StatusForm::Appended,
                          QStringLiteral("Surat pernyataan kesesuaian data tidak berhasil dibuat (")};
    k.statementSavedNotice = {NoticeKind::Success, resultSukses,
                              QStringLiteral("Surat pernyataan kesesuaian data berhasil disimpan")};
    k.statementAlreadySaved = {
        NoticeKind::Warning, resultPerhatian,
        QStringLiteral("Lembar pengesahan alih media buku Tanah telah disimpan sebelumnya, silahkan validasi ulang")};
    k.statementSaveFailure = {QStringLiteral("Surat pernyataan kesesuaian data tidak berhasil disimpan "),
                              StatusForm::Appended,
                              QStringLiteral("Surat pernyataan kesesuaian data tidak berhasil disimpan (")};
    k.scanUploaded = {NoticeKind::Success, resultSukses, QStringLiteral("Buku tanah telah disimpan")};
    k.scanUploadFailure = {QStringLiteral("Buku tanah tidak dapat disimpan "), StatusForm::Appended,
                           QStringLiteral("Buku tanah tidak dapat disimpan (")};
    k.scanUploadedStep = 8;
    return k;
}

CheckResultKind strataBookKind()
{
    CheckResultKind k = landBookKind();
    k.name = QStringLiteral("Satuan Rumah Susun");
    k.statementFailure = {QStringLiteral("Surat pernyataan kesesuaian data tidak berhasil dibuat ("),
                          StatusForm::Parenthesised,
                          QStringLiteral("Surat pernyataan kesesuaian data tidak berhasil dibuat (")};
    k.statementAlreadySaved = {NoticeKind::Warning, resultPerhatian,
                               QStringLiteral("Lembar pengesahan alih HMSRS denah telah disimpan sebelumnya")};
    k.statementSaveFailure = {QStringLiteral("Surat pernyataan kesesuaian data tidak berhasil disimpan ("),
                              StatusForm::Parenthesised,
                              QStringLiteral("Surat pernyataan kesesuaian data tidak berhasil disimpan (")};
    k.statementBackAsksAgain = false;
    k.scanViewStep = 8;
    k.scanBackStep = 7;
    k.scanUploadedStep = 7;
    return k;
}

CheckResultKind mortgageBookKind()
{
    CheckResultKind k = strataBookKind();
    k.name = QStringLiteral("Hak Tanggungan");
    k.draftOperation = QStringLiteral("getDraftBTHT");
    k.draftSaveOperation = QStringLiteral("saveDraftBTHT");
    k.statementOperation = QStringLiteral("createkesesuaianbtht");
    k.draftIsMultipart = false;
    k.uploadType.clear();
    k.draftMade.reset();
    k.draftSavedNotice = {NoticeKind::Success, resultSukses, QStringLiteral("Buku tanah telah disimpan (")};
    k.draftSavedNoticeCarriesStatus = true;
    k.draftAlreadySaved = NoticeText{NoticeKind::Success, resultSukses, QStringLiteral("Buku Tanah sudah disimpan")};
    k.draftSaveFailure = {QStringLiteral("Buku tanah tidak dapat disimpan ("), StatusForm::Parenthesised,
                          QStringLiteral("Buku tanah tidak dapat disimpan (")};
    k.statementMade.reset();
    k.statementFailure = {QStringLiteral("Surat pernyataan tidak dapat dibuat ("), StatusForm::Parenthesised,
                          QStringLiteral("Surat pernyataan tidak dapat dibuat (")};
    k.statementAlreadySaved = {NoticeKind::Warning, resultPerhatian,
                               QStringLiteral("Lembar pengesahan alih media surat ukur telah disimpan sebelumnya")};
    k.scanUploadedStep.reset();
    return k;
}

CheckResultKind surveyDocumentKind()
{
    CheckResultKind k;
    k.name = QStringLiteral("Surat Ukur");
    k.reportOperation = QStringLiteral("createkelengkapansu");
    k.scoreOperation = QStringLiteral("savekelengkapansu");
    k.draftOperation = QStringLiteral("getdraftsu");
    k.draftSaveOperation = QStringLiteral("saveDraftsu");
    k.statementOperation = QStringLiteral("createkesesuaiansu");
    k.statementSaveOperation = QStringLiteral("savekesesuaiansu");
    k.uploadType = QStringLiteral("SU");
    k.statementIsMultipart = true;
    k.savedNoticeIsAnswer = true;
    k.conflictShowsDialog = true;
    k.failedSaveAsksNewDraft = true;
    k.reportFailure = {QStringLiteral("Laporan validasi tidak dapat dibuat ("), StatusForm::Parenthesised,
                       QStringLiteral("Laporan validasi tidak dapat dibuat (")};
    k.scoreSaved = {NoticeKind::Success, resultSukses, QStringLiteral("Skor validasi telah disimpan")};
    k.scoreFailure = {QStringLiteral("Skor validasi gagal didimpan telah disimpan"), StatusForm::Bare, QString()};
    k.draftMade = NoticeText{NoticeKind::Success, resultSukses, QStringLiteral("Surat Ukur berhasil dibuat")};
    k.draftFailure = {QStringLiteral("Surat Ukur tidak berhasil dibuat "), StatusForm::Appended,
                      QStringLiteral("Surat Ukur tidak berhasil dibuat (")};
    // The message is the service's answer.
    k.draftSavedNotice = {NoticeKind::Success, resultPerhatian, QString()};
    k.draftAlreadySaved = NoticeText{NoticeKind::Warning, resultPerhatian, QStringLiteral("Surat Ukur telah disimpan sebelumnya")};
    k.draftSaveFailure = {QStringLiteral("Surat ukur tidak berhasil disimpan "), StatusForm::Appended,
                          QStringLiteral("Surat ukur tidak berhasil disimpan (")};
    k.statementMade = NoticeText{NoticeKind::Success, resultSukses,
                                 QStringLiteral("Surat pernyataan kesesuaian data berhasil dibuat")};
    k.statementFailure = {QStringLiteral("Surat pernyataan kesesuaian data tidak berhasil dibuat "), StatusForm::Appended,
                          QStringLiteral("Surat pernyataan kesesuaian data tidak berhasil dibuat (")};
    k.statementSavedNotice = {NoticeKind::Success, resultPerhatian, QString()};
    k.statementAlreadySaved = {NoticeKind::Warning, resultPerhatian,
                               QStringLiteral("Lembar pengesahan alih media surat ukur telah disimpan sebelumnya")};
    k.statementSaveFailure = {QStringLiteral("Surat pernyataan kesesuaian data tidak berhasil disimpan "),
                              StatusForm::Appended,
                              QStringLiteral("Surat pernyataan kesesuaian data tidak berhasil disimpan (")};
    k.scanUploaded = {NoticeKind::Success, resultSukses, QStringLiteral("Surat ukur telah disimpan")};
    k.scanUploadFailure = {QStringLiteral("Surat ukur tidak dapat disimpan "), StatusForm::Appended,
                           QStringLiteral("Surat ukur tidak dapat disimpan (")};
    k.statementBackAsksAgain = false;
    k.scanViewStep = 8;
    k.scanBackStep = 6; // the approval card
    return k;
}

CheckResultKind floorPlanKind()
{
    CheckResultKind k = surveyDocumentKind();
    k.name = QStringLiteral("Gambar Denah");
    k.reportOperation = QStringLiteral("createkelengkapangd");
    k.savedNoticeIsAnswer = false;
    k.conflictShowsDialog = false;
    k.failedSaveAsksNewDraft = false;
    k.scoreFailure = {QStringLiteral("Skor validasi gagal didimpan telah disimpan "), StatusForm::Appended,
                      QStringLiteral("Skor validasi gagal didimpan telah disimpan (")};
    k.draftFailure = {QStringLiteral("Gambar denah tidak berhasil dibuat "), StatusForm::Appended,
                      QStringLiteral("Gambar denah tidak berhasil dibuat (")};
    k.draftSavedNotice = {NoticeKind::Success, resultSukses, QStringLiteral("Gambar denah telah disimpan")};
    k.draftAlreadySaved.reset();
    k.draftSaveFailure = {QStringLiteral("Gambar denah tidak berhasil disimpan ("), StatusForm::Parenthesised,
                          QStringLiteral("Gambar denah tidak berhasil disimpan (")};
    k.statementSavedNotice = {NoticeKind::Success, resultSukses,
                              QStringLiteral("Surat pernyataan kesesuaian data berhasil disimpan")};
    k.statementAlreadySaved = {NoticeKind::Warning, resultPerhatian,
                               QStringLiteral("Lembar pengesahan alih media gambar denah telah disimpan sebelumnya")};
    k.scanUploaded = {NoticeKind::Success, resultSukses, QStringLiteral("Gambar denah telah disimpan")};
    k.scanUploadFailure = {QStringLiteral("Gambar denah tidak dapat disimpan "), StatusForm::Appended,
                           QStringLiteral("Gambar denah tidak dapat disimpan (")};
    k.documentStepWithoutMapImage = 2;
    return k;
}

} // namespace

const CheckResultKind landBookResults = landBookKind();
const CheckResultKind strataBookResults = strataBookKind();
const CheckResultKind mortgageBookResults = mortgageBookKind();
const CheckResultKind surveyDocumentResults = surveyDocumentKind();
const CheckResultKind floorPlanResults = floorPlanKind();

QString revisionAwaited(const CheckResultKind& kind)
{
    return QStringLiteral("pembukaan ") + kind.name + QStringLiteral(" untuk revisi");
}
