#pragma once

#include <QString>

// The office chosen at login as requests carry it: the stored office id deciphered and
// enciphered for sending. Throws CipherError when the stored value cannot be deciphered.
QString officeIdParam();
