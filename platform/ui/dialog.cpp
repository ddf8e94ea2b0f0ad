/*
 * Builds a dialog's controls from template records, connects their events to the class's handler
 * table and runs the dialog modally. CreateAndInit makes and connects the controls, then
 * OnInitDialog loads them through UpdateData(false); OnOK stores them through UpdateData(true) and
 * closes only if that succeeds. Lookup by id, tab order, buddies, first focus and attachment all
 * work on m_controls, which is empty until the controls are created.
 */
#include "platform/ui/dialog.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <climits>

#include "platform/ui/data_exchange.h"
#include "platform/ui/message_box_window.h"
#include "platform/ui/spin_button.h"
#include "platform/ui/window_text.h"

namespace {

// Keeps the id on the widget itself, so GetDlgCtrlID can read it without knowing the dialog.
const char kIdProperty[] = "dlgCtrlId";

// Stands in for a template that is not registered, so that a dialog never dereferences null.
constexpr DialogTemplate kMissingTemplate{u"", u"", 100, 50, {}};

// The dialog keeps the address of the result, so a registered template must outlive the dialogs
// made from it.
const DialogTemplate& Resolve(const DialogTemplate* found) { return found ? *found : kMissingTemplate; }

QString ToQ(const char16_t* text) { return text ? QString::fromUtf16(text) : QString(); }

QWidget* MakeEdit(const DialogControl& record, QWidget* parent) {
    if (record.style & ES_MULTILINE) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setPlainText(ToQ(record.text));
        // Either horizontal scrolling style turns wrapping off.
        edit->setLineWrapMode((record.style & (ES_AUTOHSCROLL | WS_HSCROLL)) ? QPlainTextEdit::NoWrap
                                                                             : QPlainTextEdit::WidgetWidth);
        edit->setVerticalScrollBarPolicy((record.style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        // Tab moves to the next control instead of typing a tab character, as in a one-line edit.
        edit->setTabChangesFocus(true);
        edit->setReadOnly(record.style & ES_READONLY);
        return edit;
    }
    auto* edit = new QLineEdit(ToQ(record.text), parent);
    // The user's limit is not a limit on stored text: nothing loaded is ever cut.
    edit->setMaxLength(INT_MAX);
    if (record.style & ES_PASSWORD) edit->setEchoMode(QLineEdit::Password);
    edit->setReadOnly(record.style & ES_READONLY);
    return edit;
}

QWidget* MakeCombo(const DialogControl& record, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    // On the platform these styles are the values 2 and 3, which share a bit. Testing the
    // CBS_DROPDOWN bit alone would make a drop-down list editable too.
    combo->setEditable((record.style & CBS_DROPDOWNLIST) == CBS_DROPDOWN);
    // lineEdit() is null unless the box is editable, hence the check.
    if (combo->isEditable()) combo->lineEdit()->setMaxLength(INT_MAX);
    // Only noted as a property here; AttachControl copies it to a replacement control.
    combo->setProperty("sorted", bool(record.style & CBS_SORT));
    combo->setMaxVisibleItems(30);
    return combo;
}

QWidget* MakeListView(const DialogControl& record, QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    // With no root decoration and no expanding, the tree widget looks and acts like a flat list
    // with columns.
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setItemsExpandable(false);
    list->setSelectionMode((record.style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                          : QAbstractItemView::ExtendedSelection);
    list->header()->setStretchLastSection(false);
    list->header()->setSectionsMovable(false);
    return list;
}

QWidget* MakeControl(const DialogControl& record, QWidget* parent) {
    switch (record.kind) {
        case ControlKind::PushButton: {
            auto* button = new QPushButton(ToQ(record.text), parent);
            button->setDefault(record.style & BS_DEFPUSHBUTTON);
            return button;
        }
        case ControlKind::CheckBox: return new QCheckBox(ToQ(record.text), parent);
        case ControlKind::GroupBox: {
            auto* group = new QGroupBox(ToQ(record.text), parent);
            group->setFocusPolicy(Qt::NoFocus);
            return group;
        }
        case ControlKind::Label: {
            auto* label = new QLabel(ToQ(record.text), parent);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
        case ControlKind::Edit: return MakeEdit(record, parent);
        case ControlKind::ComboBox: return MakeCombo(record, parent);
        case ControlKind::ListView: return MakeListView(record, parent);
        case ControlKind::Spin: return new CSpinButtonCtrl(record.style, parent);
    }
    // Reached only by a kind outside the enumeration; the caller always gets a widget.
    return new QWidget(parent);
}

// Tests the Tab bit of the policy, so a control focused by click alone does not count. Disabled
// and hidden controls still do.
bool TakesFocus(const QWidget* control) { return control->focusPolicy() & Qt::TabFocus; }

}  // namespace

// Makes no controls yet: they need GetMessageMap and OnInitDialog, and a virtual call from this
// constructor would not reach a derived class's override.
CDialog::CDialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent), m_template(&dialogTemplate) {
    setWindowTitle(ToQ(m_template->caption));
    QFont font = DialogFont(*m_template);
    setFont(font);
    // Measured from the font the controls inherit, so that the layout grows with the text.
    m_baseUnits = GetDialogBaseUnits(font);
}

CDialog::CDialog(const Text& templateName, QWidget* parent)
    : CDialog(Resolve(FindDialogTemplate(templateName)), parent) {}

CDialog::CDialog(int templateId, QWidget* parent) : CDialog(Resolve(FindDialogTemplate(templateId)), parent) {}

CDialog::~CDialog() {
    // Attached controls belong to their owners; those still alive must not die with the dialog.
    for (auto& [id, control] : m_controls) {
        // A control that is a member of a derived class is destroyed before this runs, and its
        // QPointer is then null. The others are detached now, before QObject's destructor deletes
        // the remaining children.
        if (control && control->parent() == this && control->property("attached").toBool()) {
            control->setParent(nullptr);
        }
    }
}

QSize CDialog::TemplateSize() const {
    return MapDialogRect(m_baseUnits, 0, 0, m_template->cx, m_template->cy).size();
}

void CDialog::CreateControls() {
    if (m_created) return;
    m_created = true;
    resize(TemplateSize());
    for (const DialogControl& record : m_template->controls) {
        QWidget* control = MakeControl(record, this);
        // With base units of 6 by 13, a control 50 wide and 16 high becomes 50 * 6 / 4 = 75 by 16
        // * 13 / 8 = 26 pixels.
        control->setGeometry(MapDialogRect(m_baseUnits, record.x, record.y, record.cx, record.cy));
        if (record.kind == ControlKind::ComboBox) {
            // The template's height is that of the open list; the closed box is as high as its font needs.
            control->resize(control->width(), control->sizeHint().height());
        }
        control->setProperty(kIdProperty, record.id);
        control->setObjectName(record.name ? QString::fromLatin1(record.name) : QStringLiteral("ctl%1").arg(record.id));
        control->setEnabled(!(record.style & WS_DISABLED));
        // An explicit hide lasts when the dialog is shown; Qt then shows only the children not
        // hidden this way.
        if (record.style & kStyleHidden) control->hide();
        m_controls.emplace_back(record.id, control);
    }
    // A second pass, because a label's buddy stands later in the list than the label and must
    // exist first.
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        QWidget* control = m_controls[i].second;
        // A label's mnemonic moves the focus to the next control that takes it.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            for (std::size_t next = i + 1; next < m_controls.size(); ++next) {
                if (TakesFocus(m_controls[next].second)) {
                    label->setBuddy(m_controls[next].second);
                    break;
                }
            }
        }
        // An auto-buddy spin control takes the control just before it in the template; the first
        // record has none.
        if (auto* spin = qobject_cast<CSpinButtonCtrl*>(control); spin && (spin->Style() & UDS_AUTOBUDDY) && i > 0) {
            spin->SetBuddy(m_controls[i - 1].second);
        }
        // Connected before OnInitDialog runs, so a load that changes a field's text can already
        // call its EditChange handler.
        ConnectHandlers(m_controls[i].first, control);
    }
    ApplyTabOrder();
}

