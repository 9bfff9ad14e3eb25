/*
 * Declares one struct for each raw-record class from two lists of name and shape pairs, together
 * with its encode function and, for the classes read from an answer, its parse function. A shape
 * is an alias template that fixes which members a class inherits and in which order they are
 * written. The lists are X-macros: each is expanded several times with a different macro, so the
 * structs, the functions and the template instantiations cannot drift apart. The structs have to
 * be declared before the functions and instantiations that name them.
 */
#pragma once

// Every raw-record class. A shape is a list of members in written order; classes of one shape
// stay distinct types, each the element of its own slots.

#include "models/raw/RawMembers.h"

// With no members listed, the field table holds just the CATATANID entry, so two records of such a
// class are equal exactly when their entry ids are.
template <class Self>
using IdOnlyShape = RawRecord<Self>;
// Used by a class that an entry rule makes. No parse function exists for it, so HeldDraftParcel
// comes back only through restoreRawRecord.
template <class Self>
using DraftParcelShape = RawRecord<Self, HeldDraftParcel>;
// The order is the written order: RawDokumenHat comes directly after CATATANID and RawPeraturan
// last. Each member is a direct base class, so naming one twice in a list does not compile.
template <class Self>
using GantiNamaShape = RawRecord<Self, RawDokumenHat, RawDaftarIsian, RawAkta, RawSurat,
                                 RawSuratKeputusan, RawAmarPengadilan, RawPeraturan>;
// Four of the seven GantiNamaShape members, in the same relative order.
template <class Self>
using RalatNamaShape = RawRecord<Self, RawDokumenHat, RawDaftarIsian, RawSurat, RawPeraturan>;
// Has no RawDaftarIsian. PemecahanShape is this same list with RawDaftarIsian put in front.
template <class Self>
using GantiDesaShape = RawRecord<Self, RawCatatanRelasi, RawDokumenHak>;
// Shared by PenggantianSertipikat, Pemecahan and HakDiatasHak, so a change here alters the written
// form of all three.
template <class Self>
using PemecahanShape = RawRecord<Self, RawDaftarIsian, RawCatatanRelasi, RawDokumenHak>;
// Takes RawSuratOne, a different mixin from the RawSurat of the other shapes; the two are separate
// types and not interchangeable in a list.
template <class Self>
using GantiBlankoShape = RawRecord<Self, RawDaftarIsian, RawBukuTanahHAT, RawSuratOne>;
// Differs from GantiBlankoShape only in the land book mixin, RawBukuTanahHMSRS in place of
// RawBukuTanahHAT.
template <class Self>
using GantiBlankoHmsrsShape = RawRecord<Self, RawDaftarIsian, RawBukuTanahHMSRS, RawSuratOne>;
// Uses RawCatatanRelasiOne, where the other shapes that carry relations use RawCatatanRelasi.
template <class Self>
using PembatalanPenggantianSertipikatShape =
    RawRecord<Self, RawDaftarIsian, RawBukuTanahHAT, RawCatatanRelasiOne>;
template <class Self>
using PerkaraPertanahanShape = RawRecord<Self, PerkaraCase>;
template <class Self>
using DokumenTerhutangShape = RawRecord<Self, RawCatatanRelasi>;
// RawSuratKeputusan is a mixin of its own, apart from RawSurat; several shapes list both side by
// side.
template <class Self>
using PenetapanTanahTerlantarShape = RawRecord<Self, RawDaftarIsian, RawSuratKeputusan>;
// Serves both Blokir and PencabutanBlokir. They have the same members but are distinct types, so
// an overload or a slot for one does not accept the other.
template <class Self>
using BlokirShape = RawRecord<Self, RawDaftarIsian, RawSuratOne, RawCatatanRelasi, RawSuratRelasi>;
// Shared by PembatalanPeralihanHak, PemulihanHak and PembatalanSertipikat. RawCatatanRelasi stands
// before RawDaftarIsian here, the reverse of PemecahanShape, so the lists cannot be aligned
// without changing what is written.
template <class Self>
using PembatalanPeralihanHakShape = RawRecord<Self, RawCatatanRelasi, RawDaftarIsian, RawAkta,
                                              RawSurat, RawSuratKeputusan, RawAmarPengadilan>;
