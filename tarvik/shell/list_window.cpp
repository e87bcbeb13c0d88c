// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/list_window.h"

#include "platform/core/string_table.h"
#include "tarvik/model/tarvik_doc.h"
#include "tarvik/resources/resource_ids.h"
#include "tarvik/shell/list_document.h"
#include "tarvik/shell/shell_images.h"
#include "tarvik/views/splitter_frame.h"
#include "tarvik/views/tarvik_item_view.h"
#include "tarvik/views/tarvik_list_view.h"

namespace tarvik {

QMdiSubWindow* CreateListWindow(CTarvikDoc& document) {
    auto* frame = new CSplitterFrame(document);
    frame->setWindowIcon(ProgramIcon(std::to_string(IDR_TARVIKTYPE)));
    // What F1 and context help name for a click into either pane.
    frame->ItemView()->setProperty("helpTopic", QStringLiteral("view_item_form"));
    frame->ListView()->setProperty("helpTopic", QStringLiteral("view_list"));
    return frame;
}

platform::ChildTargets ListWindowTargets(QMdiSubWindow& window) {
    auto& frame = static_cast<CSplitterFrame&>(window);
    return {dynamic_cast<platform::CommandTarget*>(frame.GetActiveView()), &frame};
}

std::unique_ptr<platform::MultiDocTemplate> CreateListTemplate() {
    auto docTemplate = std::make_unique<platform::MultiDocTemplate>(
        platform::LoadString(IDR_TARVIKTYPE), [] { return std::make_unique<CListDocument>(); },
        [](platform::Document& document) { return CreateListWindow(static_cast<CTarvikDoc&>(document)); },
        ListWindowTargets);
    // Lists also live in calendars, read and saved in place.
    docTemplate->SetOtherFileTypes({{"iCalendar files (*.ics)", ".ics", {}}});
    return docTemplate;
}

}  // namespace tarvik
