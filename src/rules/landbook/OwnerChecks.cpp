#include "rules/landbook/OwnerChecks.h"

#include "models/BookDetails.h"
#include "rules/kit/EntryFindings.h"
#include "rules/kit/EntryRecords.h"
#include "rules/kit/OwnerCompleteness.h"
#include "rules/kit/OwnerSource.h"
#include "rules/kit/RecordPositions.h"
#include "session/DocumentService.h"
#include "session/IdCipher.h"

#include <utility>

namespace {

std::optional<RegisterEntry> linkedEntry(const LandBookDetail& d, const QString& id)
{
    for (const RegisterEntry& e : d.rawCatatan.value())
        if (e.CATATANID == id)
            return e;
    return std::nullopt;
}

// The one finding on the owners of a record.
void addOwnerVerdict(FindingSink sink, const char* validPrefix, const QString& label,
                     const OwnerCompleteness& c)
{
    if (c.valid)
        sink.add(QString::fromUtf8(validPrefix) + label + QStringLiteral(" sudah valid"),
                 Category::Kelengkapan, true);
    else
        sink.add(QStringLiteral("Masih ditemukan data pemilik pada catatan ") + label
                     + QStringLiteral(" yang tidak valid: ") + c.remarks,
                 Category::Kelengkapan);
}

struct OwnerCheckTexts {
    const char* unlinked;
    const char* noOwnerIds;
    const char* validPrefix;
    OwnerTexts owners;
};

} // namespace

// What the owner checks of one run look up by id, made once for all the run's rights and
// agreements.
struct LandBookOwnerLookups {
    RecordPositions<RegisterEntry> entries{&RegisterEntry::CATATANID};
    RecordPositions<LandRight> rights{&LandRight::HAKATASTANAHID};
    RecordPositions<LandRightAgreement> agreements{&LandRightAgreement::PERJANJIANHAKATASTANAHID};
};

namespace {

// The owners of one answer filed in the detail's record (found again by its id after the wait)
// and judged.
template <class R>
void fileAndJudgeOwners(LandBookDetail& detail, FindingSink sink, const QString& id, const RegisterEntry& entry,
                        const QList<Owner>& owners,
                        std::optional<QList<R>> LandBookDetail::*listMember,
                        RecordPositions<R>& positions,
                        std::optional<QList<Owner>> R::*ownerList, const OwnerCheckTexts& texts)
{
    if (auto& list = detail.*listMember)
        if (R* r = positions.first(*list, id))
            r->*ownerList = owners.isEmpty() ? std::nullopt : std::optional(owners);
    if (owners.isEmpty()) {
        sink.add((entry.TIPE ? *entry.TIPE : QStringLiteral("Tanpa tipe ")) + QStringLiteral(" tidak memiliki pemilik"),
                 Category::Kelengkapan);
        return;
    }
    addOwnerVerdict(sink, texts.validPrefix, entry.TIPE.value_or(QStringLiteral("Tanpa tipe")),
                    checkOwnerCompleteness(owners, texts.owners));
}

template <class R>
QCoro::Task<void> checkOwners(std::shared_ptr<LandBookDetail> detail, FindingSink sink,
                              BookRuleContext ctx, R record, QString R::*idMember,
                              std::optional<QList<R>> LandBookDetail::*listMember,
                              std::shared_ptr<LandBookOwnerLookups> lookups,
                              RecordPositions<R> LandBookOwnerLookups::*positions,
                              std::optional<QList<Owner>> R::*ownerList, bool k2Case,
                              OwnerCheckTexts texts)
{
    const QString id = record.*idMember;
    const RegisterEntry* linked = lookups->entries.first(std::as_const(detail->rawCatatan.value()), id);
    const std::optional<RegisterEntry> entry = linked ? std::optional(*linked) : std::nullopt;
    if (!entry) {
        sink.add(QString::fromUtf8(texts.unlinked), Category::Sistem);
        co_return;
    }
    const bool noIds = !record.PEMILIKID && !record.PEMILIKBERSAMAID;
    if (k2Case && entry->URUTAN.value() == 0 && entry->TANPAPENERBITAN == 1) {
        if (noIds)
            sink.add(QString::fromUtf8("Pemilik K2 belum ditentukan"), Category::Sistem, true);
        else
            sink.add(QString::fromUtf8("K2 memiliki pemilik"), Category::Sistem);
        co_return;
    }
    if (noIds) {
        sink.add(QString::fromUtf8(texts.noOwnerIds), Category::Sistem);
        co_return;
    }
    auto request = fetchOwners(ctx.service, record.PEMILIKID, record.PEMILIKBERSAMAID);
    const std::optional<QList<Owner>> owners = co_await std::move(request);
    if (!owners) {
        sink.add(fetchFailureText(QString::fromUtf8("pemilik")), Category::Sistem);
        co_return;
    }
    fileAndJudgeOwners(*detail, sink, id, *entry, *owners, listMember, (*lookups).*positions,
                       ownerList, texts);
}

} // namespace

