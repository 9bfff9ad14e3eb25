/*
 * Re-enciphers the office id held by SessionStore at each call.
 */
#include "search/OfficeIdParam.h"

#include "session/IdCipher.h"
#include "session/SessionStore.h"

QString officeIdParam()
{
    return IdCipher::reencipher(SessionStore::storedOfficeId());
}
