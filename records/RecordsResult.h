// What every records operation answers: whether the store did its part and, where it did not,
// why (the store's fault and the file's path, taken from the transaction the failing call ran
// in, where the failure was made); and what the player is to be told of it, if anything.
#pragma once

#include "platform/Registry.h"

#include <QString>

struct RecordsResult {
    bool done = true;
    RegistryProblem problem; // fault None while done
    QString message;         // empty: nothing to tell

    explicit operator bool() const { return done; }
    static RecordsResult Failed(const RegistryTransaction& transaction) {
        return {false, transaction.Problem(), {}};
    }
};
