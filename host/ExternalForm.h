#pragma once
// A form shown inside a window of the platform (its holder), and the views built on it.
//
// The classes are templates over the interface they answer, so that a view answers its
// IServerDocumentView, IServerView and IExternalForm through one chain of methods:
//   TExternalFormOf<I>        IExternalForm's methods, over an owned form
//   TAbstractServerViewOf<I>  adds IServerView's
// TExternalForm and TAbstractServerView are the plain forms of each; TServerDocumentView
// (ServerDocumentView.h) completes the chain. Build them with win::CreateInterfaced.
#include "platform/ui/Form.h"
#include "platform/win/InterfacedObject.h"
#include "platform/win/Window.h"
#include "sdk/ClientInterfaces.h"

#include <memory>
#include <string>

namespace host {

template <class I> class TExternalFormOf : public win::TImplementing<win::TInterfacedObject, I> {
public:
    // Keeps the form and its caption; the form loses its border, and its activation does
    // nothing (the holder's window decides).
    explicit TExternalFormOf(std::unique_ptr<ui::TCustomForm> form) : Form_(std::move(form)) {
        Caption_ = Form_->Caption();
        Form_->SetBorderStyle(ui::bsNone);
        Form_->OnActivate = [](ui::TObject*) {};
    }
    ~TExternalFormOf() override {
        // The holder may be gone already: it is forgotten, not released.
        Holder_.Detach();
    }

    ui::TCustomForm* Form() const { return Form_.get(); }

    void SetHolder(IExternalFormHolder* holder) override {
        Holder_ = win::TInterfacePtr<IExternalFormHolder>(holder);
        if (holder == nullptr && Form_) this->DetachFromHolder();
    }
    void AttachToHolder() override {
        int32_t left = Form_->Left(), top = Form_->Top();
        if (Holder_) {
            win::SetParent(Form_->Handle(), Holder_->GetParentWindowHandle());
            Form_->Show();
        } else {
            Form_->Hide();
        }
        this->SetBounds(left, top, Form_->Width(), Form_->Height());
    }
    void DetachFromHolder() override {
        if (!Form_) return;
        Form_->DestroyHandle();
        Form_->Hide();
    }
    void GetBounds(int32_t& left, int32_t& top, int32_t& width, int32_t& height) override {
        left = Form_->Left();
        top = Form_->Top();
        width = Form_->Width();
        height = Form_->Height();
    }
    const char* GetCaption() override { return Caption_.c_str(); }
    win::HWND GetWindowHandle() override { return Form_->HandleAllocated() ? Form_->Handle() : 0; }
    void Hide() override { Form_->Hide(); }
    void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override {
        Form_->SetBounds(left, top, width, height);
    }
    void SetFocus() override {
        if (Form_->Visible() && Form_->Enabled() && Form_->CanFocus()) Form_->SetFocus();
    }
    void Show() override { Form_->Show(); }

private:
    std::unique_ptr<ui::TCustomForm> Form_;
    std::string Caption_;
    win::TInterfacePtr<IExternalFormHolder> Holder_;
};

template <class I> class TAbstractServerViewOf : public TExternalFormOf<I> {
public:
    TAbstractServerViewOf(bool isPanel, std::string viewName, std::unique_ptr<ui::TCustomForm> form)
        : TExternalFormOf<I>(std::move(form)), IsPanel_(isPanel), ViewName_(std::move(viewName)) {}

    win::BOOL GetIsPanel() override { return win::ToBool(IsPanel_); }
    const char* GetViewName() override { return ViewName_.c_str(); }
    void ReceiveNotification(INotification*) override {}

private:
    bool IsPanel_;
    std::string ViewName_;
};

using TExternalForm = TExternalFormOf<IExternalForm>;

} // namespace host
