#include "rules/landbook/LandBookChangeRules.h"

#include "rules/kit/ChangeBlocks.h"
#include "rules/kit/EntryBlocks.h"
#include "rules/kit/EntryTexts.h"

namespace {

// Blocks, seizures and status quo: the absent-forms rule and the land-right rule, both on the
// entry head.
void checkRestrictionOpening(EntryCheck& check,
                             const std::optional<QList<RegistryFormRef>>& forms)
{
    EntryFindings& out = check.out();
    checkRegistryFormListPresent(out, forms, out.head());
    checkEntryHasNoRight(check, out.head(), LiveRecordRule::AbsentOrZero);
}

// The restriction form rule with DI 303 and DI 307 under the routine's stem.
void checkRestrictionForms(EntryCheck& check, const std::optional<QList<RegistryFormRef>>& forms,
                           const QString& stem, Category several)
{
    EntryFindings& out = check.out();
    checkRegistryFormList(out.sink(), forms,
                          restrictionFormSection(out.stemHead(stem), FormCode::DI303, several,
                                                 FormCode::DI307, several,
                                                 check.exemption));
}

// A block or a seizure of the book, and its lifting with the relation to what it lifts.
void checkRestriction(EntryCheck& check, const std::optional<QList<RegistryFormRef>>& forms,
                      const QString& stem, Category several)
{
    checkRestrictionOpening(check, forms);
    checkRestrictionForms(check, forms, stem, several);
}
void checkRestrictionLifting(EntryCheck& check, const PencabutanBlokirRawRecord& record,
                             const QString& stem, Category several,
                             const RelationCountTexts& relationTexts)
{
    checkRestriction(check, record.rawDaftarIsian, stem, several);
    checkRelationCount(check.out(), record.rawCatatanRelasi, relationTexts);
}

} // namespace

void checkLandUsePermit(EntryCheck& check, const IzinPerubahanPenggunaanTanahRawRecord& record,
                        const RestrictionOptions& options)
{
    EntryFindings& out = check.out();
    checkRestrictionOpening(check, record.rawDaftarIsian);
    RegistryFormSection forms = restrictionFormSection(out.stemHead(QStringLiteral("IPPT (")),
                                                       options.landUseFirstForm, Category::Struktur,
                                                       FormCode::DI307, Category::Struktur,
                                                       check.exemption);
    forms.codes[1].exempt = options.secondFormExempt;
    checkRegistryFormList(out.sink(), record.rawDaftarIsian, forms);
}

void checkLandBookEntryPerubahanPenggunaanTanah(EntryCheck& check,
                                                const IzinPerubahanPenggunaanTanahRawRecord& record)
{
    checkLandUsePermit(check, record, {});
}

void checkLandBookEntryBlokir(EntryCheck& check, const BlokirRawRecord& record)
{
    checkBlokir(check, record, BlokirOptions{});
}

void checkBlokir(EntryCheck& check, const BlokirRawRecord& record, const BlokirOptions& options)
{
    EntryFindings& out = check.out();
    checkRestrictionOpening(check, record.rawDaftarIsian);
    // The letter that asked for the block; its type is not examined.
    if (options.requestLetter && !record.rawSurat) {
        out.add(QStringLiteral("Blokir tidak berelasi dengan surat permintaan blokir"),
                Category::Kelengkapan);
    } else if (options.requestLetter) {
        out.addPassed(out.stemHead(QStringLiteral("Blokir (")) + QStringLiteral(") memiliki surat"),
                      Category::Kelengkapan);
        LetterTexts texts = check.textSet().basis.letters;
        texts.type.clear();
        checkLetterFields(out, *record.rawSurat, texts);
    }
    checkRestrictionForms(check, record.rawDaftarIsian, QStringLiteral("Blokir ("),
                          Category::Kelengkapan);
}

void checkLandBookEntryBlokirKementerian(EntryCheck& check, const BlokirRawRecord&)
{
    checkEntryHasNoRight(check, check.out().head(), LiveRecordRule::AbsentOrZero);
}

void checkLandBookEntryPencabutanBlokir(EntryCheck& check, const PencabutanBlokirRawRecord& record)
{
    checkRestrictionLifting(check, record, QStringLiteral("Pencabutan Blokir ("), Category::Kelengkapan,
                       {QStringLiteral("Blokir yang dicabut oleh pencabutan blokir belum terisi"),
                        Category::Kelengkapan,
                        QStringLiteral("Pencabutan Blokir tidak terikat dengan Catatan Blokir"),
                        QStringLiteral("Pencabutan Blokir terikat dengan satu catatan Blokir"),
                        QStringLiteral("Pencabutan Blokir terikat dengan beberapa Catatan Blokir")});
}

void checkLandBookEntryPencabutanBlokirKementerian(EntryCheck& check,
                                                   const PencabutanBlokirRawRecord& record)
{
    checkEntryHasNoRight(check, check.out().head(), LiveRecordRule::AbsentOrZero);
    checkRelationCount(
        check.out(), record.rawCatatanRelasi,
        {QStringLiteral("Blokir yang dicabut oleh pencabutan blokir kementerian belum terisi"),
         Category::Kelengkapan,
         QStringLiteral("Pencabutan Blokir Kementerian tidak terikat dengan Catatan Blokir Kementerian"),
         QStringLiteral("Pencabutan Blokir Kementerian terikat dengan satu catatan Blokir Kementerian"),
         QStringLiteral("Pencabutan Blokir Kementerian terikat dengan beberapa Catatan Blokir Kementerian")});
}

void checkLandBookEntrySita(EntryCheck& check, const BlokirRawRecord& record)
{
    checkRestriction(check, record.rawDaftarIsian, QStringLiteral("Sita ("), Category::Struktur);
}

void checkLandBookEntryPengangkatanSita(EntryCheck& check, const PencabutanBlokirRawRecord& record)
{
    checkRestrictionLifting(check, record, QStringLiteral("Pencabutan Sita ("), Category::Struktur,
                       {QStringLiteral("Sita yang dicabut oleh pencabutan sita belum terisi"),
                        Category::Struktur,
                        QStringLiteral("Pencabutan Sita tidak terikat dengan Catatan Sita"),
                        QStringLiteral("Pencabutan Sita terikat dengan satu catatan sita"),
                        QStringLiteral("Pencabutan Sita terikat dengan beberapa Catatan Sita")});
}

void checkStatusQuo(EntryCheck& check, const BlokirRawRecord& record, const RestrictionOptions& options)
{
    EntryFindings& out = check.out();
    checkRestrictionOpening(check, record.rawDaftarIsian);
    RegistryFormSection forms = restrictionFormSection(out.stemHead(QStringLiteral("Status Quo (")),
                                                       FormCode::DI303, Category::Struktur,
                                                       FormCode::DI307, Category::Struktur,
                                                       check.exemption);
    forms.codes[1].exempt = options.secondFormExempt;
    checkRegistryFormList(out.sink(), record.rawDaftarIsian, forms);
}

void checkLandBookEntryStatusQuo(EntryCheck& check, const BlokirRawRecord& record)
{
    checkStatusQuo(check, record, {});
}
