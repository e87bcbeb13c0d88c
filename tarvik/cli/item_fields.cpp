// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/cli/item_fields.h"

#include "platform/core/message_box.h"
#include "platform/core/string_table.h"
#include "tarvik/cli/cli_command.h"
#include "tarvik/cli/failure_line.h"
#include "tarvik/cli/option_values.h"
#include "tarvik/resources/command_strings.h"

namespace {

// Carries the item options from the command line into a list file. ReadItemFields converts and
// checks them, StoreItemFields puts those given into the current item, and EditItemFields runs
// both around opening and saving the list. An option left out stays an empty optional and leaves
// its field alone. Bad input ends either in a UsageError or in a told refusal with an empty
// result.
constexpr unsigned kTextTooLong = 61716;  // "Please enter no more than %1 characters."
constexpr size_t kMaxTask = 50, kMaxNote = 500;

int16_t PriorityOption(std::string_view command, const std::string& word) {
    if (word == "urgent") return PRIORITY_URGENT;
    if (word == "important") return PRIORITY_IMPORTANT;
    if (word == "optional") return PRIORITY_OPTIONAL;
    if (word == "none") return PRIORITY_NONE;
    throw UsageError("tvk " + std::string(command) + ": --priority takes urgent, important, optional or none");
}

// A note keeps its line breaks as CR LF, as the form's note field does.
std::string WithCrLf(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a bare line feed gets a CR: "a\nb" becomes "a\r\nb", while "a\r\nb" stays as it is.
        // The test for i == 0 keeps text[i - 1] inside the string.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

bool FitsField(const std::string& option, const std::string& text, size_t limit) {
    if (text.size() <= limit) return true;
    SetFailureSubject("--" + option);
    platform::ShowMessageText(platform::FormatString(kTextTooLong, std::to_string(limit)), platform::MessageButtons::Ok,
                              platform::MessageIcon::Exclamation, kTextTooLong);
    return false;
}

}  // namespace

std::vector<std::string_view> ItemFieldOptions() { return {"task", "note", "date", "priority"}; }

std::optional<ItemFields> ReadItemFields(const Arguments& args) {
    const std::string_view command = args.Command();
    ItemFields fields;
    if (auto task = args.Value("task")) fields.task = TextOption(command, "task", *task);
    if (auto note = args.Value("note")) fields.note = WithCrLf(TextOption(command, "note", *note));
    if (auto priority = args.Value("priority")) fields.priority = PriorityOption(command, *priority);
    if (auto date = args.Value("date")) {
        fields.date = DateOption(command, "date", *date);
        if (!fields.date) return std::nullopt;
    }
    if (fields.task && !FitsField("task", *fields.task, kMaxTask)) return std::nullopt;
    // Measured after WithCrLf, so each line break counts as two: 499 letters and one bare line
    // feed make 501 and are refused.
    if (fields.note && !FitsField("note", *fields.note, kMaxNote)) return std::nullopt;
    return fields;
}

void StoreItemFields(CTarvikDoc& doc, const ItemFields& fields) {
    // The caller must have made an item current, as the pointer is used unchecked; EditItemFields
    // does so through makeCurrent.
    CTarvikItem& item = *doc.GetCurrentItem();
    if (fields.task) item.m_strTask = *fields.task;
    if (fields.note) item.m_strNote = *fields.note;
    if (fields.date) item.m_date = *fields.date;
    if (fields.priority) item.SetPriority(*fields.priority);
    // Asks whether the sort field was given, not whether its value differs. With the list sorted
    // by date, a new note alone does not move the item.
    const bool sortFieldSet = (doc.GetSortKey() == SORT_BY_DATE && fields.date) ||
                              (doc.GetSortKey() == SORT_BY_PRIORITY && fields.priority) ||
                              (doc.GetSortKey() == SORT_BY_TASK && fields.task);
    if (doc.IsAutoSort() && sortFieldSet) doc.ResortCurrentItem();
}

int EditItemFields(const Arguments& args, bool (*makeCurrent)(EditSession& session, const Arguments& args)) {
    tarvik::RegisterCommandStrings();
    // Checked before the session exists, so a wrong option is refused without opening the list.
    const auto fields = ReadItemFields(args);
    if (!fields) return EXIT_STATUS_FAILURE;
    EditSession session(args);
    const std::string& path = args.Positional(0);
    // makeCurrent runs only after Open succeeded, since it needs the loaded document; if either
    // fails, nothing is stored or saved.
    if (!session.Open(path) || !makeCurrent(session, args)) return EXIT_STATUS_FAILURE;
    StoreItemFields(session.Document(), *fields);
    session.Document().SetModifiedFlag();
    return session.Save(path);
}
