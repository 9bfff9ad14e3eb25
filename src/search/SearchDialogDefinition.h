#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The nine search dialogs of the check pages; they differ only by the data below.
enum class SearchDialogKind {
    LandBook,
    StrataBook,
    FloorPlan,
    SurveyDocument,
    MortgageBook,
    LandBookNib,
    StrataBookNib,
    FloorPlanNib,
    SurveyDocumentNib,
};

enum class SearchInput { RightType, Region, Number, Year, Nib };

struct SearchInputDefinition {
    SearchInput input;
    QString label; // empty: the input shows its hint only
    QString hint;
};

struct SearchDialogDefinition {
    QString name; // the dialog's class name, kept as its object name
    int height = 0;
    QList<SearchInputDefinition> inputs; // top to bottom
    QString button;
    QString warning;                // told when an input is missing
    QList<SearchInput> handedOver;  // what onSearch receives, in its order
    QStringList openingLoads;       // region levels loaded one after another on opening
    bool regionServerNotice = true; // a region status other than 200 and 401 is told

    bool has(SearchInput input) const;
};

const SearchDialogDefinition& searchDialogDefinition(SearchDialogKind kind);

// The shape all search dialogs share.
namespace SearchDialogShape {
constexpr int width = 600;
constexpr int inputGap = 20;
constexpr int buttonWidth = 200;
constexpr int buttonHeight = 35;
constexpr int maxTextLength = 50;
constexpr int popupMaxHeight = 350;
constexpr int searchDelayMs = 1000;
// Indonesian, as every text the officer reads.
inline const QString emptyListText = QStringLiteral("Data tidak ditemukan");
} // namespace SearchDialogShape
