#include "rules/landbook/BookRules.h"

#include "rules/landbook/ElectronicBook.h"
#include "rules/kit/BookLevelRules.h"
#include "rules/kit/BookRuleContext.h"
#include "models/BookDetails.h"
#include "rules/kit/EntryBlocks.h"
#include "rules/kit/RegistryFormChecks.h"

#include <stdexcept>

namespace {

const QStringList kOrigins{
    QStringLiteral("Konversi"), QStringLiteral("Pengakuan Hak"), QStringLiteral("Pemberian Hak"),
    QStringLiteral("Pemecahan"), QStringLiteral("Penggabungan"), QStringLiteral("Pemisahan"),
    QStringLiteral("Perubahan Hak"), QStringLiteral("Pembaruan Hak"), QStringLiteral("Wakaf"),
    QStringLiteral("Pemberian Hak Diatas Hak"), QStringLiteral("Pendaftaran Hak Diatas Hak"),
    QStringLiteral("Ganti Desa"), QStringLiteral("Penggantian Sertipikat"),
    QStringLiteral("Perpanjangan Hak Lanjutan"), QStringLiteral("Pembaruan Hak Lanjutan"),
    QStringLiteral("Perpanjangan Hak Tanah Bersama Lanjutan"),
    QStringLiteral("Pembaruan Hak Tanah Bersama Lanjutan")};

QStringList derivedOrigins()
{
    QStringList d = kOrigins.mid(3);
    d.removeAll(QStringLiteral("Wakaf"));
    return d;
}

bool upperIn(const QString& text, std::initializer_list<const char*> names)
{
    const QString u = text.toUpper();
    for (const char* n : names)
        if (u == QLatin1String(n))
            return true;
    return false;
}

const QStringList kGrantTypes{
    QStringLiteral("Surat Keputusan Pengakuan Hak"), QStringLiteral("Surat Keputusan Pemberian Hak"),
    QStringLiteral("Surat Keputusan Penegasan Tanah Wakaf"),
    QStringLiteral("Surat Keputusan Perubahan Hak"), QStringLiteral("Surat Keputusan Hak Diatas Hak"),
    QStringLiteral("Surat Keputusan Redistribusi"), QStringLiteral("Surat Keputusan Konsolidasi"),
    QStringLiteral("Surat Keputusan Konfirmasi")};

const QList<QPair<QString, QString>> kDecreeTypes{
    {QStringLiteral("DI310"), QStringLiteral("DI310")},
    {QStringLiteral("SK1"), QStringLiteral("Surat Keputusan Pengakuan Hak")},
    {QStringLiteral("SK2"), QStringLiteral("Surat Keputusan Pemberian Hak")},
    {QStringLiteral("SK3"), QStringLiteral("Surat Keputusan Perubahan Hak")},
    {QStringLiteral("SK4"), QStringLiteral("Surat Keputusan Hak Diatas Hak")},
    {QStringLiteral("SK5"), QStringLiteral("Surat Keputusan Perpanjangan")},
    {QStringLiteral("SK6"), QStringLiteral("Surat Keputusan Pembaruan")},
    {QStringLiteral("SK7"), QStringLiteral("Surat Keputusan Penghapusan Hak")},
    {QStringLiteral("SK8"), QStringLiteral("Surat Keputusan Redistribusi")},
    {QStringLiteral("SK9"), QStringLiteral("Surat Keputusan Konsolidasi")},
    {QStringLiteral("SK10"), QStringLiteral("Surat Keputusan Ganti Nama")},
    {QStringLiteral("SK11"), QStringLiteral("Surat Keputusan Konfirmasi")},
    {QStringLiteral("SK12"), QStringLiteral("Surat Keputusan Pembatalan Hak")},
    {QStringLiteral("SK13"), QStringLiteral("Surat Keputusan Penetapan Tanah Musnah")},
    {QStringLiteral("SK14"), QStringLiteral("Surat Keputusan Penegasan Tanah Wakaf")}};

} // namespace

