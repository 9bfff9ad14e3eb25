#pragma once

// The record pages of the entries by which a mortgage's secured claim or its holder changes:
// cessie, subrogation, creditor merger, fusion and split, holder name change and inheritance,
// on land books, strata-title books and mortgage books. Each is a pure builder.

#include "models/BookDetails.h"
#include "recordpages/RecordPageContent.h"

// "CESSIE" (land book also "CESSIE ONLINE").
RecordPageContent LandBookCessieRecordPage(const RecordPageInput<CessieRawRecord, LandBookDetail>& in);
RecordPageContent StrataBookCessieRecordPage(const RecordPageInput<CessieRawRecord, StrataBookDetail>& in);

// "SUBROGASI" (land book also "SUBROGASI ONLINE").
RecordPageContent LandBookSubrogasiRecordPage(const RecordPageInput<CessieRawRecord, LandBookDetail>& in);
RecordPageContent StrataBookSubrogasiRecordPage(const RecordPageInput<CessieRawRecord, StrataBookDetail>& in);

// "MERGER HAK TANGGUNGAN", "PELEBURAN KREDITOR", "PEMISAHAN KREDITOR", each also ONLINE.
RecordPageContent LandBookMergerHakTanggunganRecordPage(const RecordPageInput<CessieRawRecord, LandBookDetail>& in);
RecordPageContent StrataBookMergerHakTanggunganRecordPage(const RecordPageInput<CessieRawRecord, StrataBookDetail>& in);

// The mortgage book's "CESSIE", "SUBROGASI", "MERGER HAK TANGGUNGAN" (also ONLINE): the holding
// is the book's mortgage right with the entry's id.
RecordPageContent MortgageBookCessieSubrogasiMergerRecordPage(
    const RecordPageInput<CessieRawRecord, MortgageBookDetail>& in);

// "GANTI NAMA PEMEGANG HAK TANGGUNGAN", also ONLINE.
RecordPageContent LandBookGantiNamaPemegangHakTanggunganRecordPage(
    const RecordPageInput<CessieRawRecord, LandBookDetail>& in);
RecordPageContent StrataBookGantiNamaPemegangHakTanggunganRecordPage(
    const RecordPageInput<CessieRawRecord, StrataBookDetail>& in);
RecordPageContent MortgageBookGantiNamaPemegangHakTanggunganRecordPage(
    const RecordPageInput<CessieRawRecord, MortgageBookDetail>& in);

// "PEWARISAN HAK TANGGUNGAN", also ONLINE. A missing record shows no line built from it.
RecordPageContent LandBookPewarisanHakTanggunganRecordPage(
    const RecordPageInput<PewarisanHakTanggunganRawRecord, LandBookDetail>& in);
RecordPageContent StrataBookPewarisanHakTanggunganRecordPage(
    const RecordPageInput<PewarisanHakTanggunganRawRecord, StrataBookDetail>& in);
RecordPageContent MortgageBookPewarisanHakTanggunganRecordPage(
    const RecordPageInput<LelangRawRecord, MortgageBookDetail>& in);
