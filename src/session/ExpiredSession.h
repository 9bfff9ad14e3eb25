#pragma once

#include <QString>

// What an answer 401 tells the officer on the check pages.
QString expiredSessionMessage();
