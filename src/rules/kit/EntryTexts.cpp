#include "rules/kit/EntryTexts.h"

const EntryTexts& EntryTexts::live()
{
    static const EntryTexts texts{BasisTexts::live()};
    return texts;
}

const EntryTexts& EntryTexts::stored()
{
    static const EntryTexts texts = [] {
        EntryTexts t{BasisTexts::stored(), MortgageTexts::stored()};
        t.renewal = RenewalTexts::stored();
        return t;
    }();
    return texts;
}
