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
    k.draftAlreadySaved = {NoticeKind::Warning, resultPerhatian, QStringLiteral("Buku tanah telah disimpan sebelumnya")};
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
    k.draftAlreadySaved = {NoticeKind::Success, resultSukses, QStringLiteral("Buku Tanah sudah disimpan")};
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

} // namespace

const CheckResultKind landBookResults = landBookKind();
const CheckResultKind strataBookResults = strataBookKind();
const CheckResultKind mortgageBookResults = mortgageBookKind();