// Links neighbouring pairs from first to last, since each setTabOrder call builds on the one
// before. For edit, label, combo and button the pairs are edit-combo and combo-button.
void CDialog::ApplyTabOrder() {
    QWidget* previous = nullptr;
    for (auto& [id, control] : m_controls) {
        if (!TakesFocus(control)) continue;
        if (previous) setTabOrder(previous, control);
        previous = control;
    }
}

void CDialog::AttachControl(int id, QWidget* control) {
    for (auto& [controlId, current] : m_controls) {
        // An unknown id, or a control already in place, changes nothing.
        if (controlId != id || current == control) continue;
        // A copy is needed because current refers to the entry in m_controls, which is overwritten
        // below.
        QWidget* replaced = current;
        control->setParent(this);
        control->setGeometry(replaced->geometry());
        control->setObjectName(replaced->objectName());
        control->setProperty(kIdProperty, id);
        // Tells the destructor to detach this control instead of letting it be deleted.
        control->setProperty("attached", true);
        control->setEnabled(replaced->isEnabled());
        // setParent hid the control, so it must be shown again. isHidden is asked because
        // isVisible is false for every child while the dialog is not up.
        control->setVisible(!replaced->isHidden());
        // A list keeps the template's sorting.
        if (replaced->property("sorted").isValid()) control->setProperty("sorted", replaced->property("sorted"));
        control->stackUnder(replaced);
        // Buddies move over while the old control still exists; QLabel drops its buddy when that
        // widget is deleted.
        for (auto& [otherId, other] : m_controls) {
            if (auto* label = qobject_cast<QLabel*>(other); label && label->buddy() == replaced) label->setBuddy(control);
            if (auto* spin = qobject_cast<CSpinButtonCtrl*>(other); spin && spin->GetBuddy() == replaced) {
                spin->SetBuddy(nullptr);
                spin->SetBuddy(control);
            }
        }
        current = control;
        delete replaced;
        // The old control's connections went with it, and the newcomer joined the end of the focus
        // chain, so both are set up again.
        ConnectHandlers(id, control);
        ApplyTabOrder();
        // A control class with an attach step of its own (a Q_INVOKABLE PreSubclassWindow) runs it now.
        if (control->metaObject()->indexOfMethod("PreSubclassWindow()") >= 0) {
            QMetaObject::invokeMethod(control, "PreSubclassWindow", Qt::DirectConnection);
        }
        return;
    }
}

