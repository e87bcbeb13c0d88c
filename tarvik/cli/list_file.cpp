// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/cli/list_file.h"

#include "platform/core/archive.h"
#include "platform/core/document_io.h"
#include "tarvik/cli/failure_line.h"
#include "tarvik/exchange/input_output.h"
#include "tarvik/model/list_versions.h"

#include <span>

bool ReadListFile(const std::string& path, CTarvikDoc& doc) {
    SetFailureSubject(DisplayName(path));
    try {
        const std::string bytes = ReadInput(path);
        platform::Archive in(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        doc.Serialize(in);
        return true;
    } catch (...) {
        platform::ReportFileFailure(DisplayName(path), std::current_exception(), platform::FileOperation::Reading);
        return false;
    }
}

bool WriteListFile(const std::string& path, CTarvikDoc& doc) {
    return WriteOutputFile(path, [&] {
        platform::Archive out;
        doc.Serialize(out);
        return std::string(out.Bytes().begin(), out.Bytes().end());
    }, KeepVersionOfFile);
}

bool WriteOutputFile(const std::string& path, const std::function<std::string()>& store,
                     const platform::ReplaceHook& beforeReplacing) {
    SetFailureSubject(OutputName(path));
    if (path != "-") return platform::WriteDocumentFile(path, store, 0666, nullptr, nullptr, beforeReplacing);
    try {
        WriteOutput(path, store());
        return true;
    } catch (...) {
        platform::ReportFileFailure(OutputName(path), std::current_exception(), platform::FileOperation::Writing);
        return false;
    }
}

ItemList FileOrder(const CTarvikDoc& doc) {
    ItemList items;
    items.reserve(doc.m_allItems.size());
    for (const auto& item : doc.m_allItems) items.push_back(item.get());
    return items;
}
