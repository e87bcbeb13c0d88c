// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/cli/output_guard.h"

#include "tarvik/cli/failure_line.h"

#include <sys/stat.h>

// Follows links through stat and stops at the first input that is the same file as the output. An
// output that does not exist yet cannot match, and an input that stat fails on is passed over.
bool OutputIsInput(const std::string& out, const std::vector<std::string>& inputs) {
    struct stat output {};
    if (out == "-" || ::stat(out.c_str(), &output) != 0) return false;
    for (const std::string& input : inputs) {
        struct stat st {};
        if (input == "-" || ::stat(input.c_str(), &st) != 0) continue;
        if (st.st_dev != output.st_dev || st.st_ino != output.st_ino) continue;
        SetFailureSubject(out);
        TellFailure("is the input " + input + " itself; write to another file");
        return true;
    }
    return false;
}
