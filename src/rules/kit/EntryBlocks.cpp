#include "rules/kit/EntryBlocks.h"

void checkEntryHasNoLandRight(EntryFindings& out, const std::optional<QList<LandRight>>& rights,
                              const QString& head)
{
    if (!rights)
        return;
    for (const LandRight& r : *rights) {
        if (isNotDeletedRecord(r.STATUSHAPUS) && r.HAKATASTANAHID == out.entry().CATATANID) {
            out.add(head + QStringLiteral(") memiliki Hak Atas Tanah"), Category::Struktur);
            return;
        }
    }
}

qsizetype landRightsOfEntry(const std::optional<QList<LandRight>>& rights, const QString& entryId)
{
    if (!rights)
        return 0;
    return std::count_if(rights->begin(), rights->end(),
                         [&](const LandRight& r) { return r.HAKATASTANAHID == entryId; });
}

void checkEntryLandRightLink(EntryFindings& out, const std::optional<QList<LandRight>>& rights)
{
    if (landRightsOfEntry(rights, out.entry().CATATANID) != 1)
        out.add(QStringLiteral("Catatan ") + out.label() + QStringLiteral(" tidak memiliki hak atas tanah"),
                Category::Kelengkapan);
}

void checkSignerFields(FindingSink sink, const QString& label, const std::optional<QString>& name,
                       const std::optional<QString>& position, const std::optional<QString>& date)
{
    if (!name)
        sink.add(label + QStringLiteral(" belum dilengkapi nama penandatangan"), Category::Kelengkapan);
    if (!position)
        sink.add(label + QStringLiteral(" belum dilengkapi jabatan penandatangan"),
                 Category::Kelengkapan);
    if (!date)
        sink.add(label + QStringLiteral(" belum dilengkapi tanggal penandatanganan"),
                 Category::Kelengkapan);
}

namespace {
QString inParens(const EntryFindings& out, const char* text)
{
    return QString::fromUtf8(text) + out.sequenceText() + QStringLiteral(") belum terisi");
}
} // namespace

void checkLetterFields(EntryFindings& out, const Letter& letter)
{
    if (!letter.TIPE)
        out.add(inParens(out, "Tipe Surat ("), Category::Kelengkapan);
    if (isMissingText(letter.NOMOR))
        out.add(inParens(out, "Nomor Surat ("), Category::Kelengkapan);
    if (isMissingText(letter.TANGGAL))
        out.add(inParens(out, "Tanggal Surat ("), Category::Kelengkapan);
    if (isMissingText(letter.PEMBUATDOKUMEN))
        out.add(inParens(out, "Penanda Tangan surat ("), Category::Kelengkapan);
    if (isMissingText(letter.SELAKU))
        out.add(QStringLiteral("Surat belum memiliki selaku (") + out.sequenceText()
                    + QLatin1Char(')'),
                Category::Kelengkapan);
}

void checkDeedFields(EntryFindings& out, const Deed& deed, DeedSigner signer)
{
    if (isMissingText(deed.NOMOR))
        out.add(inParens(out, "Nomor Akta ("), Category::Kelengkapan);
    if (isMissingText(deed.TANGGAL))
        out.add(inParens(out, "Tanggal Akta ("), Category::Kelengkapan);
    const auto& who = signer == DeedSigner::NamaNotaris ? deed.NAMANOTARIS : deed.PEMBUATDOKUMENID;
    if (isMissingText(who))
        out.add(inParens(out, "Penanda Tangan akta ("), Category::Kelengkapan);
}

void checkCourtRulingFields(EntryFindings& out, const CourtRuling& ruling)
{
    if (isMissingText(ruling.NOMOR))
        out.add(inParens(out, "Nomor Putusan Pengadilan ("), Category::Kelengkapan);
    if (isMissingText(ruling.TANGGAL))
        out.add(inParens(out, "Tanggal Putusan Pengadilan ("), Category::Kelengkapan);
    if (isMissingText(ruling.PEMBUATDOKUMEN))
        out.add(inParens(out, "Penanda Tangan putusan pengadilan ("), Category::Kelengkapan);
}

