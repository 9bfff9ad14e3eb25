#pragma once

// The record pages of the entries that create a mortgage, change its data or replace its
// certificate, on land books, strata-title books and mortgage books. Each is a pure builder.

#include "models/BookDetails.h"
#include "recordpages/RecordPageContent.h"

// "HAK TANGGUNGAN", "HAK TANGGUNGAN ONLINE", "HIPOTIK", "CREDIT VERBAND".
RecordPageContent LandBookHakTanggunganRecordPage(const RecordPageInput<HakTanggunganRawRecord, LandBookDetail>& in);
RecordPageContent StrataBookHakTanggunganRecordPage(const RecordPageInput<HakTanggunganRawRecord, StrataBookDetail>& in);

// "PERUBAHAN DATA".
RecordPageContent LandBookPerubahanDataHakTanggunganRecordPage(
    const RecordPageInput<HakTanggunganRawRecord, LandBookDetail>& in);
RecordPageContent StrataBookPerubahanDataHakTanggunganRecordPage(
    const RecordPageInput<HakTanggunganRawRecord, StrataBookDetail>& in);
RecordPageContent MortgageBookPerubahanDataHakTanggunganRecordPage(
    const RecordPageInput<HakTanggunganRawRecord, MortgageBookDetail>& in);

// "GANTI BLANKO HT"; on a mortgage book also the replacements of a lost or damaged certificate.
RecordPageContent LandBookGantiBlankoHakTanggunganRecordPage(
    const RecordPageInput<GantiBlankoHtRawRecord, LandBookDetail>& in);
RecordPageContent StrataBookGantiBlankoHakTanggunganRecordPage(
    const RecordPageInput<GantiBlankoHtRawRecord, StrataBookDetail>& in);
RecordPageContent MortgageBookGantiBlankoHakTanggunganRecordPage(
    const RecordPageInput<GantiBlankoHtRawRecord, MortgageBookDetail>& in);
