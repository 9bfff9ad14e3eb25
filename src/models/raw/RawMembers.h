#pragma once

// The members that raw-record classes are made of, one mixin per member: the member itself,
// named by its read key, and its row of the class's field table. A class lists the mixins of
// its members in written order (RawRecord.h).

#include "models/DraftParcel.h"
#include "models/LandBookRecords.h"
#include "models/MortgageRecords.h"
#include "models/RegisterEntry.h"
#include "models/RightsDocuments.h"
#include "models/StrataRecords.h"
#include "models/raw/RawRecord.h"
#include "models/raw/SupportingRecords.h"

#include <type_traits>

#define LUMORA_RAW_MEMBER(Mixin, member, readKey, writeKey, memberKind)                          \
    struct Mixin {                                                                               \
        typename std::remove_cvref_t<decltype(memberKind)>::Value member{};                     \
        bool operator==(const Mixin& o) const { return sameValue(member, o.member); }            \
        template <class R>                                                                       \
        static constexpr auto fields()                                                           \
        {                                                                                        \
            return rawMember<R>(readKey, writeKey, &Mixin::member, memberKind);                  \
        }                                                                                        \
    }

LUMORA_RAW_MEMBER(RawDaftarIsian, rawDaftarIsian, "rawDaftarIsian", "RAWDAFTARISIAN",
                  kind::listOf<RegistryFormRef>);
LUMORA_RAW_MEMBER(RawCatatanRelasi, rawCatatanRelasi, "rawCatatanRelasi", "RAWCATATANRELASI",
                  kind::listOf<EntryRelation>);
LUMORA_RAW_MEMBER(RawCatatanRelasiOne, rawCatatanRelasi, "rawCatatanRelasi", "RAWCATATANRELASI",
                  kind::record<EntryRelation>);
LUMORA_RAW_MEMBER(RawAkta, rawAkta, "rawAkta", "RAWAKTA", kind::listOf<Deed>);
LUMORA_RAW_MEMBER(RawPPAT, rawPPAT, "rawPPAT", "RAWPPAT", kind::listOf<DeedOfficial>);
// Written but never read: no answer fills it.
LUMORA_RAW_MEMBER(RawPPATUnread, rawPPAT, nullptr, "RAWPPAT", kind::listOf<DeedOfficial>);
LUMORA_RAW_MEMBER(RawSurat, rawSurat, "rawSurat", "RAWSURAT", kind::listOf<Letter>);
LUMORA_RAW_MEMBER(RawSuratOne, rawSurat, "rawSurat", "RAWSURAT", kind::record<Letter>);
LUMORA_RAW_MEMBER(RawSuratRoya, rawSurat, "rawSurat", "RAWSURATROYA", kind::record<Letter>);
LUMORA_RAW_MEMBER(RawSuratRelasi, rawSuratRelasi, "rawSuratRelasi", "RAWSURATRELASI",
                  kind::listOf<Letter>);
LUMORA_RAW_MEMBER(RawSuratKeputusan, rawSuratKeputusan, "rawSuratKeputusan",
                  "RAWSURATKEPUTUSAN", kind::listOf<Decree>);
LUMORA_RAW_MEMBER(RawAmarPengadilan, rawAmarPengadilan, "rawAmarPengadilan",
                  "RAWAMARPENGADILAN", kind::listOf<CourtRuling>);
LUMORA_RAW_MEMBER(RawPeraturan, rawPeraturan, "rawPeraturan", "RAWPERATURAN",
                  kind::listOf<Regulation>);
LUMORA_RAW_MEMBER(RawBeritaAcara, rawBeritaAcara, "rawBeritaAcara", "RAWBERITAACARA",
                  kind::listOf<OfficialReport>);
LUMORA_RAW_MEMBER(RawDokumenHat, rawDokumenHat, "rawDokumenHat", "RAWDOKUMENHAT",
                  kind::listOf<RightsDocumentLink>);
LUMORA_RAW_MEMBER(RawDokumenHak, rawDokumenHak, "rawDokumenHak", "RAWDOKUMENHAK",
                  kind::listOf<RightsDocument>);
