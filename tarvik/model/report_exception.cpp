// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/report_exception.h"

#include "tarvik/resources/tarvik_strings.h"

#include "platform/core/exceptions.h"
#include "platform/core/message_box.h"
#include "platform/core/string_table.h"

#include <new>
#include <string>

namespace {

// Turns a caught failure into at most one message box. Both ReportException overloads obtain a
// Report, chosen by the exception's dynamic type and, for archive and file failures, its cause;
// Show then loads the strings and fills the format with title, text and context. Whatever goes
// wrong on the way is swallowed in the overloads.
constexpr size_t kMaxLoadedLength = 255;  // the title and text buffers hold 256 bytes

// The ids count only when shown is true; {false} leaves them 0 and Show returns before loading a
// string.
struct Report {
    bool shown;
    unsigned titleId = 0;
    unsigned textId = 0;
};

// A failure of no known kind: the caller's ids, or the general ones.
Report GeneralReport(unsigned titleId, unsigned textId) {
    return {true, titleId ? titleId : IDS_EXCEPTION_TITLE, textId ? textId : IDS_UNKNOWN_EXCEPTION};
}

// The pointer form of dynamic_cast yields null on a mismatch instead of throwing, so the kinds can
// be tried in turn. It also matches classes derived from Kind.
template <class Kind>
const Kind* As(const std::exception& e) {
    return dynamic_cast<const Kind*>(&e);
}

Report ReportFor(const std::exception& e, unsigned titleId, unsigned textId) {
    using namespace platform;
    if (As<UserException>(e)) return {false};
    if (As<MemoryException>(e) || As<std::bad_alloc>(e)) return {true, IDS_MEMORY_EXCEPTION_TITLE, IDS_MEMORY_EXCEPTION};
    if (As<NotSupportedException>(e)) return {true, IDS_NOT_SUPPORTED_EXCEPTION_TITLE, IDS_NOT_SUPPORTED_EXCEPTION};
    if (const auto* archive = As<ArchiveException>(e)) {
        const int cause = archive->m_cause;
        if (cause == ArchiveException::none) return {false};
        // The text id is the base plus the cause, so the string ids must run in the order of the
        // cause values. A cause outside the range gets the general archive text.
        return {true, IDS_ARCHIVE_EXCEPTION_TITLE,
                cause >= ArchiveException::generic && cause <= ArchiveException::badSchema
                    ? IDS_ARCHIVE_CAUSE_BASE + cause
                    : IDS_ARCHIVE_EXCEPTION};
    }
    if (const auto* file = As<FileException>(e)) {
        const int cause = file->m_cause;
        if (cause == FileException::none) return {false};
        return {true, IDS_FILE_EXCEPTION_TITLE,
                cause >= FileException::generic && cause <= FileException::endOfFile ? IDS_FILE_CAUSE_BASE + cause
                                                                                       : IDS_FILE_EXCEPTION};
    }
    if (As<ResourceException>(e)) return {true, IDS_RESOURCE_EXCEPTION_TITLE, IDS_RESOURCE_EXCEPTION};
    return GeneralReport(titleId, textId);
}

// The report's format is a printf pattern: each "%s" takes the next text, "%%" is a percent sign.
std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string_view> texts) {
    std::string out;
    auto next = texts.begin();
    for (size_t i = 0; i < pattern.size(); ++i) {
        // A percent sign before any other character, or at the very end, is copied as it stands.
        if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == 's' || pattern[i + 1] == '%')) {
            // The increment steps onto the second character, so the pair is used up together:
            // "%%s" gives a plain "%s" and takes no text. A "%s" with no text left adds nothing.
            if (pattern[++i] == '%')
                out += '%';
            else if (next != texts.end())
                out += *next++;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string LoadCut(unsigned id) { return platform::LoadString(id).substr(0, kMaxLoadedLength); }

void Show(const Report& report, std::string_view context) {
    if (!report.shown) return;
    // The views into the two LoadCut temporaries last until the end of this statement, which is
    // enough because FormatTexts returns a string of its own. Percent signs in the context stay
    // plain text, since only the pattern is scanned.
    const std::string text = FormatTexts(platform::LoadString(IDS_EXCEPTION_FORMAT),
                                         {LoadCut(report.titleId), LoadCut(report.textId), context});
    platform::ShowMessageText(text, platform::MessageButtons::Ok, platform::MessageIcon::Exclamation,
                              IDS_EXCEPTION_FORMAT);
}

}  // namespace

void ReportException(const std::exception& e, std::string_view context, unsigned nTitleID, unsigned nTextID) noexcept {
    // An exception leaving a noexcept function would end the program.
    try {
        Show(ReportFor(e, nTitleID, nTextID), context);
    } catch (...) {
        // A report that cannot be shown (no memory left for its text) is dropped.
    }
}

void ReportException(std::exception_ptr e, std::string_view context, unsigned nTitleID, unsigned nTextID) noexcept {
    // std::rethrow_exception must not be given a null pointer.
    if (!e) return;
    try {
        // The inner try finds out what was caught. The outer one is needed because a handler does
        // not catch what a sibling handler, here its Show call, throws.
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& caught) {
            Show(ReportFor(caught, nTitleID, nTextID), context);
        } catch (...) {
            Show(GeneralReport(nTitleID, nTextID), context);
        }
    } catch (...) {
        // A report that cannot be shown is dropped.
    }
}
