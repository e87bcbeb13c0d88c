#pragma once
// A document whose file is its bytes as they stand, with a switch to make reading or writing throw.
#include <functional>
#include <string>

#include "platform/core/document.h"

class TestDocument : public platform::Document {
public:
    std::string contents;
    int deletes = 0;
    std::function<void()> failLoad;   // thrown from inside LoadContents when set
    std::function<void()> failStore;  // the same for StoreContents

    void DeleteContents() override {
        contents.clear();
        ++deletes;
    }

protected:
    void LoadContents(std::string_view bytes) override {
        contents = bytes;
        if (failLoad) failLoad();
    }
    std::string StoreContents() override {
        if (failStore) failStore();
        return contents;
    }
};
