#include "session/ExpiredSession.h"

QString expiredSessionMessage()
{
    return QStringLiteral("Sessi anda sudah berakhir, silahkan logout dan login kembali");
}
