#pragma once
// The object whose methods the progress window runs, chosen by task number. The library makes
// its one instance when it loads and announces it here; without one the window runs nothing.
#include <cstdint>

namespace dialogs {

class TProgressBarDlg;

class IProgressTasks {
public:
    virtual void LoadHpglFiles(TProgressBarDlg& Sender, int32_t& Result) = 0;
    virtual void ConvertToVectorFill(TProgressBarDlg& Sender, int32_t& Result) = 0;
    virtual void WriteGerberComposites(TProgressBarDlg& Sender, int32_t& Result) = 0;
    virtual void WriteGerberFile(TProgressBarDlg& Sender, int32_t& Result) = 0;

protected:
    ~IProgressTasks() = default;
};

using TTaskMethod = void (IProgressTasks::*)(TProgressBarDlg& Sender, int32_t& Result);

// A method and the object it is called on.
struct TProgressTask {
    TTaskMethod Method = nullptr;
    IProgressTasks* Object = nullptr;
    explicit operator bool() const { return Method && Object; }
};

IProgressTasks* ProgressTasks();
void SetProgressTasks(IProgressTasks* Tasks);

} // namespace dialogs
