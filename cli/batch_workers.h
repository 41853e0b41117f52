#pragma once
// A batch's rows computed by several processes: the rows go to the workers as they are read, their lines
// come back in input order, and no more than a few rows a worker are ever in flight, so memory does not
// grow with the number of rows. The workers end with their parent, whatever ends it.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "cli/birth_input.h"

// A row of the batch as read: its birth, or what was wrong with the row's form.
struct BatchRow {
    int line = 0;
    std::string name;
    BirthArguments birth;
    std::string faultField; // the column at fault, empty when none is named
    std::string fault;      // empty when the row could be read
};

// Computes one row's line in a worker; made once in each worker, after its fork.
using RowComputer = std::function<std::string(const BatchRow& row)>;

// Reads rows with `next` (none at the end) and writes each row's line, computed by one of up to `jobs`
// worker processes with the computer `startWorker` makes there, to `write` in input order; a worker is
// started when a row finds every other busy. Throws ComputeError
// when a worker cannot be started or ends before its rows are done; the workers already started are
// ended and waited for before it returns or throws.
void ComputeInWorkers(int jobs, const std::function<std::optional<BatchRow>()>& next,
                      const std::function<RowComputer()>& startWorker,
                      const std::function<void(std::string_view line)>& write);