void checkLandBookGrantDecrees(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    const FindingSink sink = out;
    const QList<Decree>& decrees = detail.rawSuratKeputusan.value();
    const auto K = Category::Kelengkapan;
    if (decrees.isEmpty()) {
        sink.add(QStringLiteral("Surat Keputusan Pemberian Hak belum terisi atau tidak valid"), K);
        return;
    }
    const auto grants = std::count_if(decrees.begin(), decrees.end(), [](const Decree& d) {
        return d.TIPE && kGrantTypes.contains(*d.TIPE);
    });
    if (grants > 1) {
        sink.add(QStringLiteral("Buku tanah terikat ") + QString::number(decrees.size())
                     + QStringLiteral(" Surat Keputusan"),
                 K);
        return;
    }
    for (const Decree& d : decrees) {
        const QString name = d.TIPE.value_or(QStringLiteral("-"));
        if (!d.PERIODE)
            sink.add(QStringLiteral("Surat Keputusan tidak memiliki jangka waktu"), K);
        if (!d.TIPE) {
            sink.add(QStringLiteral("Tipe Surat Keputusan tidak terisi"), K);
        } else {
            const auto known = std::find_if(kDecreeTypes.begin(), kDecreeTypes.end(),
                                            [&](const auto& p) { return p.second == *d.TIPE; });
            if (known != kDecreeTypes.end()) {
                const auto code = std::find_if(kDecreeTypes.begin(), kDecreeTypes.end(),
                                               [&](const auto& p) { return d.TIPEDOKUMENID == p.first; });
                if (code == kDecreeTypes.end())
                    sink.add(QStringLiteral("Tipe dokumen surat keputusan tidak valid (")
                                 + d.TIPEDOKUMENID.value_or(QStringLiteral("-")) + QStringLiteral(" )"),
                             K);
                else if (code->second != *d.TIPE)
                    sink.add(QStringLiteral("Tipe dokumen surat keputusan : ") + *d.TIPE
                                 + QStringLiteral(" tidak sesuai dengan tipe surat keputusan"),
                             K);
            } else {
                sink.add(QStringLiteral("Tipe Surat Keputusan : ") + *d.TIPE + QStringLiteral(" Tidak Sesuai"), K);
            }
        }
        if (d.NOMOR && d.TANGGAL)
            sink.add(QStringLiteral("Nomor ") + name + QStringLiteral(" dan tanggalnya sudah diisi lengkap"), K, true);
        if (!d.NOMOR)
            sink.add(QStringLiteral("Nomor ") + name + QStringLiteral(" belum diisi"), K);
        if (!d.TANGGAL)
            sink.add(QStringLiteral("Tanggal ") + name + QStringLiteral(" belum diisi"), K);
        if (!d.NAMAPEGAWAI)
            sink.add(QStringLiteral("Penandatangan ") + name + QStringLiteral(" belum diisi"), K);
        if (!d.TIPEHAKID)
            sink.add(QStringLiteral("Tipe Hak dalam ") + name + QStringLiteral(" belum diisi"), K);
        else if ((*d.TIPEHAKID == 2 || *d.TIPEHAKID == 3) && (!d.PERIODE || *d.PERIODE < 1))
            sink.add(QStringLiteral("Jangka waktu ") + name + QStringLiteral(" belum diisi"), K);
    }
}

void checkLandBookDi202(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    FormCodeCheck c;
    c.codes = {QStringLiteral("DI202")};
    c.numberMissing = QStringLiteral("Nomor DI 202 belum terisi");
    c.yearMissing = QStringLiteral("Tahun DI 202 belum terisi");
    c.dateMissing = QStringLiteral("Tanggal DI 202 belum terisi");
    c.none = QStringLiteral("Buku Tanah tidak memiliki DI202");
    c.several = QStringLiteral("Buku Tanah memiliki DI202 lebih dari satu");
    checkRegistryFormCode(out, detail.rawDIDokumen.value(), c);
}

void checkLandBookWakafTitle(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    const LandBookDetail& d = detail;
    const QList<TitleBasis>& titles = d.rawAlasHak.value();
    const bool pledge = std::any_of(titles.begin(), titles.end(), [](const TitleBasis& t) {
        return t.TIPE == QStringLiteral("Akta Ikrar Wakaf")
               || t.TIPE == QStringLiteral("Akta Pengganti Akta Ikrar Wakaf");
    });
    if (!pledge)
        out.add(QStringLiteral("Wakaf tidak memiliki akta ikrar wakaf"), Category::Struktur);
    const bool hasDi202 = d.rawDIDokumen && std::any_of(d.rawDIDokumen->begin(), d.rawDIDokumen->end(),
                                                        [](const RegistryForm& f) { return f.KODEDI == QStringLiteral("DI202"); });
    if (d.rawSuratKeputusan && !d.rawSuratKeputusan->isEmpty())
        checkLandBookGrantDecrees(detail, out, ctx);
    else if (hasDi202)
        checkLandBookDi202(detail, out, ctx);
    else if (d.rawSuratKeputusan)
        checkLandBookGrantDecrees(detail, out, ctx);
    else
        out.add(QStringLiteral("Wakaf tidak memiliki DI202 atau Surat Keputusan"), Category::Kelengkapan);
}

