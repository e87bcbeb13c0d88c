// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Message boxes chosen by string number. The program installs a service that shows real boxes;
// tests install ScriptedMessageBoxes, which records what was asked and answers from a script.
#include <deque>
#include <string>
#include <vector>

namespace platform {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Exclamation, Stop, Question, Information };
enum MessageResult { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

struct MessageRequest {
    unsigned stringId;  // 0 when the text was composed rather than loaded
    std::string text;   // Windows-1252 bytes
    MessageButtons buttons;
    MessageIcon icon;
    int defaultAnswer = 0;  // the default button's result; 0 for the first button
};

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual int Show(const MessageRequest& request) = 0;
};

// The installed service; without one, every box answers as if its default button were pressed.
void SetMessageBoxService(MessageBoxService* service);
MessageBoxService* GetMessageBoxService();

// Loads string stringId and shows it.
int ShowMessage(unsigned stringId, MessageButtons buttons = MessageButtons::Ok,
                MessageIcon icon = MessageIcon::Exclamation);
// Shows a composed text; stringId names where it came from when there is one. A question of our
// own passes as defaultAnswer the answer that keeps both sides' work, so that a stray Enter loses nothing.
int ShowMessageText(const std::string& text, MessageButtons buttons = MessageButtons::Ok,
                    MessageIcon icon = MessageIcon::Exclamation, unsigned stringId = 0, int defaultAnswer = 0);

// The answer a box gives when nobody is asked: its default button's.
int DefaultAnswer(const MessageRequest& request);

class ScriptedMessageBoxes : public MessageBoxService {
public:
    ScriptedMessageBoxes();  // installs itself
    ~ScriptedMessageBoxes() override;  // restores the previous service
    int Show(const MessageRequest& request) override;

    void Answer(int result) { m_answers.push_back(result); }
    std::vector<unsigned> Ids() const;
    const std::vector<MessageRequest>& Requests() const { return m_requests; }
    void Clear() { m_requests.clear(); }

private:
    std::deque<int> m_answers;  // used in order; when empty, the default answer
    std::vector<MessageRequest> m_requests;
    MessageBoxService* m_previous;
};

}  // namespace platform