// The list of PembatalanPeralihanHakShape with RawPeraturan added at the end.
template <class Self>
using PenghapusanHakShape = RawRecord<Self, RawCatatanRelasi, RawDaftarIsian, RawAkta, RawSurat,
                                      RawSuratKeputusan, RawAmarPengadilan, RawPeraturan>;
// The list of PenghapusanHakShape without its leading RawCatatanRelasi.
template <class Self>
using PelepasanSebagianHakShape = RawRecord<Self, RawDaftarIsian, RawAkta, RawSurat,
                                            RawSuratKeputusan, RawAmarPengadilan, RawPeraturan>;
// Starts with the three members of PemecahanShape, so RawDaftarIsian is written before
// RawCatatanRelasi, unlike in PenghapusanHakShape.
template <class Self>
using PenghapusanHakDiatasHakShape =
    RawRecord<Self, RawDaftarIsian, RawCatatanRelasi, RawDokumenHak, RawAkta, RawSurat,
              RawSuratKeputusan, RawAmarPengadilan, RawPeraturan>;
template <class Self>
using DaftarIsianShape = RawRecord<Self, RawDaftarIsian>;
// The most shared shape: eight classes use it, from PeningkatanHak to PemberianHakDiatasHak. If
// one of them needs another member, give it a shape of its own; adding the member here would put
// it in the other seven as well.
template <class Self>
using PeningkatanHakShape =
    RawRecord<Self, RawDaftarIsian, RawCatatanRelasi, RawDokumenHak, RawSuratKeputusan>;
template <class Self>
using PendaftaranHakDiatasHakShape =
    RawRecord<Self, RawDaftarIsian, RawCatatanRelasi, RawDokumenHak, RawAkta, RawPPAT>;
// The official reports are written last although they are the third member of the answer.
template <class Self>
using WakafShape =
    RawRecord<Self, RawDaftarIsian, RawAkta, RawCatatanRelasi, RawDokumenHak, RawBeritaAcara>;
// RawHTHat is written before RawCatatanRelasi here and in RoyaShape, but after RawCatatan in
// CessieShape. RawDokumenHakOne is used instead of RawDokumenHak.
template <class Self>
using HakTanggunganShape =
    RawRecord<Self, RawDaftarIsian, RawHTHat, RawCatatanRelasi, RawCatatanHT, RawHakTanggungan,
              RawBukuTanahHT, RawDokumenHakOne, RawAkta, RawPPAT>;
template <class Self>
using RoyaShape = RawRecord<Self, RawDaftarIsian, RawHTHat, RawCatatanRelasi, RawHakTanggungan,
                            RawSuratRoya, RawPeraturan>;
// Ends with RawPPATUnread rather than RawPPAT, so its deed official member is handled by a
// different mixin from that of HakTanggunganShape.
template <class Self>
using CessieShape =
    RawRecord<Self, RawDaftarIsian, RawCatatanRelasi, RawHakTanggungan, RawCatatan, RawHTHat,
              RawDokumenHT, RawSuratKeputusan, RawAkta, RawPPATUnread>;
// The first six members match CessieShape; the tail is RawSurat, RawAkta, RawAmarPengadilan, the
// same tail order as PewarisanShape.
template <class Self>
using PewarisanHakTanggunganShape =
    RawRecord<Self, RawDaftarIsian, RawCatatanRelasi, RawHakTanggungan, RawCatatan, RawHTHat,
              RawDokumenHT, RawSurat, RawAkta, RawAmarPengadilan>;
template <class Self>
using GantiBlankoHtShape = RawRecord<Self, RawDaftarIsian, RawBukuTanahHT>;
template <class Self>
using JualBeliShape = RawRecord<Self, RawDaftarIsian, RawAkta, RawPPAT>;
// GantiNadzir uses this shape as well as Lelang.
template <class Self>
using LelangShape = RawRecord<Self, RawDaftarIsian, RawSurat>;
// The list of JualBeliShape with RawPenukar inserted after RawDaftarIsian.
template <class Self>
using TukarMenukarShape = RawRecord<Self, RawDaftarIsian, RawPenukar, RawAkta, RawPPAT>;
// RawPPAT sits between RawAkta and RawSurat here, while in JualBeliShape and TukarMenukarShape it
// is the last member.
template <class Self>
using HibahShape = RawRecord<Self, RawDokumenHat, RawDaftarIsian, RawAkta, RawPPAT, RawSurat,
                             RawSuratKeputusan, RawAmarPengadilan, RawBeritaAcara>;
