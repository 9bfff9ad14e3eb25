#pragma once

#include "models/LandRights.h"

#include <QCoroTask>

#include <optional>

class DocumentService;

// Where a family's rules take owners and holders from: fetched with "getrawpemilik" (live
// checks) or read from the owner lists the stored record carries.
struct OwnerSource {
    DocumentService* service = nullptr; // null: read from the stored record

    static OwnerSource fetched(DocumentService* s) { return {s}; }
    static OwnerSource storedRecord() { return {}; }
    bool isFetched() const { return service != nullptr; }
};

// GET "getrawpemilik" with "pemilikid" and "pemilikbersamaid", each enciphered and
// percent-encoded once more (an absent id travels as the empty text); none for a status other
// than 200; throws ModelError when the body is no owner list and RequestFailed without answer.
QCoro::Task<std::optional<QList<Owner>>> fetchOwners(DocumentService* service,
                                                     std::optional<QString> ownerId,
                                                     std::optional<QString> jointOwnerId);
