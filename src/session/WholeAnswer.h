#pragma once

class QNetworkReply;

// Whether a finished reply carries a whole answer: a status arrived, the only error is the one
// that status itself gives, and the body is as long as the answer declared. An answer cut off
// (aborted by the time limit, its stream reset, its connection closed before the body ended)
// keeps the status that came first, yet is no answer: it fails as a dropped connection does.
// Asked when the reply finishes, before any of its body is read.
bool carriesWholeAnswer(const QNetworkReply& reply);
