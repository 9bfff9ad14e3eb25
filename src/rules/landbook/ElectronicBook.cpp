#include "rules/landbook/ElectronicBook.h"

#include "models/BookDetails.h"
#include "rules/kit/BookLevelRules.h"
#include "rules/kit/EntryFindings.h"

bool isElectronicCertificateBook(LandBookDetail& d)
{
    return isElectronicCertificateBookOf(d, NoEntries::Fail);
}

bool electronicBookExemption(LandBookDetail& detail, const QString& selectedRowProcessStatus)
{
    return isElectronicCertificateBook(detail)
           && selectedRowProcessStatus == QLatin1String("Elektronik");
}