LUMORA_RAW_MEMBER(RawDokumenHakOne, rawDokumenHak, "rawDokumenHak", "RAWDOKUMENHAK",
                  kind::record<RightsDocument>);
// The rights documents of an exchange, written as the other party's.
LUMORA_RAW_MEMBER(RawPenukar, rawDokumenHak, "rawDokumenHak", "RAWPENUKAR",
                  kind::listOf<RightsDocument>);
LUMORA_RAW_MEMBER(RawPerjanjian, rawPerjanjian, "rawPerjanjian", "RAWPERJANJIAN",
                  kind::record<Agreement>);
LUMORA_RAW_MEMBER(RawSKPT, rawSKPT, "rawSKPT", "RAWSKPT", kind::record<RegistrationInfoLetter>);
LUMORA_RAW_MEMBER(RawBukuTanahHAT, rawBukuTanahHAT, "rawBukuTanahHAT", "RAWBUKUTANAHHAT",
                  kind::record<LandBook>);
LUMORA_RAW_MEMBER(RawBukuTanahHMSRS, rawBukuTanahHMSRS, "rawBukuTanahHMSRS",
                  "RAWBUKUTANAHHMSRS", kind::record<StrataBook>);
LUMORA_RAW_MEMBER(RawBukuTanahHT, rawBukuTanahHT, "rawBukuTanahHT", "RAWBUKUTANAHHT",
                  kind::record<MortgageBook>);
LUMORA_RAW_MEMBER(RawHakTanggungan, rawHakTanggungan, "rawHakTanggungan", "RAWHAKTANGGUNGAN",
                  kind::listOf<MortgageRight>);
LUMORA_RAW_MEMBER(RawHTHat, rawHTHat, "rawHTHat", "RAWHTHAT", kind::listOf<MortgagedLandRight>);
LUMORA_RAW_MEMBER(RawDokumenHT, rawDokumenHT, "rawDokumenHT", "RAWDOKUMENHT",
                  kind::listOf<MortgageDocument>);
// The entry as recorded on the mortgage book; both spellings are written as "RAWCATATANHT".
LUMORA_RAW_MEMBER(RawCatatanHT, rawCatatanHT, "rawCatatanHT", "RAWCATATANHT",
                  kind::record<RegisterEntry>);
LUMORA_RAW_MEMBER(RawCatatan, rawCatatan, "rawCatatan", "RAWCATATANHT",
                  kind::record<RegisterEntry>);

#undef LUMORA_RAW_MEMBER

// The plain fields of a land-dispute case note; the relations are written before the
// deletion mark.
struct PerkaraCase {
    std::optional<QString> NOMORPERKARA;
    std::optional<QString> KAMAR;
    std::optional<QString> STATUS;
    std::optional<QString> VALIDSEJAK;
    std::optional<QString> VALIDSAMPAI;
    std::optional<QString> STATUSHAPUS;
    std::optional<QList<EntryRelation>> rawCatatanRelasi;

    bool operator==(const PerkaraCase&) const = default;

    template <class R>
    static constexpr auto fields()
    {
        using M = PerkaraCase;
        return joinFields(
            rawMember<R>("NOMORPERKARA", "NOMORPERKARA", &M::NOMORPERKARA, kind::text),
            rawMember<R>("KAMAR", "KAMAR", &M::KAMAR, kind::text),
            rawMember<R>("STATUS", "STATUS", &M::STATUS, kind::text),
            rawMember<R>("VALIDSEJAK", "VALIDSEJAK", &M::VALIDSEJAK, kind::dateText),
            rawMember<R>("VALIDSAMPAI", "VALIDSAMPAI", &M::VALIDSAMPAI, kind::dateText),
            rawMember<R>("rawCatatanRelasi", "RAWCATATANRELASI", &M::rawCatatanRelasi,
                         kind::listOf<EntryRelation>),
            rawMember<R>("STATUSHAPUS", "STATUSHAPUS", &M::STATUSHAPUS, kind::text));
    }
};

// The draft parcel that the data-quality page loads later; neither read nor written.
struct HeldDraftParcel {
    std::optional<DraftParcel> draftParcel;

    bool operator==(const HeldDraftParcel&) const = default;

    template <class R>
    static constexpr auto fields()
    {
        return fieldList();
    }
};
