// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/exchange/vdir.h"

#include "platform/core/document_io.h"
#include "platform/core/exceptions.h"
#include "platform/core/content_hash.h"
#include "platform/core/file_io.h"
#include "platform/core/private_folder.h"
#include "platform/core/temporary_file.h"
#include "tarvik/exchange/exchange_notices.h"
#include "tarvik/exchange/ical_reader.h"
#include "tarvik/exchange/input_output.h"
#include "tarvik/exchange/list_ical.h"
#include "tarvik/exchange/parallel.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace {

constexpr std::string_view kOurPrefix = "tarvik-";  // the UIDs that ItemUids makes
constexpr std::string_view kSuffix = ".ics";
constexpr std::string_view kListProperty = "X-TARVIK-LIST:";  // which list wrote the file

[[noreturn]] void ThrowErrno() { throw platform::FileException::FromErrno(errno); }

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The file's text without the lines that only tell when it was written, for telling whether an
// item changed.
std::string WithoutStamps(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
        const std::string_view line = text.substr(start, end - start);
        if (!line.starts_with("DTSTAMP:") && !line.starts_with("COMPLETED:")) out += line;
        start = end;
    }
    return out;
}

// The item's file as it stands, or nothing when it is missing, unreadable, too large or not a
// regular file (written anew). A link there is not followed: the export replaces it.
// O_NOATIME: reading every file of a long list would otherwise leave each inode for the sync.
std::string FileText(const std::string& path) {
    try {
        return ReadRegularFile(path, kMaxTextInput, O_NOFOLLOW | O_NOATIME).value_or("");
    } catch (const platform::FileException&) {
    } catch (const InputTooLarge&) {
    }
    return {};
}

// The list that wrote a task file: its X-TARVIK-LIST, empty when it has none (another program's, or
// tvk's before lists were told apart); nothing for a file that holds no task.
std::optional<std::string> ListOf(std::string_view text) {
    if (text.find("BEGIN:VTODO") == std::string_view::npos) return std::nullopt;
    const size_t at = text.find("\n" + std::string(kListProperty));
    if (at == std::string_view::npos) return std::string();
    const size_t start = at + 1 + kListProperty.size();
    return std::string(text.substr(start, text.find_first_of("\r\n", start) - start));
}

// The VTODO with the list's identity as its second line.
std::string WithList(const std::string& vtodo, const std::string& identity) {
    if (identity.empty()) return vtodo;
    const size_t second = vtodo.find('\n') + 1;
    return vtodo.substr(0, second) + std::string(kListProperty) + identity + "\r\n" + vtodo.substr(second);
}

void Sync(const std::string& path, bool wholeFileSystem) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    wholeFileSystem ? ::syncfs(fd) : ::fsync(fd);
    ::close(fd);
}

// Makes the changes last: a few changed files are synced one by one with the folder; many at
// once with their file system, faster than as many file syncs.
void SyncChanges(const std::string& folder, const std::vector<std::string>& written, bool removed) {
    constexpr size_t kFewFiles = 16;
    if (written.size() > kFewFiles) return Sync(folder, true);
    for (const std::string& name : written) Sync(folder + "/" + name, false);
    if (!written.empty() || removed) Sync(folder, false);
}

std::vector<std::string> IcsFileNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (EndsWith(name, kSuffix) && !name.starts_with(".") && entry.is_regular_file()) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

VdirHoldsAnotherList::VdirHoldsAnotherList()
    : std::runtime_error("holds tasks of another list; --share-folder exports into it all the same, removing none of "
                         "their files") {}

std::string VdirListIdentity(const std::string& listPath) {
    if (listPath == "-") return {};
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(platform::HashOf(platform::RealPathOf(listPath))));
    return text;
}

