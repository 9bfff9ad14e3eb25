/*
 * Gives the shared step builders land-book names, so that the page calls them with its own state
 * type; each function passes its arguments on and returns the widget it gets, adding nothing.
 */
#pragma once

#include "checks/landbook/LandBookCheckState.h"
#include "checks/ui/BookApprovalViews.h"
#include "checks/ui/BookStepViews.h"

// The step views of the land-book page under their own names: the shared views over its state.

inline QWidget* buildLandBookEvaluationView(LandBookCheckState& state) { return buildEvaluationView(state); }
// The PDF view is passed by reference and stays the caller's.
inline QWidget* buildLandBookReportView(LandBookCheckState& state, StepPdfView& pdfView)
{
    return buildReportView(state, pdfView);
}
inline QWidget* buildLandBookVerificationView(LandBookCheckState& state) { return buildVerificationView(state); }
inline QWidget* buildLandBookCaptchaView(LandBookCheckState& state, CaptchaBox* captcha)
{
    return buildCaptchaView(state, captcha);
}
inline QWidget* buildLandBookDraftApprovalView(LandBookCheckState& state, ApprovalDocument document,
                                               StepPdfView& pdfView)
{
    return buildDraftApprovalView(state, document, pdfView);
}
inline QWidget* buildLandBookStatusView(LandBookCheckState& state) { return buildStatusView(state); }
// The shared builder behind this one is named for the signed book; pickScan is moved on, as this
// function has no further use for it.
inline QWidget* buildLandBookApprovalView(LandBookCheckState& state, std::function<void()> pickScan)
{
    return buildSignedBookView(state, std::move(pickScan));
}
inline QWidget* buildLandBookUploadView(LandBookCheckState& state, StepPdfView& pdfView)
{
    return buildUploadView(state, pdfView);
}
