#pragma once

#include "cmnoutcome.h"

#include <QTest>

// Lets QCOMPARE print an outcome: its status, and a failure's message.
inline char *toString(const CCmnOutcome &outcome)
{
    switch (outcome.Status()) {
    case CCmnOutcome::EStatus::Done:
        return qstrdup("Done");
    case CCmnOutcome::EStatus::Cancelled:
        return qstrdup("Cancelled (status)");
    case CCmnOutcome::EStatus::Failed:
        break;
    }
    return QTest::toString(QStringLiteral("Failed: ") + outcome.Message());
}