QWidget* CDialog::GetDlgItem(int id) const {
    // The first control with the id wins. An attached control that has since been destroyed gives
    // null.
    for (auto& [controlId, control] : m_controls) {
        if (controlId == id) return control;
    }
    return nullptr;
}

Text CDialog::GetDlgItemText(int id) const { return GetWindowText(GetDlgItem(id)); }

void CDialog::SetDlgItemText(int id, const Text& text) { SetWindowText(GetDlgItem(id), text); }

void CDialog::ShowDlgItem(int id, bool show) {
    if (QWidget* control = GetDlgItem(id)) control->setVisible(show);
}

void CDialog::EnableDlgItem(int id, bool enable) {
    if (QWidget* control = GetDlgItem(id)) control->setEnabled(enable);
}

void CDialog::CreateAndInit() {
    // A second DoModal shows the same controls as they were left, without running OnInitDialog
    // again.
    if (m_created) return;
    // The window is not up yet; a box from OnInitDialog must still be one, and over it.
    MessageBoxOwnerScope boxOwner(this);
    CreateControls();
    // The answer is kept for showEvent, as the dialog is not on screen yet.
    m_focusFirstOnShow = OnInitDialog();
}

int CDialog::DoModal() {
    CreateAndInit();
    return exec();
}

void CDialog::EndDialog(int result) { done(result); }