void checkLandBookFirstEntry(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    LandBookDetail& d = detail;
    const FindingSink sink = out;
    const auto K = Category::Kelengkapan;
    const std::optional<RegisterEntry> first = checkBookFirstEntryHead(d, sink);
    if (!first)
        return;
    const RegisterEntry& F = *first;
    if (F.TIPE) {
        const QString T = *F.TIPE;
        const QString fType = *F.TIPE;
        if (kOrigins.contains(T)) {
            sink.add(QStringLiteral("Asal hak telah terisi yaitu: ") + T, K, true);
            if (derivedOrigins().contains(T)) {
                if (!d.rawHakInduk)
                    sink.add(QStringLiteral("Asal hak catatan ") + T + QStringLiteral(" belum terisi"), K);
            } else {
                sink.add(QStringLiteral("Asal hak catatan ") + T + QStringLiteral(" telah terisi"), K, true);
            }
        } else {
            sink.add(QStringLiteral("Asal hak telah terisi yaitu: ") + T + QStringLiteral(" namun tidak valid"), K);
        }
        if (upperIn(T, {"PEMECAHAN", "PENGGABUNGAN", "PEMISAHAN", "PEMBERIAN HAK DIATAS HAK",
                        "PENDAFTARAN HAK DIATAS HAK", "HAK DIATAS HAK", "GANTI DESA",
                        "PENGGANTIAN SERTIPIKAT", "PERUBAHAN HAK", "PENINGKATAN HAK",
                        "PENURUNAN HAK", "PEMBARUAN HAK"})
            && (!d.rawHakInduk || d.rawHakInduk->isEmpty()))
            sink.add(QStringLiteral("Persil induk belum diisi"), K);
        if (upperIn(fType, {"KONVERSI", "PENGAKUAN HAK", "PEMECAHAN", "PEMISAHAN", "PENGGABUNGAN",
                            "GANTI DESA", "PENGGANTIAN SERTIPIKAT", "PENDAFTARAN HAK DIATAS HAK",
                            "PERUBAHAN HAK", "PENINGKATAN HAK", "PENURUNAN HAK"})) {
            sortEntriesBySequenceDescending(d.rawCatatan.value());
            QString currentType = QStringLiteral("Hak Milik");
            for (const RegisterEntry& e : d.rawCatatan.value()) {
                if (landRightsOfEntry(d.rawHakAtasTanah.value(), e.CATATANID) == 1) {
                    for (const LandRight& r : *d.rawHakAtasTanah)
                        if (r.HAKATASTANAHID == e.CATATANID)
                            currentType = r.TIPE.value();
                    break;
                }
            }
            if (d.rawSuratKeputusan && !d.rawSuratKeputusan->isEmpty()
                && currentType != QStringLiteral("Hak Wakaf"))
                sink.add(fType.toUpper() + QStringLiteral(" seharusnya tidak memiliki SK"), K);
        }
        const QString upper = fType.toUpper();
        if (upper == QLatin1String("PENGAKUAN HAK")) {
            if (d.rawDIDokumen.value().isEmpty())
                sink.add(QStringLiteral("Daftar isian harus terisi"), K);
            else if (d.rawDokumenHak.value().TIPEDOKUMENID.value() == QLatin1String("BT8"))
                checkLandBookWakafTitle(detail, out, ctx);
            else
                checkLandBookDi202(detail, out, ctx);
        } else if (upperIn(upper, {"PEMBERIAN HAK", "PERPANJANGAN HAK", "PEMBARUAN HAK"})) {
            checkLandBookGrantDecrees(detail, out, ctx);
        } else if (upper == QLatin1String("HAK DIATAS HAK")) {
            const QList<RightsDocument>& parents = d.rawHakInduk.value();
            if (!parents.isEmpty() && parents.first().TIPEDOKUMENID == QStringLiteral("BT5"))
                checkLandBookGrantDecrees(detail, out, ctx);
            else
                sink.withSequence(-1).add(QStringLiteral("SK Hak diatas hak tidak dilengkapi dengan relasi ke hak dibawahnya"), K);
        }
    }

    if (d.rawDokumenHak.value().TIPEDOKUMENID == QStringLiteral("BT8")) {
        const QList<LandRight>& rights = d.rawHakAtasTanah.value();
        const auto right = std::find_if(rights.begin(), rights.end(), [&](const LandRight& r) {
            return r.HAKATASTANAHID == F.CATATANID;
        });
        if (right == rights.end())
            throw std::runtime_error("no land right for the first entry");
        const QList<Owner>& owners = right->RAWPEMILIK.value();
        const bool hasWakif = std::any_of(owners.begin(), owners.end(), [](const Owner& o) {
            return o.STATUS == QStringLiteral("WAKIF");
        });
        if (hasWakif)
            sink.withSequence(-1).add(QStringLiteral("Wakif sudah diisi"), K, true);
        else
            sink.withSequence(-1).add(QStringLiteral("Wakif belum diisi"), K);
    }

    if (!isElectronicCertificateBook(detail))
        checkSignerFields(sink.withSequence(F.URUTAN.value_or(0)),
                          QStringLiteral("Catatan ") + F.TIPE.value_or(QStringLiteral("?"))
                              + QStringLiteral(" (") + QString::number(*F.URUTAN) + QLatin1Char(')'),
                          F.PEGAWAIPENERBITAN, F.PEJABATPENERBITAN, F.TANGGALPENERBITAN);
}
