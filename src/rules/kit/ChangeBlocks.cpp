#include "rules/kit/ChangeBlocks.h"

#include "rules/kit/LiveRecords.h"

#include <algorithm>

void checkRegistryFormListPresent(EntryFindings& out,
                                  const std::optional<QList<RegistryFormRef>>& forms,
                                  const QString& head)
{
    if (!forms)
        out.add(head + QStringLiteral(") tidak memiliki daftar isian"), Category::Struktur);
}

RegistryFormSection restrictionFormSection(const QString& head, FormCode first,
                                           Category firstSeveral, FormCode second,
                                           Category secondSeveral,
                                           std::function<bool()> exemption)
{
    RegistryFormSection s;
    s.head = head;
    s.absentCategory = Category::Kelengkapan;
    s.emptyPrefix = QStringLiteral("Daftar Isian ");
    s.codes = {{first, firstSeveral, false}, {second, secondSeveral, true}};
    s.exemption = std::move(exemption);
    return s;
}

RegistryFormSection rightsChangeFormSection(const QString& head, std::function<bool()> exemption)
{
    RegistryFormSection s = restrictionFormSection(head, FormCode::DI301, Category::Kelengkapan,
                                                   FormCode::DI208, Category::Struktur,
                                                   std::move(exemption));
    s.codes.append({FormCode::DI307, Category::Struktur, true});
    return s;
}

void checkRelationCount(EntryFindings& out,
                        const std::optional<QList<EntryRelation>>& relations,
                        const RelationCountTexts& texts)
{
    if (!relations)
        out.add(texts.absent, texts.absentCategory);
    else if (relations->isEmpty())
        out.add(texts.empty, Category::Struktur);
    else if (relations->size() == 1)
        out.addPassed(texts.one, Category::Struktur);
    else
        out.addPassed(texts.several, Category::Struktur);
}

bool holdsLiveRightsDocument(const std::optional<QList<RightsDocument>>& documents)
{
    return documents && std::any_of(documents->begin(), documents->end(),
                                    [](const RightsDocument& d) {
                                        return isNotDeletedRecord(d.STATUSHAPUS);
                                    });
}

RenewalDecreeTexts RenewalDecreeTexts::live()
{
    RenewalDecreeTexts t;
    t.expectedType = QStringLiteral("Surat Keputusan Pembaruan");
    t.deletedStem = QStringLiteral("Surat Keputusan Pembaruan Hak (");
    t.deletedEnd = QStringLiteral(") belum ada");
    t.typeMissing = QStringLiteral("Tipe Surat Keputusan Pembaruan Hak belum terisi");
    t.typeWrong = QStringLiteral("Tipe Surat Keputusan Pembaruan Hak tidak sesuai");
    t.numberAndDate = QStringLiteral("Nomor Surat Keputusan Pembaruan Hak dan tanggalnya sudah diisi lengkap");
    t.numberMissing = QStringLiteral("Nomor Surat Keputusan Pembaruan Hak belum diisi");
    t.dateMissing = QStringLiteral("Tanggal Surat Keputusan Pembaruan Hak belum diisi");
    t.signerMissing = QStringLiteral("Penandatangan Surat Keputusan Pembaruan Hak belum diisi");
    t.rightTypeMissing = QStringLiteral("Tipe Hak dalam Surat Keputusan Pembaruan Hak belum diisi");
    t.termMissing = QStringLiteral("Jangka waktu Surat Keputusan Pembaruan Hak belum diisi");
    t.typeMissingLast = QStringLiteral("Tipe Surat Keputusan Pembaruan Hak belum diisi");
    t.termedRightTypes = {2, 3};
    return t;
}

void checkRenewalDecree(EntryFindings& out, const Decree& decree, const RenewalDecreeTexts& t)
{
    // In this table a field is missing only when absent; an empty text counts as filled.
    const FindingSink book = out.sink().withSequence(0);
    if (decree.STATUSHAPUS && *decree.STATUSHAPUS == QLatin1String("1"))
        out.add(out.stemHead(t.deletedStem) + t.deletedEnd, Category::Kelengkapan);
    if (!decree.TIPE)
        book.add(t.typeMissing, Category::Kelengkapan);
    else if (*decree.TIPE != t.expectedType)
        book.add(t.typeWrong, Category::Kelengkapan);
    if (decree.NOMOR && decree.TANGGAL)
        book.add(t.numberAndDate, Category::Kelengkapan, true);
    if (!decree.NOMOR)
        book.add(t.numberMissing, Category::Kelengkapan);
    if (!decree.TANGGAL)
        book.add(t.dateMissing, Category::Kelengkapan);
    if (!decree.NAMAPEGAWAI)
        book.add(t.signerMissing, Category::Kelengkapan);
    if (!decree.TIPEHAKID)
        book.add(t.rightTypeMissing, Category::Kelengkapan);
    else if (t.termedRightTypes.contains(*decree.TIPEHAKID)
             && (!decree.PERIODE || *decree.PERIODE < 1))
        book.add(t.termMissing, Category::Kelengkapan);
    if (!decree.TIPE)
        book.add(t.typeMissingLast, Category::Kelengkapan);
}
