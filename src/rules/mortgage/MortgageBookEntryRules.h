#pragma once

#include "models/Finding.h"
#include "models/RegisterEntry.h"
#include "models/raw/RawRecords.h"
#include "rules/kit/EntryCheck.h"
#include "rules/kit/EntryDispatch.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class DocumentService;
struct MortgageBookDetail;

// What a mortgage-book run hands to the checks of its entries: one per run, shared by all.
struct MortgageEntryRunContext {
    DocumentService* service = nullptr;
    std::shared_ptr<MortgageBookDetail> detail;
    // The run's findings list, which each entry's findings are handed to.
    std::shared_ptr<QList<Finding>> runFindings;
    // STATUSPROSES of the chosen search row.
    QString selectedRowProcessStatus;
    std::function<QDateTime()> now;
    // The book's mortgage rights and entries by id, made once per run.
    RightsView rights;
    std::shared_ptr<RecordPositions<RegisterEntry>> entryPositions;
    // Whether the book is an electronic-certificate mortgage book, decided once per run.
    std::function<bool()> electronicCertificateBook;
};

// The context of one entry's check in a mortgage-book run.
EntryCheck mortgageBookEntryCheck(const MortgageEntryRunContext& run, RegisterEntry entry);

// One entry through the mortgage-book dispatcher: signer checks (off an electronic-certificate
// book), the type test, the guard of the two guarded rows and the row's routine; its findings
// reach the run's list.
QCoro::Task<void> checkMortgageBookEntry(EntryCheck check);

// The rows in dispatch order; the first row naming a type takes it.
const QList<EntryDispatchRow>& mortgageBookDispatchTable();
// Signers unless the book is an electronic-certificate book, whatever the type; a guarded entry
// that no mortgage right carries (or a book without a right list) gets the guard finding.
EntryDispatchPolicy mortgageBookDispatchPolicy(std::function<bool()> electronicCertificateBook);

// Rights changes.
void checkMortgageBookEntryGantiDesa(EntryCheck& check, const GantiDesaRawRecord& record);
void checkMortgageBookEntryPeningkatanHak(EntryCheck& check, const PeningkatanHakRawRecord& record);
void checkMortgageBookEntryPenurunanHak(EntryCheck& check, const PeningkatanHakRawRecord& record);
void checkMortgageBookEntryPemisahan(EntryCheck& check, const PemecahanRawRecord& record);
void checkMortgageBookEntryPemecahan(EntryCheck& check, const PemecahanRawRecord& record);

// Restrictions.
void checkMortgageBookEntryBlokir(EntryCheck& check, const BlokirRawRecord& record);
void checkMortgageBookEntryBlokirKementerian(EntryCheck& check, const BlokirRawRecord& record);
void checkMortgageBookEntryPencabutanBlokir(EntryCheck& check, const PencabutanBlokirRawRecord& record);
void checkMortgageBookEntrySita(EntryCheck& check, const BlokirRawRecord& record);
void checkMortgageBookEntryPengangkatanSita(EntryCheck& check, const PencabutanBlokirRawRecord& record);

// Register notes and cancellations.
void checkMortgageBookEntryPerkaraPertanahan(EntryCheck& check, const PerkaraPertanahanRawRecord& record);
void checkMortgageBookEntryHakMilikRumahSusun(EntryCheck& check, const PemecahanRawRecord& record);
void checkMortgageBookEntryPenghapusanHak(EntryCheck& check, const PenghapusanHakRawRecord& record);
void checkMortgageBookEntryPembatalanSertipikat(EntryCheck& check,
                                                const PembatalanSertipikatRawRecord& record);
void checkMortgageBookEntryGantiBlankoHakTanggungan(EntryCheck& check,
                                                    const GantiBlankoHtRawRecord& record);

// Mortgage changes: all but the release wait for the holders of each mortgage right.
QCoro::Task<void> checkMortgageBookEntryPerubahanData(EntryCheck check, HakTanggunganRawRecord record);
void checkMortgageBookEntryRoya(EntryCheck& check, const RoyaRawRecord& record);
QCoro::Task<void> checkMortgageBookEntryGantiNamaPemegangHakTanggungan(EntryCheck check,
                                                                       CessieRawRecord record);
QCoro::Task<void> checkMortgageBookEntryMergerHakTanggungan(EntryCheck check, CessieRawRecord record);
QCoro::Task<void> checkMortgageBookEntrySubrogasi(EntryCheck check, CessieRawRecord record);
QCoro::Task<void> checkMortgageBookEntryCessie(EntryCheck check, CessieRawRecord record);

// Inheritance and court orders: one body, two presets.
void checkMortgageBookEntryPewarisanHakTanggungan(EntryCheck& check, const LelangRawRecord& record);
void checkMortgageBookEntryPutusanPengadilan(EntryCheck& check, const LelangRawRecord& record);
