// Reproduces the platform's message boxes: the system-modal information box
// with one OK button and the critical box with Yes and No.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace msgbox {

enum class Kind { Information, CriticalYesNo };
enum class Answer { Ok, Yes, No };

struct Request {
    Kind kind;
    QString title;
    QString text;
};

// Shows the box and waits for the answer. Ctrl+C on the box puts its title,
// text and buttons on the clipboard, as the platform's boxes do.
Answer show(const Request &request);

inline void information(const QString &text, const QString &title)
{
    show({Kind::Information, title, text});
}

// True for Yes.
inline bool criticalYesNo(const QString &text, const QString &title)
{
    return show({Kind::CriticalYesNo, title, text}) == Answer::Yes;
}

// Tests answer the boxes through a handler instead of a modal loop; an empty
// handler restores the real boxes.
using Handler = std::function<Answer(const Request &)>;
void setHandler(Handler handler);

} // namespace msgbox
