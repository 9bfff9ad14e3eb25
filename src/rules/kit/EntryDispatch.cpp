#include "rules/kit/EntryDispatch.h"

#include "models/BookEntryTable.h"
#include "models/ModelError.h"
#include "rules/kit/EntryBlocks.h"
#include "session/DocumentService.h"

#include <algorithm>
#include <optional>

namespace {

QCoro::Task<void> runFileRecordOnly(EntryCheck check)
{
    auto file = fileEntryRecord(check.records, check.findings, check.record);
    co_await std::move(file);
}

QCoro::Task<void> runRecordlessBody(EntryCheck check, void (*body)(EntryCheck&))
{
    try {
        body(check);
    } catch (...) {
        rethrowAsBodyFailure();
    }
    co_return;
}

// Signer checks, the type test and the guard; the row to run, or none.
const EntryDispatchRow* prepareEntryDispatch(EntryCheck& check,
                                             const QList<EntryDispatchRow>& table,
                                             const EntryDispatchPolicy& policy)
{
    EntryFindings& out = check.out();
    const RegisterEntry& e = out.entry();
    const QString upper = e.TIPE ? upperEntryType(*e.TIPE) : QString();
    if (e.TIPE && policy.signerChecked && policy.signerChecked(upper))
        checkSignerFields(out.sink(), QStringLiteral("Catatan ") + out.label(),
                          e.PEGAWAIPENERBITAN, e.PEJABATPENERBITAN, e.TANGGALPENERBITAN);
    if (!e.TIPE) {
        out.add(QStringLiteral("Tipe catatan tidak boleh kosong"), Category::Struktur);
        return nullptr;
    }
    const EntryDispatchRow* r = findDispatchRow(table, upper);
    if (!r)
        return nullptr;
    if (r->guard) {
        // Deleted rights count; a book without a right list cannot be dispatched unless the
        // family counts it as no right.
        if (policy.rightListRequired && !check.rights.hasList())
            throw std::bad_optional_access();
        const bool carried = check.rights.countOf(e.CATATANID) > 0;
        if (!carried) {
            out.add(QStringLiteral("Catatan ") + out.type() + QStringLiteral(" ke ")
                        + out.sequenceText() + policy.guardMissing,
                    Category::Struktur);
            return nullptr;
        }
    }
    return r;
}

void handEntryFindingsOver(EntryFindings& findings, QList<Finding>& runFindings)
{
    runFindings.append(findings.takeFindings());
}

// Inside the dispatcher's handler: whether a row's body threw on its record.
bool failedInBody()
{
    try {
        throw;
    } catch (const EntryBodyFailed&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

void rethrowAsBodyFailure()
{
    try {
        throw;
    } catch (const RequestFailed&) {
        throw;
    } catch (const ModelError&) {
        throw; // an answer of the body's own request that does not read
    } catch (...) {
        throw EntryBodyFailed();
    }
}

QString bodyFailureText(const EntryFindings& out)
{
    return QStringLiteral("Data catatan ") + out.label() + QStringLiteral(" tidak dapat diperiksa");
}

QCoro::Task<void> FileRecordOnly::operator()(EntryCheck check) const
{
    return runFileRecordOnly(std::move(check));
}

EntryRunner fileRecordOnly()
{
    return FileRecordOnly{};
}

EntryRunner recordlessEntryBody(void (*body)(EntryCheck&))
{
    return [body](EntryCheck check) { return runRecordlessBody(std::move(check), body); };
}

bool filesRecordOnly(const EntryDispatchRow& row)
{
    return row.run.target<FileRecordOnly>() != nullptr;
}

EntryDispatchRow dispatchRow(const BookEntryTable& table, QStringList names,
                             const char* routineName, EntryRunner run, bool guard,
                             QString failureWord, Category failureCategory)
{
    EntryRecordSpec recordSpec;
    recordSpec.row = table.rowFor(names.first());
    recordSpec.failureWord = std::move(failureWord);
    recordSpec.failureCategory = failureCategory;
    return {std::move(names), routineName, std::move(run), guard, recordSpec};
}

const EntryDispatchRow* findDispatchRow(const QList<EntryDispatchRow>& table,
                                        const QString& upperType)
{
    // Compared name by name inline: most names differ in length and are passed at once.
    for (const EntryDispatchRow& r : table)
        for (const QString& name : r.typeNames)
            if (name == upperType)
                return &r;
    return nullptr;
}

QCoro::Task<void> dispatchEntry(EntryCheck check, const QList<EntryDispatchRow>* table,
                                EntryDispatchPolicy policy)
{
    // The routine takes the check itself; its findings and the run's list stay reachable here.
    const std::shared_ptr<EntryFindings> findings = check.findings;
    const std::shared_ptr<QList<Finding>> runFindings = check.runFindings;
    const EntryDispatchRow* r = nullptr;
    try {
        r = prepareEntryDispatch(check, *table, policy);
        handEntryFindingsOver(*findings, *runFindings);
        if (r) {
            check.record = r->record;
            if (const EntryTypeRow* own =
                    check.records.entrySlots->table().rowFor(findings->entry().TIPE.value_or(QString())))
                check.record.row = own;
            auto routine = r->run(std::move(check));
            co_await std::move(routine);
        }
    } catch (...) {
        if (!policy.failureFinding) {
            handEntryFindingsOver(*findings, *runFindings);
            throw;
        }
        // A defect of this entry's data or answer: one finding for it, the run goes on.
        if (policy.failureFindingOf) {
            policy.failureFindingOf(*findings);
        } else if (failedInBody()) {
            findings->add(bodyFailureText(*findings), Category::Struktur);
        } else {
            // The same failure as an answer of another status: the row's word and category.
            const QString what = r && !r->record.failureWord.isEmpty() ? r->record.failureWord
                                                                       : findings->type();
            findings->add(fetchFailureText(what), r ? r->record.failureCategory : Category::Sistem);
        }
    }
    handEntryFindingsOver(*findings, *runFindings);
}
