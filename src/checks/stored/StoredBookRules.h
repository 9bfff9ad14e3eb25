#pragma once

#include "models/LandRights.h"
#include "rules/kit/BookRuleContext.h"
#include "rules/kit/FindingSink.h"
#include "rules/kit/RecordPositions.h"

struct LandBookDetail;

// The book-level rules of the stored land-book check. Like the live book rules they read the
// detail and append to the sink (SEQUENCE 0; the rules that mark theirs -1 do so themselves);
// nothing is fetched, nothing is exempt. The rules whose logic is the live one's are not
// repeated here: the runner calls the live rule (index order, active rights and agreements,
// registry forms, parent rights, right type, DI 202).

// Whether the stored version holds a list its run reads: a list it lacks gives one finding
// ("Struktur", "Blok data tidak memuat daftar " + what) and the run skips only the steps that
// read it. Both families' runs ask here.
bool storedVersionHasList(bool present, const char* what, FindingSink out);

// The rights, agreements, book records and life of the book: Detail is LandBookDetail or
// StrataBookDetail (the texts are the same).
template <class Detail>
void checkStoredLandBookLandRights(Detail& detail, FindingSink out, const BookRuleContext& ctx);
template <class Detail>
void checkStoredLandBookRightAgreements(Detail& detail, FindingSink out,
                                        const BookRuleContext& ctx);
template <class Detail>
void checkStoredLandBookActiveBooks(Detail& detail, FindingSink out, const BookRuleContext& ctx);
void checkStoredLandBookMeasurementDocs(LandBookDetail& detail, FindingSink out,
                                        const BookRuleContext& ctx);
void checkStoredLandBookParcels(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx);

// The runner's own book findings: the end of the right, the entries that end the book and the
// repeated ending.
void checkStoredLandBookEndOfRight(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx,
                                   const QString& rightType);
template <class Detail>
void checkStoredLandBookEndingEntries(Detail& detail, FindingSink out,
                                      const BookRuleContext& ctx);
void checkStoredLandBookRepeatedEnding(LandBookDetail& detail, FindingSink out,
                                       const BookRuleContext& ctx);

// The opening entry, the origin of the right and its title documents.
void checkStoredLandBookFirstEntry(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx);
void checkStoredLandBookDecrees(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx);
void checkStoredLandBookDi202(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx);
void checkStoredLandBookWakafBasis(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx);

// The owners as stored in the records (nothing is fetched); one finding per right or agreement.
// A run passes its entry index; without one each call scans the entries. Detail: LandBookDetail
// or StrataBookDetail (they read the entries and land rights only).
template <class Detail>
void checkStoredLandBookRightOwners(const Detail& detail, FindingSink out, const LandRight& right,
                                    RecordPositions<RegisterEntry>* entryIndex = nullptr);
template <class Detail>
void checkStoredLandBookCandidateOwners(const Detail& detail, FindingSink out,
                                        const LandRightAgreement& agreement,
                                        RecordPositions<RegisterEntry>* entryIndex = nullptr);
// The wakifs of the land right made by the entry with that sequence: one finding, SEQUENCE 0
// whatever the sink's.
template <class Detail>
void checkStoredLandBookWakifOwners(const Detail& detail, FindingSink out, qint64 sequence);