bool ExportVdir(const ItemList& items, time_t stamp, const std::string& folder, const VdirExportOptions& options) {
    NoticeSubject(folder);
    std::string current = folder;
    try {
        platform::CreateFolders(folder, 0777);
        if (!std::filesystem::is_directory(folder)) throw platform::FileException::FromErrno(ENOTDIR);
        platform::RemoveStaleTemporariesIn(folder, [](const std::string& name) { return EndsWith(name, kSuffix); });
        const auto uids = ItemUids(items);
        const std::vector<std::string> vtodos = VtodoTexts(items, uids, stamp);
        const std::string head = CalendarHead(std::nullopt);
        const auto ours = [&](const std::optional<std::string>& list) {
            return list && !options.listIdentity.empty() && *list == options.listIdentity;
        };
        const auto anotherLists = [&](const std::optional<std::string>& list) { return list && !ours(list); };
        // Reading the files is spread over threads; writing stays in one, as new files in one
        // folder would only wait for each other.
        std::vector<std::string> texts(items.size());
        std::vector<char> another(items.size());
        ForEachIndex(items.size(), [&](size_t i) {
            std::string text = head + WithList(vtodos[i], options.listIdentity) + std::string(kCalendarEnd);
            const std::string existing = FileText(folder + "/" + uids[i] + std::string(kSuffix));
            another[i] = anotherLists(ListOf(existing));
            if (WithoutStamps(existing) != WithoutStamps(text)) texts[i] = std::move(text);
        });
        std::unordered_set<std::string> names;
        for (const std::string& uid : uids) names.insert(uid + std::string(kSuffix));
        std::vector<std::string> gone;
        for (const std::string& name : IcsFileNames(folder))
            if (name.starts_with(kOurPrefix) && !names.count(name)) gone.push_back(name);
        std::vector<std::optional<std::string>> goneLists(gone.size());
        ForEachIndex(gone.size(), [&](size_t i) { goneLists[i] = ListOf(FileText(folder + "/" + gone[i])); });
        // Nothing is written into another list's folder unless asked.
        if (!options.shareFolder && (std::find(another.begin(), another.end(), true) != another.end() ||
                                     std::any_of(goneLists.begin(), goneLists.end(), anotherLists)))
            throw VdirHoldsAnotherList();
        std::vector<std::string> written;
        for (size_t i = 0; i < items.size(); ++i) {
            if (texts[i].empty()) continue;
            const std::string name = uids[i] + std::string(kSuffix);
            current = folder + "/" + name;
            platform::ReplaceFileUnsynced(current, texts[i], 0666);
            written.push_back(name);
        }
        current = folder;
        bool removed = false;
        for (size_t i = 0; i < gone.size(); ++i) {
            if (!ours(goneLists[i])) continue;  // another list's, or no task of tvk's at all
            current = folder + "/" + gone[i];
            if (::unlink(current.c_str()) != 0) ThrowErrno();
            removed = true;
        }
        SyncChanges(folder, written, removed);
        return true;
    } catch (const VdirHoldsAnotherList&) {
        throw;
    } catch (const std::filesystem::filesystem_error& e) {
        NoticeSubject(current);
        platform::ReportFileFailure(current, std::make_exception_ptr(platform::FileException::FromErrno(e.code().value())),
                                    platform::FileOperation::Writing);
    } catch (...) {
        NoticeSubject(current);
        platform::ReportFileFailure(current, std::current_exception(), platform::FileOperation::Writing);
    }
    return false;
}

std::vector<std::string> VdirFilesRead(const std::string& folder) {
    std::vector<std::string> paths;
    try {
        for (const std::string& name : IcsFileNames(folder)) paths.push_back(folder + "/" + name);
    } catch (const std::filesystem::filesystem_error&) {
    }
    return paths;
}

OwnedItemList ImportVdir(const std::string& folder) {
    std::vector<std::string> names;
    try {
        names = IcsFileNames(folder);
    } catch (const std::filesystem::filesystem_error& e) {
        throw platform::FileException::FromErrno(e.code().value());
    }
    VtodoGatherer gatherer;
    size_t total = 0;
    for (const std::string& name : names) {
        const std::string path = folder + "/" + name;
        NoticeSubject(path);
        const std::optional<std::string> text = ReadRegularFile(path, kMaxTextInput);
        if (!text) {
            NoticeWarning("not a regular file, skipped");
            continue;
        }
        total += text->size();
        if (total > kMaxTextInput) throw InputTooLarge(kMaxTextInput);
        // One file that cannot be read is left alone and out, as other vdir programs do.
        std::vector<IcalComponent> calendars;
        try {
            calendars = ReadIcalendar(*text);
        } catch (const IcalReadError& e) {
            NoticeWarning(std::string("left out: ") + e.what());
            continue;
        }
        for (const auto& calendar : calendars) gatherer.Add(calendar.get(), false);
        gatherer.TellAdjustments();
    }
    NoticeSubject(folder);
    OwnedItemList items = gatherer.TakeItems();
    if (items.empty() && !names.empty()) throw IcalReadError("holds no task (VTODO), nothing to import");
    WarnAboutImport(gatherer);
    return items;
}
