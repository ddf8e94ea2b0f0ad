#pragma once
// The framework's message box on the window layer, with a seam through which a test
// answers every box instead of a person.
#include <functional>

#include <QPointer>

#include "platform/text.h"
#include "platform/ui/window_types.h"

struct MessageBoxRequest {
    Text text;
    Text caption;
    unsigned type = 0;  // MB_ button and icon bits
    QWidget* owner = nullptr;  // the window the box is parented to; null: none is up, the text goes to stderr
};
using MessageBoxSeam = std::function<int(const MessageBoxRequest&)>;

// Returns the seam it replaces; an empty seam shows real boxes again.
MessageBoxSeam SetMessageBoxSeam(MessageBoxSeam seam);

// Caption "Foldgrid". MB_OK and MB_OKCANCEL without an icon get the exclamation icon, as the
// framework adds it. A real box when a window is up or being opened, else one line on stderr
// (answering OK).
int AfxMessageBox(const Text& text, unsigned type = MB_OK);

// While one lives, boxes are parented to window's top-level window although it is not shown
// yet: what a dialog reports while it initialises belongs to it, not to stderr. Nests.
class MessageBoxOwnerScope {
public:
    explicit MessageBoxOwnerScope(QWidget* window);
    ~MessageBoxOwnerScope();
    MessageBoxOwnerScope(const MessageBoxOwnerScope&) = delete;
    MessageBoxOwnerScope& operator=(const MessageBoxOwnerScope&) = delete;

private:
    QPointer<QWidget> m_previous;
};

// Routes ShowMessageBox (platform/message_box.h) through AfxMessageBox; the module does it at load.
void InstallWindowMessageBox();
