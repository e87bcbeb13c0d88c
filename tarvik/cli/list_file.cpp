// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/cli/list_file.h"

#include "platform/core/archive.h"
#include "platform/core/document_io.h"

#include <span>

bool ReadListFile(const std::string& path, CTarvikDoc& doc) {
    return platform::ReadDocumentFile(path, [&](std::string_view bytes) {
        platform::Archive in(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        doc.Serialize(in);
    });
}

bool WriteListFile(const std::string& path, CTarvikDoc& doc) {
    return platform::WriteDocumentFile(path, [&] {
        platform::Archive out;
        doc.Serialize(out);
        return std::string(out.Bytes().begin(), out.Bytes().end());
    });
}
