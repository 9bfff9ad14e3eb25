#pragma once

#include "models/LandRights.h"
#include "models/MortgageRecords.h"
#include "rules/kit/EntryFindings.h"
#include "rules/kit/EntryRecords.h"
#include "rules/kit/LiveRecords.h"
#include "rules/kit/OwnerSource.h"
#include "rules/kit/RecordPositions.h"

#include <QDateTime>

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeinfo>

struct EntryTexts;

// How a family's entry rules name the rights they test.
struct RightsTexts {
    QString held; // head + this: the entry made a right of the book, ") memiliki Hak Atas Tanah"

    static RightsTexts landRights();
    static RightsTexts mortgageRights();
};

// One right as the entry blocks see it: its id (the CATATANID of the entry that made it) and
// its delete mark.
struct RightRef {
    QString id;
    std::optional<QString> statusHapus;
};

// The rights of the book that a family's entry rules test: the land rights (land and
// strata-title books) or the mortgage rights (mortgage books), read when asked, so that what
// other rules file in them meanwhile is seen. Copies of a view share one index of the rights
// by id: a run makes one view for all its entries.
class RightsView {
public:
    RightsView() = default;

    template <class Detail>
    static RightsView landRightsOf(const std::shared_ptr<Detail>& detail)
    {
        RightsView v;
        v.m_land = std::shared_ptr<const std::optional<QList<LandRight>>>(detail,
                                                                          &detail->rawHakAtasTanah);
        v.m_texts = RightsTexts::landRights();
        v.m_landPositions = std::make_shared<RecordPositions<LandRight>>(&LandRight::HAKATASTANAHID);
        return v;
    }
    template <class Detail>
    static RightsView mortgageRightsOf(const std::shared_ptr<Detail>& detail)
    {
        RightsView v;
        v.m_mortgage = std::shared_ptr<const std::optional<QList<MortgageRight>>>(
            detail, &detail->rawHakTanggungan);
        v.m_texts = RightsTexts::mortgageRights();
        v.m_mortgagePositions =
            std::make_shared<RecordPositions<MortgageRight>>(&MortgageRight::HAKTANGGUNGANID);
        return v;
    }

    // The land rights; null when the family tests mortgage rights.
    const std::optional<QList<LandRight>>* landRights() const { return m_land.get(); }
    // The mortgage rights; null when the family tests land rights.
    const std::optional<QList<MortgageRight>>* mortgageRights() const { return m_mortgage.get(); }

    // The rights as ids and delete marks; none when the book carries no list (or no view was set).
    std::optional<QList<RightRef>> refs() const;
    // Whether the book carries the list of rights the view reads.
    bool hasList() const { return (m_land && m_land->has_value()) || (m_mortgage && m_mortgage->has_value()); }
    // The rights whose id is entryId, deleted ones included; 0 without a list.
    qsizetype countOf(const QString& entryId) const;
    // Whether a live right (by the given meaning) has the id entryId.
    bool liveRightOf(const QString& entryId, LiveRecordRule rule) const;
    // The first land right whose id is entryId; null when none is, or without land rights.
    const LandRight* firstLandRight(const QString& entryId) const;

    const RightsTexts& texts() const { return m_texts; }

private:
    std::shared_ptr<const std::optional<QList<LandRight>>> m_land;
    std::shared_ptr<const std::optional<QList<MortgageRight>>> m_mortgage;
    std::shared_ptr<RecordPositions<LandRight>> m_landPositions;
    std::shared_ptr<RecordPositions<MortgageRight>> m_mortgagePositions;
    RightsTexts m_texts;
};

// The book detail a check works on, for the bodies of one family that read more of it than the
// context offers. Asking for another detail type than the family's is a programming error.
class BookHandle {
public:
    BookHandle() = default;
    template <class Detail>
    static BookHandle of(std::shared_ptr<Detail> detail)
    {
        BookHandle h;
        h.m_detail = std::move(detail);
        h.m_type = &typeid(Detail);
        return h;
    }
    template <class Detail>
    Detail& as() const
    {
        if (!m_type || *m_type != typeid(Detail))
            throw std::logic_error("entry check on another book detail");
        return *static_cast<Detail*>(m_detail.get());
    }
    template <class Detail>
    bool is() const
    {
        return m_type && *m_type == typeid(Detail);
    }

private:
    std::shared_ptr<void> m_detail;
    const std::type_info* m_type = nullptr;
};

// Everything one entry check works on, family-neutral: each family's run builds it, the
// dispatcher fills in the row's record settings, and a body gets it with its typed record.
struct EntryCheck {
    std::shared_ptr<EntryFindings> findings;    // this entry's findings
    std::shared_ptr<QList<Finding>> runFindings; // the run's list they are handed to
    RecordSource records;                       // where the entry's record comes from
    EntryRecordSpec record;                     // the row's record settings (set by the dispatcher)
    RightsView rights;
    // The live electronic-book exemption; unset (never exempt) outside live checks. Asked
    // only where a rule reaches it (it may sort the book's entries).
    std::function<bool()> exemption;
    const EntryTexts* texts = nullptr; // the family's text set
    OwnerSource owners;
    // The wakif-data step of a waqf entry (the book's rights document's enciphered id, the
    // entry's sequence): it judges the wakifs and appends its one finding to the run's list.
    // Unset: the family has no such step.
    std::function<QCoro::Task<void>(QString documentId, qint64 sequence)> wakifData;
    std::function<QDateTime()> now;    // the run's clock; rules never read the system time
    // Whether the book is in electronic certificate issue (whatever the chosen row says);
    // unset: never. Asked only where a rule reaches it (it may sort the book's entries).
    std::function<bool()> electronicCertificateBook;
    BookHandle book;
    // The book's entries by id, shared by the checks of one run; unset: each question scans.
    std::shared_ptr<RecordPositions<RegisterEntry>> bookEntries;

    EntryFindings& out() const { return *findings; }
    // The first of the book's entries (`entries`) with the id, or null.
    const RegisterEntry* firstBookEntry(const std::optional<QList<RegisterEntry>>& entries,
                                        const QString& id) const;
    const RegisterEntry& entry() const { return findings->entry(); }
    bool exempt() const { return exemption && exemption(); }
    const EntryTexts& textSet() const;
    // Hands what this entry has found so far to the run's list.
    void handOver() const { runFindings->append(findings->takeFindings()); }
};
