/*
 * Checks the text FailureReason::of gives for a captured exception. A failed request and a
 * Described error get specific texts, while an internal error, a thrown int and a null pointer
 * share one general text.
 */
#include "session/DocumentService.h"
#include "session/FailureReason.h"
#include "session/LoginRecords.h"

#include <gtest/gtest.h>

namespace {

std::exception_ptr thrown(auto&& raise)
{
    try {
        raise();
    } catch (...) {
        // The returned pointer keeps the exception alive after this handler ends.
        return std::current_exception();
    }
    return nullptr;
}

TEST(FailureReason, NamesTheFailureInTheProgramsOwnWords)
{
    EXPECT_EQ(FailureReason::of(thrown([] { throw RequestFailed("no response from the server"); })),
              "tidak ada jawaban dari server");
    EXPECT_EQ(FailureReason::of(thrown([] { throw FailureReason::Described("buku tanah tidak memiliki data buku"); })),
              "buku tanah tidak memiliki data buku");
    // An internal description never reaches the officer.
    EXPECT_EQ(FailureReason::of(thrown([] { throw BadAnswer("access_token"); })), "kesalahan tidak terduga");
    EXPECT_EQ(FailureReason::of(thrown([] { throw 42; })), "kesalahan tidak terduga");
    EXPECT_EQ(FailureReason::of(nullptr), "kesalahan tidak terduga");
}

} // namespace
