#pragma once

#include <functional>

class CaptchaBox;
class LandBookCheckState;
class QWidget;

enum class ApprovalDocument { Draft, Statement };

// The approval views of steps 7 to 9, built afresh from the state on every redraw.

// The captcha card: the page's one captcha box (kept across redraws), "Enter captcha" and
// "Validasi Buku Tanah".
QWidget* buildLandBookCaptchaView(LandBookCheckState& state, CaptchaBox* captcha);
// "3. DRAFT PENGESAHAN" with the draft or the statement, "Kembali" and "Selesai".
QWidget* buildLandBookDraftApprovalView(LandBookCheckState& state, ApprovalDocument document);
// The card with the single line "Status Pengesahan: " and the status.
QWidget* buildLandBookStatusView(LandBookCheckState& state);
// "3. Pengesahan": the signed book with its upload, stored check and print actions.
QWidget* buildLandBookApprovalView(LandBookCheckState& state, std::function<void()> pickScan);
// Step 9: the picked scan and "Unggah".
QWidget* buildLandBookUploadView(LandBookCheckState& state);
