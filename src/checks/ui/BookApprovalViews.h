#pragma once

#include <functional>

class CaptchaBox;
class StepPdfView;
class BookCheckState;
class QWidget;

enum class ApprovalDocument { Draft, Statement };

// The approval views of the book check pages, built afresh from the state on every redraw.

// The captcha card: the page's one captcha box (kept across redraws), "Enter captcha" and
// "Validasi Buku Tanah".
QWidget* buildCaptchaView(BookCheckState& state, CaptchaBox* captcha);
// The draft or the statement (in the page's PDF view) under the page's title, "Kembali" and
// "Selesai".
QWidget* buildDraftApprovalView(BookCheckState& state, ApprovalDocument document, StepPdfView& pdfView);
// The card with the single line "Status Pengesahan: " and the status.
QWidget* buildStatusView(BookCheckState& state);
// "3. Pengesahan": the signed book with its upload, stored check and print actions; printDraft
// opens the print dialog on the draft where "Cetak" prints at once.
QWidget* buildSignedBookView(BookCheckState& state, std::function<void()> pickScan,
                             std::function<void()> printDraft = {});
// The upload step: the picked scan (in the page's PDF view) and "Unggah".
QWidget* buildUploadView(BookCheckState& state, StepPdfView& pdfView);
