#pragma once
// CDialog: a dialog built from a template, with controls reached by id, data exchange
// through DoDataExchange, and a handler table per class mapping control events to members.
#include <map>
#include <span>
#include <vector>

#include <QDialog>
#include <QPointer>

#include "platform/ui/dialog_template.h"
#include "platform/ui/window_types.h"

class CDataExchange;
class CDialog;

enum class ControlEvent {
    Clicked,        // push button or check box clicked
    SelChange,      // the user picked another item of a combo box or list
    DoubleClicked,  // double click in a list
    EditChange,     // the text of an edit changed
};

struct MessageEntry {
    int id;
    ControlEvent event;
    void (CDialog::*handler)();
};

// One row of a handler table: OnEvent(IDC_BROWSE, ControlEvent::Clicked, &CGeneralPage::OnBrowse).
template <class Dialog>
constexpr MessageEntry OnEvent(int id, ControlEvent event, void (Dialog::*handler)()) {
    return {id, event, static_cast<void (CDialog::*)()>(handler)};
}

class CDialog : public QDialog {
    Q_OBJECT

public:
    explicit CDialog(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);
    // The template is looked up by name or number; it must be registered.
    CDialog(const Text& templateName, QWidget* parent = nullptr);
    CDialog(int templateId, QWidget* parent = nullptr);
    ~CDialog() override;

    // Creates the window if needed, runs OnInitDialog, and returns the code EndDialog was given.
    virtual int DoModal();
    void EndDialog(int result);

    // false when a field could not be stored; the focus is then on that field.
    bool UpdateData(bool saveAndValidate = true);

    QWidget* GetDlgItem(int id) const;
    template <class Widget>
    Widget* GetDlgItemAs(int id) const { return qobject_cast<Widget*>(GetDlgItem(id)); }
    Text GetDlgItemText(int id) const;
    void SetDlgItemText(int id, const Text& text);
    void ShowDlgItem(int id, bool show);
    void EnableDlgItem(int id, bool enable);
    // Puts control in the place of the template's control id (same geometry, tab order and
    // id, and a combo box's sorting), deletes the one it replaces, then runs the control's own
    // Q_INVOKABLE PreSubclassWindow() when it has one. The dialog does not own control.
    void AttachControl(int id, QWidget* control);

    const DialogTemplate& Template() const { return *m_template; }
    DialogBaseUnits BaseUnits() const { return m_baseUnits; }
    // The template's size in pixels.
    QSize TemplateSize() const;
    // Makes the controls of the template, then runs OnInitDialog; once. DoModal and the
    // property sheet call it.
    void CreateAndInit();
    bool IsCreated() const { return m_created; }

    // The framework's own initialisation loads the controls; true moves the focus to the first control.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // lParam carries an NMHDR* (or 0). true when handled; *pResult is then the answer.
    virtual bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Private messages sent by child controls (SendMessageToOwner).
    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    // Each class returns its own table; handlers of a base class are not inherited.
    virtual std::span<const MessageEntry> GetMessageMap() const;

    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void ConnectHandlers(int id, QWidget* control);
    void Dispatch(int id, ControlEvent event);
    void ApplyTabOrder();

    const DialogTemplate* m_template;
    DialogBaseUnits m_baseUnits;
    bool m_created = false;
    bool m_focusFirstOnShow = false;
    std::vector<std::pair<int, QPointer<QWidget>>> m_controls;  // template order
};

// Sends a private message to the nearest dialog above widget; 0 when there is none.
LRESULT SendMessageToOwner(QWidget* widget, UINT message, WPARAM wParam, LPARAM lParam);
// The template id of a control made by a dialog, or 0.
int GetDlgCtrlID(const QWidget* control);
