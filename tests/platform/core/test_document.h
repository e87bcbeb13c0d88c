// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A document whose file is its text in counted pieces, with switches that make reading or
// writing throw before anything else happens.
#include <algorithm>
#include <functional>
#include <string>

#include "platform/core/document.h"

class TestDocument : public platform::Document {
public:
    std::string contents;
    std::function<void()> failLoad;
    std::function<void()> failStore;

    void DeleteContents() override { contents.clear(); }

    void Serialize(platform::Archive& ar) override {
        constexpr size_t kPiece = 60000;  // an archive text holds at most 65535 bytes
        if (ar.IsStoring()) {
            if (failStore) failStore();
            ar.WriteWord(static_cast<uint16_t>((contents.size() + kPiece - 1) / kPiece));
            for (size_t at = 0; at < contents.size(); at += kPiece) ar.WriteString(contents.substr(at, kPiece));
        } else {
            if (failLoad) failLoad();
            for (uint16_t pieces = ar.ReadWord(); pieces > 0; --pieces) contents += ar.ReadString();
        }
    }
};