// RawSurat precedes RawAkta, the opposite of HibahShape and GantiNamaShape.
template <class Self>
using PewarisanShape = RawRecord<Self, RawDaftarIsian, RawSurat, RawAkta, RawAmarPengadilan>;
template <class Self>
using PutusanPengadilanShape =
    RawRecord<Self, RawDokumenHat, RawDaftarIsian, RawSuratKeputusan, RawAmarPengadilan>;
// Four classes share this list: PemisahanPerseroAtauKoperasi, PeleburanPersero, Merger and
// PerjanjianPengikatanJualBeli.
template <class Self>
using DaftarIsianAktaShape = RawRecord<Self, RawDaftarIsian, RawAkta>;
template <class Self>
using PerjanjianUmumShape = RawRecord<Self, RawDaftarIsian, RawAkta, RawPerjanjian>;
// Also the shape of PembatalanPerjanjianPengikatanJualBeli. It has RawCatatanRelasi where
// PerjanjianUmumShape has RawPerjanjian.
template <class Self>
using PenghapusanPerjanjianUmumShape = RawRecord<Self, RawDaftarIsian, RawAkta, RawCatatanRelasi>;
template <class Self>
using SkptShape = RawRecord<Self, RawDaftarIsian, RawSKPT>;

// The classes that an entry rule makes without a request: written, and read back from a
// stored detail, but never read from an answer.
#define LUMORA_MADE_RAW_RECORDS(X)                                                               \
    X(PerbaikanData, IdOnlyShape)                                                                \
    X(TanahTerindikasiTerlantar, IdOnlyShape)                                                    \
    X(PeningkatanKualitasData, DraftParcelShape)

// The classes read from the answers of the raw-data operations.
#define LUMORA_READ_RAW_RECORDS(X)                                                               \
    X(GantiNama, GantiNamaShape)                                                                 \
    X(RalatNama, RalatNamaShape)                                                                 \
    X(GantiDesa, GantiDesaShape)                                                                 \
    X(PenggantianSertipikat, PemecahanShape)                                                     \
    X(GantiBlanko, GantiBlankoShape)                                                             \
    X(GantiBlankoHmsrs, GantiBlankoHmsrsShape)                                                   \
    X(PembatalanPenggantianSertipikat, PembatalanPenggantianSertipikatShape)                     \
    X(PerkaraPertanahan, PerkaraPertanahanShape)                                                 \
    X(DokumenTerhutang, DokumenTerhutangShape)                                                   \
    X(PenetapanTanahTerlantar, PenetapanTanahTerlantarShape)                                     \
    X(Blokir, BlokirShape)                                                                       \
    X(PencabutanBlokir, BlokirShape)                                                             \
    X(PembatalanPeralihanHak, PembatalanPeralihanHakShape)                                       \
    X(PemulihanHak, PembatalanPeralihanHakShape)                                                 \
    X(PembatalanSertipikat, PembatalanPeralihanHakShape)                                         \
    X(PenghapusanHak, PenghapusanHakShape)                                                       \
    X(PelepasanSebagianHak, PelepasanSebagianHakShape)                                           \
    X(PenghapusanHakDiatasHak, PenghapusanHakDiatasHakShape)                                     \
    X(IzinPerubahanPenggunaanTanah, DaftarIsianShape)                                            \
    X(Pemecahan, PemecahanShape)                                                                 \
    X(HakDiatasHak, PemecahanShape)                                                              \
    X(PeningkatanHak, PeningkatanHakShape)                                                       \
    X(PembaruanHak, PeningkatanHakShape)                                                         \
    X(PerpanjanganHak, PeningkatanHakShape)                                                      \
    X(PembaruanHakTanahBersama, PeningkatanHakShape)                                             \
    X(PerpanjanganHakTanahBersama, PeningkatanHakShape)                                          \
    X(PembaruanHakTanahBersamaHmsrs, PeningkatanHakShape)                                        \
    X(PerpanjanganHakTanahBersamaHmsrs, PeningkatanHakShape)                                     \
    X(PemberianHakDiatasHak, PeningkatanHakShape)                                                \
    X(PendaftaranHakDiatasHak, PendaftaranHakDiatasHakShape)                                     \
    X(Wakaf, WakafShape)                                                                         \
    X(HakTanggungan, HakTanggunganShape)                                                         \
    X(Roya, RoyaShape)                                                                           \
    X(Cessie, CessieShape)                                                                       \
    X(PewarisanHakTanggungan, PewarisanHakTanggunganShape)                                       \
    X(GantiBlankoHt, GantiBlankoHtShape)                                                         \
    X(JualBeli, JualBeliShape)                                                                   \
    X(Lelang, LelangShape)                                                                       \
    X(GantiNadzir, LelangShape)                                                                  \
    X(TukarMenukar, TukarMenukarShape)                                                           \
    X(Hibah, HibahShape)                                                                         \
    X(Pewarisan, PewarisanShape)                                                                 \
    X(PutusanPengadilan, PutusanPengadilanShape)                                                 \
    X(PemisahanPerseroAtauKoperasi, DaftarIsianAktaShape)                                        \
    X(PeleburanPersero, DaftarIsianAktaShape)                                                    \
    X(Merger, DaftarIsianAktaShape)                                                              \
    X(PerjanjianUmum, PerjanjianUmumShape)                                                       \
    X(PenghapusanPerjanjianUmum, PenghapusanPerjanjianUmumShape)                                 \
    X(PerjanjianPengikatanJualBeli, DaftarIsianAktaShape)                                        \
    X(PembatalanPerjanjianPengikatanJualBeli, PenghapusanPerjanjianUmumShape)                    \
    X(SuratKeteranganPendaftaranTanah, SkptShape)                                                \
    X(PengecekanSertipikat, DaftarIsianShape)

