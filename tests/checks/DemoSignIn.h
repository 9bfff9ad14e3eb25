#pragma once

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