void checkDecreeFields(EntryFindings& out, const Decree& decree)
{
    if (isMissingText(decree.NOMOR))
        out.add(inParens(out, "Nomor Surat Keputusan ("), Category::Kelengkapan);
    if (isMissingText(decree.TANGGAL))
        out.add(inParens(out, "Tanggal Surat Keputusan ("), Category::Kelengkapan);
    if (isMissingText(decree.NAMAPEGAWAI))
        out.add(inParens(out, "Penanda Tangan Surat Keputusan ("), Category::Kelengkapan);
}

void checkRegulationFields(EntryFindings& out, const Regulation& regulation)
{
    if (isMissingText(regulation.NOMOR))
        out.add(inParens(out, "Nomor Peraturan ("), Category::Kelengkapan);
    if (isMissingText(regulation.TANGGAL))
        out.add(inParens(out, "Tanggal Peraturan ("), Category::Kelengkapan);
    if (isMissingText(regulation.TENTANG))
        out.add(inParens(out, "Uraian peraturan ("), Category::Kelengkapan);
    if (isMissingText(regulation.NAMAKETENTUAN))
        out.add(inParens(out, "Nama peraturan ("), Category::Kelengkapan);
}

namespace {

bool present(const BasisDocuments& d, BasisKind k)
{
    switch (k) {
    case BasisKind::Letters: return d.letters.has_value();
    case BasisKind::Deeds: return d.deeds.has_value();
    case BasisKind::CourtRulings: return d.courtRulings.has_value();
    case BasisKind::Decrees: return d.decrees.has_value();
    case BasisKind::Regulations: return d.regulations.has_value();
    }
    return false;
}

bool filled(const BasisDocuments& d, BasisKind k)
{
    switch (k) {
    case BasisKind::Letters: return d.letters && !d.letters->isEmpty();
    case BasisKind::Deeds: return d.deeds && !d.deeds->isEmpty();
    case BasisKind::CourtRulings: return d.courtRulings && !d.courtRulings->isEmpty();
    case BasisKind::Decrees: return d.decrees && !d.decrees->isEmpty();
    case BasisKind::Regulations: return d.regulations && !d.regulations->isEmpty();
    }
    return false;
}

const char* confirmation(BasisKind k)
{
    switch (k) {
    case BasisKind::Letters: return ") memiliki surat";
    case BasisKind::Deeds: return ") memiliki akta";
    case BasisKind::CourtRulings: return ") memiliki penetapan pengadilan";
    case BasisKind::Decrees: return ") memiliki surat keputusan";
    case BasisKind::Regulations: return ") memiliki peraturan";
    }
    return "";
}

} // namespace

void checkBasisDocuments(EntryFindings& out, const BasisDocuments& docs,
                         const BasisSettings& settings)
{
    static const BasisKind order[] = {BasisKind::Letters, BasisKind::Deeds,
                                      BasisKind::CourtRulings, BasisKind::Decrees,
                                      BasisKind::Regulations};
    for (BasisKind k : order) {
        if (!settings.kinds.contains(k) || !present(docs, k))
            continue;
        for (BasisKind rival : settings.rivals.value(k)) {
            if (rival != k && filled(docs, rival)) {
                out.add(settings.head + QStringLiteral(") memiliki alas hak lebih dari satu"),
                        Category::Kelengkapan);
                break;
            }
        }
        out.addPassed(settings.head + QString::fromUtf8(confirmation(k)), Category::Kelengkapan);
        switch (k) {
        case BasisKind::Letters:
            for (const Letter& l : *docs.letters)
                checkLetterFields(out, l);
            break;
        case BasisKind::Deeds:
            for (const Deed& d : *docs.deeds)
                checkDeedFields(out, d, settings.deedSigner);
            break;
        case BasisKind::CourtRulings:
            for (const CourtRuling& r : *docs.courtRulings)
                checkCourtRulingFields(out, r);
            break;
        case BasisKind::Decrees:
            for (const Decree& d : *docs.decrees)
                checkDecreeFields(out, d);
            break;
        case BasisKind::Regulations:
            for (const Regulation& r : *docs.regulations)
                checkRegulationFields(out, r);
            break;
        }
        return;
    }
    out.add(settings.head + settings.noneText, Category::Kelengkapan);
}
