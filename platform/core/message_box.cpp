// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/message_box.h"

#include "platform/core/string_table.h"

namespace platform {
namespace {
// Sends each message box to the one installed service, or answers with its default button when
// there is none. The service is not owned here, so it must be uninstalled before it is destroyed.
// ScriptedMessageBoxes objects that overlap must go in reverse order of creation, since each puts
// back the service it found.
MessageBoxService* g_service = nullptr;
}

void SetMessageBoxService(MessageBoxService* service) { g_service = service; }
MessageBoxService* GetMessageBoxService() { return g_service; }

int DefaultAnswer(const MessageRequest& request) {
    if (request.defaultAnswer != 0) return request.defaultAnswer;
    return request.buttons == MessageButtons::Ok || request.buttons == MessageButtons::OkCancel ? IDOK : IDYES;
}

int ShowMessageText(const std::string& text, MessageButtons buttons, MessageIcon icon, unsigned stringId,
                    int defaultAnswer) {
    const MessageRequest request{stringId, text, buttons, icon, defaultAnswer};
    return g_service ? g_service->Show(request) : DefaultAnswer(request);
}

int ShowMessage(unsigned stringId, MessageButtons buttons, MessageIcon icon) {
    return ShowMessageText(LoadString(stringId), buttons, icon, stringId);
}

// The previous service is read before this one is installed; the other way round, the destructor
// would put back itself.
ScriptedMessageBoxes::ScriptedMessageBoxes() : m_previous(GetMessageBoxService()) { SetMessageBoxService(this); }
ScriptedMessageBoxes::~ScriptedMessageBoxes() { SetMessageBoxService(m_previous); }

int ScriptedMessageBoxes::Show(const MessageRequest& request) {
    m_requests.push_back(request);
    // With only IDNO scripted, two YesNo boxes without a defaultAnswer get IDNO, then IDYES.
    if (m_answers.empty()) return DefaultAnswer(request);
    int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

std::vector<unsigned> ScriptedMessageBoxes::Ids() const {
    std::vector<unsigned> ids;
    for (const auto& r : m_requests) ids.push_back(r.stringId);
    return ids;
}

}  // namespace platform