std::shared_ptr<LandBookOwnerLookups> landBookOwnerLookups()
{
    return std::make_shared<LandBookOwnerLookups>();
}

QCoro::Task<void> checkLandBookRightOwners(std::shared_ptr<LandBookDetail> detail, FindingSink out,
                                           BookRuleContext ctx, LandRight right,
                                           std::shared_ptr<LandBookOwnerLookups> lookups)
{
    const OwnerCheckTexts texts{"Hak atas tanah tidak berelasi dengan catatan",
                                "Hak atas tanah tidak memiliki pemilik",
                                "Data pemilik pada catatan ", OwnerTexts::rightOwners()};
    auto check = checkOwners(detail, out, ctx, std::move(right), &LandRight::HAKATASTANAHID,
                             &LandBookDetail::rawHakAtasTanah, std::move(lookups),
                             &LandBookOwnerLookups::rights, &LandRight::RAWPEMILIK, true, texts);
    co_await std::move(check);
}

QCoro::Task<void> checkLandBookCandidateOwners(std::shared_ptr<LandBookDetail> detail,
                                               FindingSink out, BookRuleContext ctx,
                                               LandRightAgreement agreement,
                                               std::shared_ptr<LandBookOwnerLookups> lookups)
{
    const OwnerCheckTexts texts{"Perjanjian hak atas tanah tidak berelasi dengan catatan",
                                "Perjanjian hak atas tanah tidak memiliki calon pemilik",
                                "Data calon pemilik pada catatan ", OwnerTexts::candidateOwners()};
    auto check = checkOwners(detail, out, ctx, std::move(agreement),
                             &LandRightAgreement::PERJANJIANHAKATASTANAHID,
                             &LandBookDetail::rawPerjanjianHakAtasTanah, std::move(lookups),
                             &LandBookOwnerLookups::agreements, &LandRightAgreement::RAWCALONPEMILIK,
                             false, texts);
    co_await std::move(check);
}

namespace {

// Files the wakifs of an answer in the land right of the entry with that sequence and judges them.
void fileAndJudgeWakifs(LandBookDetail& d, FindingSink sink, const QList<Owner>& wakifs,
                        qint64 sequence, WakifLandRight landRight)
{
    const QList<RegisterEntry>& entries = d.rawCatatan.value();
    std::optional<RegisterEntry> entry;
    for (const RegisterEntry& e : entries)
        if (e.URUTAN == sequence && e.STATUSHAPUS != QStringLiteral("1"))
            entry = e;
    if (!entry)
        throw std::runtime_error("no entry for the wakif sequence");
    QList<LandRight>& rights = d.rawHakAtasTanah.value();
    const auto right = std::find_if(rights.begin(), rights.end(), [&](const LandRight& r) {
        return r.HAKATASTANAHID == entry->CATATANID;
    });
    if (right == rights.end() && landRight == WakifLandRight::Required)
        throw std::runtime_error("no land right for the wakif entry");
    LandRight* holder = right == rights.end() ? nullptr : &*right;
    const std::optional<RegisterEntry> labelled = linkedEntry(d, entry->CATATANID);
    const std::optional<QString> label = labelled ? labelled->TIPE : std::nullopt;
    if (wakifs.isEmpty()) {
        sink.add(label.value_or(QStringLiteral("Tanpa tipe ")) + QStringLiteral(" tidak memiliki wakif"),
                 Category::Kelengkapan);
        return;
    }
    // Filed once: wakifs already in the owner list from an earlier call are not added again.
    if (holder) {
        QList<Owner>& owners = holder->RAWPEMILIK ? *holder->RAWPEMILIK : holder->RAWPEMILIK.emplace();
        const QList<Owner> before = owners;
        for (const Owner& w : wakifs)
            if (!before.contains(w))
                owners.append(w);
    }
    addOwnerVerdict(sink, "Data pemilik pada catatan ", label.value_or(QStringLiteral("Tanpa tipe")),
                    checkOwnerCompleteness(wakifs, OwnerTexts::wakifs()));
}

} // namespace

QCoro::Task<void> checkLandBookWakifData(std::shared_ptr<LandBookDetail> detail, FindingSink out,
                                         BookRuleContext ctx, QString documentId, qint64 sequence,
                                         WakifLandRight landRight)
{
    const QueryParams query{{QString::fromUtf8("dokumenid"), documentId}};
    const QString operation = QString::fromUtf8("getrawwakif");
    auto request = ctx.service->get(operation, query);
    const ApiResponse answer = co_await std::move(request);
    if (!answer.ok()) {
        out.add(fetchFailureText(QString::fromUtf8("wakif")), Category::Sistem);
        co_return;
    }
    fileAndJudgeWakifs(*detail, out, parseOwners(jsonArrayFromText(answer.body, "wakif answer")),
                       sequence, landRight);
}
