#pragma once

#include "search/SearchDialogDefinition.h"
#include "search/VillageItem.h"
#include "session/Notice.h"

#include <QCoroTask>
#include <QMap>
#include <QObject>

#include <functional>
#include <optional>

// Hands the entered values to the opening page, in the order of the dialog's definition.
using SearchHandler = std::function<void(const QStringList& values)>;

// The state of one open search dialog: inputs, region list and validation. The dialog widget
// draws from it; everything here runs without a screen.
class SearchForm : public QObject {
    Q_OBJECT
public:
    SearchForm(SearchDialogKind kind, SearchHandler onSearch, NoticeSink onNotice, QObject* parent = nullptr);

    const SearchDialogDefinition& definition() const { return m_definition; }

    // Starts the region loads of the opening (none for dialogs without a region).
    void open();
    // The dialog closed: answers still on their way change nothing.
    void close() { ++m_generation; }

    int rightTypeIndex() const { return m_rightType; }
    // Every pick, of the chosen type too, reloads the regions and chooses the first.
    void pickRightType(int index);

    const QList<VillageItem>& regions() const { return m_regions; }
    const std::optional<VillageItem>& chosenRegion() const { return m_region; }
    void pickRegion(int index);
    // Regions are marked as chosen by equal name.
    bool isRegionMarked(int index) const;

    QString text(SearchInput input) const { return m_texts.value(input); }
    void setText(SearchInput input, const QString& text);

    // The values onSearch receives when every input is filled, else none.
    std::optional<QStringList> values() const;
    // Button press: onSearch and true when valid; else the warning and false.
    bool submit();

Q_SIGNALS:
    void regionsChanged();

private:
    void startRegionLoad(QStringList levels, bool chooseFirst);
    QCoro::Task<void> runRegionLoad(QStringList levels, bool chooseFirst, int generation);
    void tell(const Notice& notice);

    const SearchDialogDefinition& m_definition;
    SearchHandler m_onSearch;
    NoticeSink m_onNotice;
    int m_rightType = 0;
    QList<VillageItem> m_regions;
    std::optional<VillageItem> m_region;
    QMap<SearchInput, QString> m_texts;
    // Each load takes the next number; only the latest load may change the list.
    int m_generation = 0;
};
