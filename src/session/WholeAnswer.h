#pragma once

class QNetworkReply;

// Whether a finished reply carries a whole answer: a status arrived and the transfer ended
// without a network error. An answer cut off (aborted by the time limit, its connection closed
// before the body ended) keeps the status that came first, yet is no answer: it fails as a
// dropped connection does.
bool carriesWholeAnswer(const QNetworkReply& reply);
