#pragma once

#include "rules/kit/EntryBlocks.h"
#include "rules/kit/MortgageBlocks.h"
#include "rules/kit/RenewalBlocks.h"

// The text set of a rule family: one preset per block whose texts differ between families.
// A family's run points its EntryCheck at its set; a family that comes adds its set here.
struct EntryTexts {
    BasisTexts basis; // letters, deeds, court rulings, decrees, regulations, basis documents
    MortgageTexts mortgage = MortgageTexts::live(); // holders, land-right links, signer, deed
    RenewalTexts renewal = RenewalTexts::live();    // decrees and continued relations

    // The live checks' texts.
    static const EntryTexts& live();
    // The stored-version checks' texts.
    static const EntryTexts& stored();
    // The mortgage-book checks' texts: letters without a type test, deeds signed by their
    // maker's id, holder gaps as remarks.
    static const EntryTexts& mortgageBook();
};