bool CDialog::UpdateData(bool saveAndValidate) {
    CDataExchange exchange(this, saveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (const DataExchangeStop&) {
        return false;
    }
    return true;
}

bool CDialog::OnInitDialog() {
    // Combo boxes need their items before this load: index 2 loaded into an empty list ends as -1.
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    // A refused field leaves the dialog open, with the focus where Fail put it.
    if (!UpdateData(true)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

bool CDialog::OnNotify(WPARAM, LPARAM, LRESULT*) { return false; }

LRESULT CDialog::OnMessage(UINT, WPARAM, LPARAM) { return 0; }

void CDialog::DoDataExchange(CDataExchange*) {}

std::span<const MessageEntry> CDialog::GetMessageMap() const { return {}; }

// Qt calls this for Escape and for closing the window, so both go through OnCancel. EndDialog uses
// done, which does not come back here.
void CDialog::reject() { OnCancel(); }

void CDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_focusFirstOnShow) return;
    // Cleared at the first show, so showing the dialog again leaves the focus alone.
    m_focusFirstOnShow = false;
    for (auto& [id, control] : m_controls) {
        if (TakesFocus(control) && control->isEnabled() && !control->isHidden()) {
            control->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

void CDialog::ConnectHandlers(int id, QWidget* control) {
    // These buttons reach OnOK and OnCancel without a table row. A row for the same click runs in
    // addition, after them.
    if (id == IDOK || id == IDCANCEL) {
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            connect(button, &QAbstractButton::clicked, this, [this, id] { id == IDOK ? OnOK() : OnCancel(); });
        }
    }
    for (const MessageEntry& entry : GetMessageMap()) {
        if (entry.id != id) continue;
        ControlEvent event = entry.event;
        // Holds the id and event, not the row; Dispatch reads the table again when the event
        // comes. Keep one row per id and event, since each row connects and each firing runs all
        // matching rows.
        auto fire = [this, id, event] { Dispatch(id, event); };
        switch (event) {
            case ControlEvent::Clicked:
                // clicked comes from the user, not from setCheckState, so loading a check box does
                // not fire it.
                if (auto* button = qobject_cast<QAbstractButton*>(control)) connect(button, &QAbstractButton::clicked, this, fire);
                break;
            case ControlEvent::SelChange:
                // activated reports only the user's choice. The list's itemSelectionChanged below
                // also fires when code changes the selection.
                if (auto* combo = qobject_cast<QComboBox*>(control)) connect(combo, &QComboBox::activated, this, fire);
                if (auto* list = qobject_cast<QTreeWidget*>(control)) connect(list, &QTreeWidget::itemSelectionChanged, this, fire);
                break;
            case ControlEvent::DoubleClicked:
                if (auto* view = qobject_cast<QAbstractItemView*>(control)) connect(view, &QAbstractItemView::doubleClicked, this, fire);
                break;
            case ControlEvent::EditChange:
                // textChanged also fires for text set by code, so a handler that sets its own
                // field's text is entered again.
                if (auto* edit = qobject_cast<QLineEdit*>(control)) connect(edit, &QLineEdit::textChanged, this, fire);
                if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) connect(edit, &QPlainTextEdit::textChanged, this, fire);
                if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable()) {
                    connect(combo, &QComboBox::editTextChanged, this, fire);
                }
                break;
        }
    }
}

void CDialog::Dispatch(int id, ControlEvent event) {
    for (const MessageEntry& entry : GetMessageMap()) {
        // The cast made in OnEvent holds because the table comes from this object's own class, to
        // which the handler belongs.
        if (entry.id == id && entry.event == event) (this->*entry.handler)();
    }
}

LRESULT SendMessageToOwner(QWidget* widget, UINT message, WPARAM wParam, LPARAM lParam) {
    // Starts at the parent, so a dialog passed as widget reaches the dialog above it, not itself.
    // The call is direct, and its answer is returned.
    for (QWidget* owner = widget ? widget->parentWidget() : nullptr; owner; owner = owner->parentWidget()) {
        if (auto* dialog = qobject_cast<CDialog*>(owner)) return dialog->OnMessage(message, wParam, lParam);
    }
    return 0;
}

// A widget without the property yields an invalid QVariant, which converts to 0.
int GetDlgCtrlID(const QWidget* control) { return control ? control->property(kIdProperty).toInt() : 0; }

