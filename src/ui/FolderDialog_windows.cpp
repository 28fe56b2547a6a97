#include "FolderDialog.h"

#include <QDir>
#include <QWidget>

#include <memory>

#include <windows.h>

#include <shobjidl.h>

namespace {

struct ComRelease
{
    void operator()(IUnknown *object) const { object->Release(); }
};
template<typename T>
using ComPointer = std::unique_ptr<T, ComRelease>;

// COM on this thread for as long as it lives. Qt's Windows platform has normally set it up
// already, which makes this a counted no-op.
class ComApartment
{
public:
    ComApartment()
    {
        const DWORD mode = COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE;
        m_initialized = SUCCEEDED(CoInitializeEx(nullptr, mode));
    }
    ~ComApartment()
    {
        if (m_initialized)
            CoUninitialize();
    }
    ComApartment(const ComApartment &) = delete;
    ComApartment &operator=(const ComApartment &) = delete;

private:
    bool m_initialized = false;
};

const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

} // namespace

// The shell's own folder dialog, which Qt's QFileDialog also shows here, but without Qt's
// QFileDialog around it, whose destructor would write HKCU\Software\QtProject.
QString askForFolder(QWidget *parent, const QString &title, const QString &startFolder)
{
    const ComApartment apartment;
    IFileOpenDialog *created = nullptr;
    // Without the shell's dialog there is nothing to choose from: as if cancelled.
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&created))))
        return {};
    const ComPointer<IFileOpenDialog> dialog(created);

    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    // The dialog leaves the process's working folder as it was.
    dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_DONTADDTORECENT
                       | FOS_NOCHANGEDIR);
    dialog->SetTitle(wide(title));
    const QString nativeStart = QDir::toNativeSeparators(startFolder);
    IShellItem *start = nullptr;
    if (SUCCEEDED(SHCreateItemFromParsingName(wide(nativeStart), nullptr, IID_PPV_ARGS(&start)))) {
        dialog->SetFolder(start);
        start->Release();
    }

    const HWND owner = parent ? reinterpret_cast<HWND>(parent->window()->winId()) : nullptr;
    IShellItem *chosen = nullptr;
    if (FAILED(dialog->Show(owner)) || FAILED(dialog->GetResult(&chosen)))
        return {};
    const ComPointer<IShellItem> chosenItem(chosen);
    PWSTR path = nullptr;
    if (FAILED(chosenItem->GetDisplayName(SIGDN_FILESYSPATH, &path)))
        return {};
    const QString folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    return folder;
}
