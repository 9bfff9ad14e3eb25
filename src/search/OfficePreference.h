#pragma once

#include <QString>

// The office chosen at login, as the preferences store keeps it (enciphered with
// encryptOfficeId under "kantorid"); empty when nothing is stored.
QString storedOfficeId();

// The stored office id as requests carry it: deciphered and enciphered for sending.
// Throws CipherError when the stored value cannot be deciphered.
QString officeIdParam();
