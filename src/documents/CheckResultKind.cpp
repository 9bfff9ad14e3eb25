#include "documents/CheckResultKind.h"

QString FailureText::forStatus(int status) const
{
    const QString reason = QString::number(status);
    switch (form) {
    case ReasonForm::Parenthesised:
        return stem + reason + u')';
    case ReasonForm::ParenthesisedStatusAppendedError:
        return stem + u'(' + reason + u')';
    case ReasonForm::Appended:
        return stem + reason;
    case ReasonForm::Bare:
    case ReasonForm::BareStatusAppendedError:
        return stem;
    }
    return stem;
}

QString FailureText::forError(const QString& error) const
{
    // The error is the program's own words, never a number: it goes in parentheses even where
    // a status is appended bare.
    switch (form) {
    case ReasonForm::Parenthesised:
        return stem + error + u')';
    case ReasonForm::Appended:
    case ReasonForm::ParenthesisedStatusAppendedError:
        return stem + u'(' + error + u')';
    case ReasonForm::Bare:
        return stem;
    case ReasonForm::BareStatusAppendedError:
        return stem + QStringLiteral(" (") + error + u')';
    }
    return stem;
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
    k.reportFailure = {QStringLiteral("Laporan validasi tidak dapat dibuat ("), ReasonForm::Parenthesised};
    k.scoreSaved = {NoticeKind::Success, resultSukses, QStringLiteral("Skor validasi telah disimpan")};
    k.scoreFailure = {QStringLiteral("Skor validasi gagal didimpan telah disimpan"), ReasonForm::Bare};
    k.draftMade = NoticeText{NoticeKind::Success, resultSukses, QStringLiteral("Buku tanah berhasil dibuat")};
    k.draftFailure = {QStringLiteral("Buku tanah tidak berhasil dibuat"), ReasonForm::BareStatusAppendedError};
    k.draftSavedNotice = {NoticeKind::Success, resultSukses, QStringLiteral("Buku tanah telah disimpan")};
    k.draftAlreadySaved = {NoticeKind::Warning, resultPerhatian, QStringLiteral("Buku tanah telah disimpan sebelumnya")};
    k.draftSaveFailure = {QStringLiteral("Buku tanah tidak berhasil disimpan "),
                          ReasonForm::ParenthesisedStatusAppendedError};
    k.statementMade = NoticeText{NoticeKind::Success, resultSukses,
                                 QStringLiteral("Surat pernyataan kesesuaian data berhasil dibuat")};
    k.statementFailure = {QStringLiteral("Surat pernyataan kesesuaian data tidak berhasil dibuat "), ReasonForm::Appended};
    k.statementSavedNotice = {NoticeKind::Success, resultSukses,
                              QStringLiteral("Surat pernyataan kesesuaian data berhasil disimpan")};
    k.statementAlreadySaved = {
        NoticeKind::Warning, resultPerhatian,
        QStringLiteral("Lembar pengesahan alih media buku Tanah telah disimpan sebelumnya, silahkan validasi ulang")};
    k.statementSaveFailure = {QStringLiteral("Surat pernyataan kesesuaian data tidak berhasil disimpan "),
                              ReasonForm::Appended};
    k.scanUploaded = {NoticeKind::Success, resultSukses, QStringLiteral("Buku tanah telah disimpan")};
    k.scanUploadFailure = {QStringLiteral("Buku tanah tidak dapat disimpan "), ReasonForm::Appended};
    k.scanUploadedStep = 8;
    return k;
}

CheckResultKind strataBookKind()
{
    CheckResultKind k = landBookKind();
    k.name = QStringLiteral("Satuan Rumah Susun");
    k.statementFailure = {QStringLiteral("Surat pernyataan kesesuaian data tidak berhasil dibuat ("),
                          ReasonForm::Parenthesised};
    k.statementAlreadySaved = {NoticeKind::Warning, resultPerhatian,
                               QStringLiteral("Lembar pengesahan alih HMSRS denah telah disimpan sebelumnya")};
    k.statementSaveFailure = {QStringLiteral("Surat pernyataan kesesuaian data tidak berhasil disimpan ("),
                              ReasonForm::Parenthesised};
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
    k.draftSaveFailure = {QStringLiteral("Buku tanah tidak dapat disimpan ("), ReasonForm::Parenthesised};
    k.statementMade.reset();
    k.statementFailure = {QStringLiteral("Surat pernyataan tidak dapat dibuat ("), ReasonForm::Parenthesised};
    k.statementAlreadySaved = {NoticeKind::Warning, resultPerhatian,
                               QStringLiteral("Lembar pengesahan alih media surat ukur telah disimpan sebelumnya")};
    k.scanUploadedStep.reset();
    return k;
}

} // namespace

const CheckResultKind landBookResults = landBookKind();
const CheckResultKind strataBookResults = strataBookKind();
const CheckResultKind mortgageBookResults = mortgageBookKind();
