#pragma once

// The five document kinds of the home page, in the tiles' order.
enum class DocumentKind { LandBook, StrataBook, MortgageBook, SurveyDocument, FloorPlan };
