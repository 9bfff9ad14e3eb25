#include "search/SearchForm.h"

#include "search/LandRightTypeOption.h"
#include "search/RegionList.h"

#include <QPointer>

SearchForm::SearchForm(SearchDialogKind kind, SearchHandler onSearch, NoticeSink onNotice, QObject* parent)
    : QObject(parent)
    , m_definition(searchDialogDefinition(kind))
    , m_onSearch(std::move(onSearch))
    , m_onNotice(std::move(onNotice))
{
}

void SearchForm::open()
{
    if (!m_definition.openingLoads.isEmpty())
        startRegionLoad(m_definition.openingLoads, false);
}

void SearchForm::pickRightType(int index)
{
    if (index < 0 || index >= landRightTypes().size())
        return;
    m_rightType = index;
    startRegionLoad({regionLevelForRightType(landRightTypes().at(index).label)}, true);
}

void SearchForm::pickRegion(int index)
{
    if (index >= 0 && index < m_regions.size())
        m_region = m_regions.at(index);
}

bool SearchForm::isRegionMarked(int index) const
{
    return m_region && index >= 0 && index < m_regions.size() && m_regions.at(index).name == m_region->name;
}

void SearchForm::setText(SearchInput input, const QString& text)
{
    m_texts[input] = text.left(SearchDialogShape::maxTextLength);
}

std::optional<QStringList> SearchForm::values() const
{
    QStringList out;
    for (SearchInput input : m_definition.handedOver) {
        switch (input) {
        case SearchInput::RightType:
            out.append(landRightTypes().at(m_rightType).code);
            break;
        case SearchInput::Region:
            if (!m_region)
                return std::nullopt;
            out.append(m_region->id);
            break;
        default:
            // Blanks count as text: only the empty text is missing.
            if (text(input).isEmpty())
                return std::nullopt;
            out.append(text(input));
        }
    }
    return out;
}

bool SearchForm::submit()
{
    const std::optional<QStringList> entered = values();
    if (!entered) {
        tell(Notice{NoticeKind::Warning, QStringLiteral("Perhatian"), m_definition.warning});
        return false;
    }
    if (m_onSearch)
        m_onSearch(*entered);
    return true;
}

void SearchForm::tell(const Notice& notice)
{
    if (m_onNotice)
        m_onNotice(notice.kind, notice.title, notice.message);
}

void SearchForm::startRegionLoad(QStringList levels, bool chooseFirst)
{
    runRegionLoad(std::move(levels), chooseFirst, ++m_generation);
}

QCoro::Task<void> SearchForm::runRegionLoad(QStringList levels, bool chooseFirst, int generation)
{
    QPointer<SearchForm> self(this);
    const bool serverNotice = m_definition.regionServerNotice;
    // Later levels are appended after the earlier ones, and asked only once those arrived.
    for (qsizetype i = 0; i < levels.size(); ++i) {
        const RegionAnswer answer = co_await loadRegionList(levels.at(i), serverNotice);
        if (!self || self->m_generation != generation)
            co_return;
        if (answer.notice)
            self->tell(*answer.notice);
        if (!answer.succeeded())
            co_return;
        if (i == 0)
            self->m_regions = *answer.regions;
        else
            self->m_regions.append(*answer.regions);
        if (chooseFirst) {
            if (self->m_regions.isEmpty())
                self->m_region.reset();
            else
                self->m_region = self->m_regions.first();
        }
        Q_EMIT self->regionsChanged();
    }
}
