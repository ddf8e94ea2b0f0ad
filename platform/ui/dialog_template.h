#pragma once
// Dialog templates as data: one record per control, positions in dialog units. A template
// is found by name or number once its file has registered it.
#include <cstddef>
#include <span>

#include <QFont>
#include <QRect>

#include "platform/text.h"

enum class ControlKind {
    PushButton,
    CheckBox,   // two-state box that toggles on click
    GroupBox,
    Label,      // static text, left aligned
    Edit,       // one-line edit, or multi-line with ES_MULTILINE
    ComboBox,   // CBS_DROPDOWNLIST (no edit field) or CBS_DROPDOWN
    ListView,   // report-style list
    Spin,       // up-down control
};

struct DialogControl {
    ControlKind kind;
    int id;
    const char16_t* text;
    int x, y, cx, cy;  // dialog units
    unsigned style = 0;
    const char* name = nullptr;  // the widget's object name; "ctl<id>" when null
};

struct DialogTemplate {
    const char16_t* name;  // "Language"; numbered templates use "#32520"
    const char16_t* caption;
    int cx, cy;  // dialog units
    std::span<const DialogControl> controls;
    unsigned style = 0;
    const char16_t* fontName = u"MS Sans Serif";
    int pointSize = 8;
};

// Keeps a template findable for as long as it lives; templates declare one beside them.
class DialogTemplateRegistration {
public:
    explicit DialogTemplateRegistration(const DialogTemplate& dialogTemplate);
    ~DialogTemplateRegistration();
    DialogTemplateRegistration(const DialogTemplateRegistration&) = delete;
    DialogTemplateRegistration& operator=(const DialogTemplateRegistration&) = delete;

private:
    const DialogTemplate* m_template;
};

// Letter case is ignored; a number n is found as "#n". Null when none is registered.
const DialogTemplate* FindDialogTemplate(const Text& name);
const DialogTemplate* FindDialogTemplate(int id);

// The template's font, or the system's sans font at the same size when that one is absent.
QFont DialogFont(const DialogTemplate& dialogTemplate);

struct DialogBaseUnits {
    int x = 0;  // average character width
    int y = 0;  // character height
};
// As the platform measures them: the mean width of the 52 Latin letters, rounded, and the height.
DialogBaseUnits GetDialogBaseUnits(const QFont& font);
// Dialog units to pixels: x * baseX / 4, y * baseY / 8, rounded as the platform does.
QRect MapDialogRect(const DialogBaseUnits& units, int x, int y, int cx, int cy);
