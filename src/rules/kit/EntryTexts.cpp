/*
 * Builds each family's text set once, on the first call, and hands out a reference that stays
 * valid from then on.
 */
#include "rules/kit/EntryTexts.h"

const EntryTexts& EntryTexts::live()
{
    static const EntryTexts texts{BasisTexts::live()};
    return texts;
}

const EntryTexts& EntryTexts::stored()
{
    static const EntryTexts texts = [] {
        // Renewal is not named in this initializer, so it starts as the live preset and is
        // replaced on the next line.
        EntryTexts t{BasisTexts::stored(), MortgageTexts::stored()};
        t.renewal = RenewalTexts::stored();
        return t;
    }();
    return texts;
}

const EntryTexts& EntryTexts::mortgageBook()
{
    static const EntryTexts texts = [] {
        EntryTexts t{BasisTexts::live()};
        t.basis.letters.type.clear();
        t.basis.deeds.signerField = DeedSigner::PembuatDokumenId;
        t.mortgage.holders.owners.gapsAsRemarks = true;
        return t;
    }();
    return texts;
}
