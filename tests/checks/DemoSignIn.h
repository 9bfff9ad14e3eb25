#pragma once

#include "SearchDriver.h"

#include "checks/landbook/LandBookCheckState.h"
#include "checks/landbook/ui/LandBookCheckPage.h"
#include "session/ui/HomePage.h"
#include "session/ui/LoginHarness.h"

// Logs the stand-in's test officer in to the electronic office; the home page, or none.
inline HomePage* signInAsOfficer(LoginHarness& app)
{
    OtpPage* otp = app.passwordStep(TestUsers::officer, TestUsers::officerPassword);
    if (!otp)
        return nullptr;
    app.secondStep(otp, "Kantor Pertanahan Kota Arunika", TestUsers::otp, false);
    if (!waitUntil([&] { return app.signedIn() != nullptr; }))
        return nullptr;
    return qobject_cast<HomePage*>(app.signedIn()->stack()->top());
}

// Signs in, opens "Buku Tanah" from the home page, searches the sample book of that number in
// "Desa Sukamaju" and taps its row; the page once the book's check has run, or none.
inline LandBookCheckPage* openSampleLandBook(LoginHarness& app, const QString& number)
{
    HomePage* home = signInAsOfficer(app);
    if (!home)
        return nullptr;
    home->tiles()[0]->click();
    auto* page = qobject_cast<LandBookCheckPage*>(app.signedIn()->stack()->top());
    if (!page || !waitUntil([&] { return SearchDialog::openOver(page) != nullptr; }))
        return nullptr;
    fillSearchDialog(SearchDialog::openOver(page), {"Desa Sukamaju", "", number});
    if (!waitUntil([&] { return page->showsRows() && page->rowList()->count() == 1; }))
        return nullptr;
    Q_EMIT page->rowList()->itemClicked(page->rowList()->item(0));
    if (!waitUntil([&] { return !page->state().runPending(); }))
        return nullptr;
    return page;
}

// The findings that did not pass, each as its sequence and message, for a failure message.
inline QStringList failedFindings(const QList<Finding>& findings)
{
    QStringList failed;
    for (const Finding& f : findings)
        if (!f.passed)
            failed << QString::number(f.sequence) + u' ' + f.message;
    return failed;
}