// The expansions follow each other without separators, so the macro passed as X must produce
// complete declarations, semicolons included. A class belongs in exactly one of the two lists: in
// both, its struct would be defined twice.
#define LUMORA_ALL_RAW_RECORDS(X) LUMORA_MADE_RAW_RECORDS(X) LUMORA_READ_RAW_RECORDS(X)

// For Blokir this makes BlokirRawRecord, derived from BlokirShape<BlokirRawRecord>, with the name
// "BlokirRawRecord" that Schema reads. The struct is still incomplete while its base is
// instantiated; that works because the body of fields() is instantiated only when used, after the
// struct is complete. The struct adds no data of its own, so the defaulted equality compares just
// the base: the entry id and the members.
#define LUMORA_DECLARE_RAW_RECORD(Name, Shape)                                                   \
    struct Name##RawRecord : Shape<Name##RawRecord> {                                            \
        static constexpr const char* name = #Name "RawRecord";                                   \
        bool operator==(const Name##RawRecord&) const = default;                                 \
    };                                                                                           \
    QByteArray encode##Name##RawRecord(const Name##RawRecord& record);
// Applied to the read list only, so calling a parse function for a made class fails at compile
// time. The record returned still has an empty CATATANID.
#define LUMORA_DECLARE_RAW_READER(Name, Shape)                                                   \
    Name##RawRecord parse##Name##RawRecord(const QJsonObject& answer);

// Every class's reader and writer are compiled once, in RawRecords.cpp, instead of in each
// file that reads, keeps or checks raw records.
#define LUMORA_RAW_RECORD_CODE_ELSEWHERE(Name, Shape)                                            \
    extern template Name##RawRecord readRecord<Name##RawRecord>(const JsonIn&);             \
    extern template void writeRecord<Name##RawRecord>(JsonWriter&, const Name##RawRecord&);

// The structs come first because the signatures below name them, and because the RawRecordClass
// concept that selects their Schema can be checked only on a complete class.
LUMORA_ALL_RAW_RECORDS(LUMORA_DECLARE_RAW_RECORD)
LUMORA_READ_RAW_RECORDS(LUMORA_DECLARE_RAW_READER)
LUMORA_ALL_RAW_RECORDS(LUMORA_RAW_RECORD_CODE_ELSEWHERE)

#undef LUMORA_DECLARE_RAW_RECORD
#undef LUMORA_DECLARE_RAW_READER
#undef LUMORA_RAW_RECORD_CODE_ELSEWHERE
