// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes and the application-wide mouse pointer.
#include <functional>
#include <string>

namespace kit {

enum class Icon { None, Information, Warning, Error, Question };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

struct MessageRequest {
    std::string prompt;
    std::string title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    Answer defaultAnswer = Answer::Ok;  // for Yes/No: the button that Enter chooses
};

// Shows a modal message box and returns the button chosen (closing the box counts as No, or Ok).
Answer MsgBox(const MessageRequest& request);

// Replaces the showing of message boxes (tests answer them instead).
using MessagePresenter = std::function<Answer(const MessageRequest&)>;
void SetMessagePresenter(MessagePresenter p);

enum class Pointer { Default, Busy, ArrowBusy };
// The pointer over every window of the program, until set back to Default.
void SetAppPointer(Pointer p);
Pointer AppPointer();

}  // namespace kit
